#include "game/KeyboardInput.h"

// The keys act on the board as taps would.
#include "board/DoubleNumMenu.h"
#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "game/BoardAccess.h"
#include "game/GameController.h"
#include "state/MenuStack.h"
#include "platform/Transfer.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"

namespace tess {

namespace {
int DigitOf(Key k) {
    const int d = static_cast<int>(k) - static_cast<int>(Key::Digit1) + 1;
    return d >= 1 && d <= 9 ? d : 0;
}
}  // namespace

bool KeyboardInput::OnKey(const KeyEvent& e) {
    if (!menu || !pad || !sudokuGrid || !game) return false;
    // While a new puzzle is made the screen is covered: keys are swallowed too.
    if (game->MakingPuzzle()) return true;
    if (e.key == Key::Escape) {
        Escape();
        return true;
    }
    // A pasted puzzle, position or backup opens from any screen (after a confirmation where one is due).
    if (e.key == Key::V && e.ctrl) {
        Transfer::RequestPaste();
        return true;
    }
    // Board keys only while the pad is shown: not under a menu, the win panel
    // or the picker's clear field.
    if (menu->Top() != menu->DoubleNumMenu || game->IsWon()) return false;
    // Paused, the covered board takes no key (nor reads aloud what it hides).
    if (game->Model().Paused()) return false;
    return BoardKey(e);
}

bool KeyboardInput::BoardKey(const KeyEvent& e) {
    if (e.alt) return ReadKey(e.key);
    if (const int d = DigitOf(e.key)) {
        // Straight into the selected cell, digit-first input or not.
        if (e.shift) pad->MarkDigit(d);
        else pad->EnterDigit(d, MoveKind::Enter);
        return true;
    }
    switch (e.key) {
        case Key::Backspace:
        case Key::Delete: pad->Delete(); return true;
        case Key::Z:
            if (!e.ctrl) return false;
            pad->Undo();
            return true;
        case Key::Y:
            if (!e.ctrl) return false;
            pad->Redo();
            return true;
        case Key::H: pad->HintBtnOnClick(e.shift); return true;
        case Key::Up: MoveSelection(-1, 0); return true;
        case Key::Down: MoveSelection(1, 0); return true;
        case Key::Left: MoveSelection(0, -1); return true;
        case Key::Right: MoveSelection(0, 1); return true;
        default: return false;
    }
}

bool KeyboardInput::ReadKey(Key key) {
    if (!access) return false;
    FollowSelection();
    // Without a cursor yet, the centre, where the first arrow press starts.
    const int cell = cursorRow_ < 0 ? 40 : 9 * cursorRow_ + cursorCol_;
    switch (key) {
        case Key::R: access->Read(BoardAccess::Unit::Row, cell); return true;
        case Key::C: access->Read(BoardAccess::Unit::Column, cell); return true;
        case Key::B: access->Read(BoardAccess::Unit::Box, cell); return true;
        case Key::N: access->ReadPlaced(); return true;
        default: return false;
    }
}

void KeyboardInput::FollowSelection() {
    if (NumButton* sel = sudokuGrid->TheSelectNum()) {
        cursorRow_ = sel->Row;
        cursorCol_ = sel->Column;
    }
}

void KeyboardInput::MoveSelection(int dr, int dc) {
    FollowSelection();
    if (cursorRow_ < 0) {
        // The first arrow press starts in the centre.
        SelectCell(4, 4);
    } else {
        SelectCell((cursorRow_ + dr + 9) % 9, (cursorCol_ + dc + 9) % 9);
    }
}

void KeyboardInput::SelectCell(int r, int c) {
    if (!sudokuGrid || !game || r < 0 || r > 8 || c < 0 || c > 8) return;
    cursorRow_ = r;
    cursorCol_ = c;
    NumButton* cell = sudokuGrid->numBtn[static_cast<size_t>(cursorRow_)][static_cast<size_t>(cursorCol_)];
    if (!cell) return;
    if (!cell->IsGiven()) {
        sudokuGrid->SetTheSelectNum(cell);
        sudokuGrid->PlaySelectNumSound();
        return;
    }
    // A given: as when it is tapped, no selection and its digit highlighted.
    sudokuGrid->ClearSelect();
    sudokuGrid->HighLights(game->Model().Givens()[static_cast<size_t>(cursorRow_)][static_cast<size_t>(cursorCol_)]);
    sudokuGrid->PlaySelectNumSound();
}

void KeyboardInput::Escape() {
    SceneObject* top = menu->Top();
    if (top == menu->DoubleNumMenu) {
        pad->MenuBtnOnClick();
    } else if (top == menu->MainMenu) {
        menu->ShowGameInfo(false);
        menu->PopMenu(top);
    } else if (top && top != menu->WinMenu && top != menu->clearNumField) {
        // Any menu opened from the main menu or the win menu: back one step.
        menu->PopMenu(top);
    }
}

}  // namespace tess
