#include "board/UndoRedo.h"

#include "board/DoubleNumMenu.h"
#include "board/NumButton.h"

namespace tess {

void UndoRedo::OnCreate() { InitData(); }

void UndoRedo::OnFrame(float) {
    UndoCount = int(undoStack.size());
    RedoCount = int(redoStack.size());
}

void UndoRedo::InitData() {
    undoStack.clear();
    redoStack.clear();
    undosList.clear();
    InUndosList.clear();
    InRedosList.clear();
}

void UndoRedo::SetUndo(NumButton* nbt, int num) { undosList.emplace_back(true, nbt, num); }
void UndoRedo::SetUndo(NumButton* nbt, const TagFlags& tags) { undosList.emplace_back(false, nbt, 0, tags); }

void UndoRedo::PushUndo() {
    undoStack.push_back(std::move(undosList));
    undosList.clear();
    redoStack.clear();
    UpdateBtnImg();
}

void UndoRedo::PushNewStep(Group group) {
    undoStack.push_back(std::move(group));
    redoStack.clear();
    UpdateBtnImg();
}

void UndoRedo::SetNewUndo(NumButton* nbt, int num) { PushNewStep({UndoData(true, nbt, num)}); }
void UndoRedo::SetNewUndo(NumButton* nbt, const TagFlags& tags) { PushNewStep({UndoData(false, nbt, 0, tags)}); }

void UndoRedo::InSetUndo(NumButton* nbt, int num) { InUndosList.emplace_back(true, nbt, num); }
void UndoRedo::InSetUndo(NumButton* nbt, const TagFlags& tags) { InUndosList.emplace_back(false, nbt, 0, tags); }
void UndoRedo::InSetRedo(NumButton* nbt, int num) { InRedosList.emplace_back(true, nbt, num); }
void UndoRedo::InSetRedo(NumButton* nbt, const TagFlags& tags) { InRedosList.emplace_back(false, nbt, 0, tags); }

void UndoRedo::InPushUndo() {
    undoStack.push_back(std::move(InUndosList));
    InUndosList.clear();
    UpdateBtnImg();
}

void UndoRedo::InPushRedo() {
    redoStack.push_back(std::move(InRedosList));
    InRedosList.clear();
    UpdateBtnImg();
}

NumButton* UndoRedo::Undo() {
    if (undoStack.empty()) return nullptr;
    Group group = std::move(undoStack.back());
    undoStack.pop_back();
    if (group.empty()) return nullptr;
    for (const UndoData& rec : group) {
        if (!rec.numButton) continue;
        if (rec.isNum) rec.numButton->UndoSetNum(rec.num);
        else if (rec.tags) rec.numButton->UndoSetTag(*rec.tags);
    }
    if (!InRedosList.empty()) InPushRedo();
    return group.size() == 1 ? group.front().numButton : nullptr;
}

NumButton* UndoRedo::Redo() {
    if (redoStack.empty()) return nullptr;
    Group group = std::move(redoStack.back());
    redoStack.pop_back();
    if (group.empty()) return nullptr;
    for (const UndoData& rec : group) {
        if (!rec.numButton) continue;
        if (rec.isNum) rec.numButton->RedoSetNum(rec.num);
        else rec.numButton->RedoSetTag(rec.tags);
    }
    InPushUndo();
    return group.size() == 1 ? group.front().numButton : nullptr;
}

void UndoRedo::UpdateBtnImg() {
    if (doubleNumMenu) doubleNumMenu->UpdateUndoRedoBtnImg(CanUndo(), CanRedo());
}

}  // namespace tess
