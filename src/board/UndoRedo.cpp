/*
 * Both directions go through Step, which has the model make the move first and then brings the
 * board's highlight and selection in line with it. The button state takes another path: Follow
 * subscribes to the model, and each change it reports refreshes the counts.
 */
#include "board/UndoRedo.h"

#include "board/DoubleNumMenu.h"
#include "board/SudokuGrid.h"

namespace tess {

void UndoRedo::Follow(GameModel& model) {
    model_ = &model;
    subscription_ = model.Subscribe([this](const ModelChange&) { UpdateBtnImg(); });
    UpdateBtnImg();
}

void UndoRedo::Undo() { Step(false); }
void UndoRedo::Redo() { Step(true); }

void UndoRedo::Step(bool redo) {
    if (!model_ || !(redo ? model_->CanRedo() : model_->CanUndo())) return;
    if (board) board->SetTheSelectNum(nullptr);
    const Move* move = redo ? model_->Redo() : model_->Undo();
    if (!move || !board || model_->Won()) return;
    // The digit of the last cell that got one is highlighted, as entering it would.
    int digit = 0;
    auto look = [&](const CellChange& c) {
        const int d = redo ? c.digitAfter : c.digitBefore;
        if (c.DigitChanged() && d != 0) digit = d;
    };
    // Undo walks the changes backwards, so the earliest one decides. If a move cleared a 3 and
    // then a 7, undo ends on 3, while redo finds no digit.
    if (redo) for (const CellChange& c : move->changes) look(c);
    else for (auto it = move->changes.rbegin(); it != move->changes.rend(); ++it) look(*it);
    if (digit != 0) {
        board->DisTagHightLight();
        board->HighLights(digit);
    }
    if (move->changes.size() == 1) board->SetTheSelectNum(board->CellAt(move->changes.front().cell));
}

void UndoRedo::UpdateBtnImg() {
    UndoCount = model_ ? int(model_->UndoCount()) : 0;
    RedoCount = model_ ? int(model_->RedoCount()) : 0;
    if (doubleNumMenu) doubleNumMenu->UpdateUndoRedoBtnImg(CanUndo(), CanRedo());
}

}  // namespace tess
