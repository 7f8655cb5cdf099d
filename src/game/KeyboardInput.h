#pragma once
// Desktop keys on "Game", going through the same operations as the pad:
// 1-9 digits, Shift+1-9 marks, arrows move the selection, Backspace/Delete
// clear, Ctrl+Z / Ctrl+Y undo and redo, H the next-step hint, Esc opens or
// closes the main menu; Alt+R, Alt+C, Alt+B read the cursor's row, column or
// box aloud, Alt+N the count of each digit.
// Board keys act only while the pad is the shown panel and the game is open.
#include "platform/Scene.h"

namespace tess {

class BoardAccess;
class DoubleNumMenu;
class GameController;
class MenuStack;
class SudokuGrid;

class KeyboardInput : public Component {
public:
    GameController* game = nullptr;  // set in the scene
    SudokuGrid* sudokuGrid = nullptr;
    MenuStack* menu = nullptr;
    DoubleNumMenu* pad = nullptr;
    BoardAccess* access = nullptr;  // set in the scene: the Alt keys read aloud

    bool OnKey(const KeyEvent& e) override;
    // Selects the cell as the arrow keys do (a given: its digit highlighted, no selection).
    void SelectCell(int r, int c);

private:
    bool BoardKey(const KeyEvent& e);
    void MoveSelection(int dr, int dc);
    bool ReadKey(Key key);
    // The cursor goes where the selection is.
    void FollowSelection();
    void Escape();
    // The arrow keys' position: a given cannot be selected, so the cursor can
    // rest on one while no cell is selected.
    int cursorRow_ = -1, cursorCol_ = -1;
};

}  // namespace tess
