#pragma once
// The board for a screen reader, on "Game": from the model's change notices
// it keeps the accessibility sink's 81 cell names ("row 3, column 5, box 2:
// 7, given") in step with the board, announces each entry, clearing,
// conflict and the win, follows the selection and the cells' places on the
// screen, and reads a row, a column, a box or the digits placed on request
// (the Alt keys). A cell focused on the page is selected as the arrow keys
// would select it. While a menu or the pause cover hides the board, its
// buttons are told by name (their label, or what their icon stands for; a
// locked one says so) and pressed from the page, and its message is read with
// them. Each game starts with nothing left to read from the last.
#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "platform/Access.h"

#include "model/GameModel.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"

namespace tess {

class Button;
class KeyboardInput;
class MenuStack;
class SudokuGrid;

class BoardAccess : public Component {
public:
    GameModel* model = nullptr;       // set in the scene
    SudokuGrid* board = nullptr;      // set in the scene
    MenuStack* menu = nullptr;        // set in the scene
    KeyboardInput* keys = nullptr;    // set in the scene
    SceneObject* pauseCover = nullptr;  // set in the scene: over the board while paused, a button

    // What a cell holds, as read out: "7, given", "7, conflict", "7",
    // "empty, marks 2 4 9", "empty"; not full: only "7" or "empty".
    static std::string CellValue(const GameModel& m, int cell, bool full);
    // "row 3, column 5, box 2: …", rows, columns and boxes from 1.
    static std::string CellName(const GameModel& m, int cell);
    enum class Unit { Row, Column, Box };
    // "row 3: 5, empty, 7, …" for the unit holding cell.
    static std::string ReadUnit(const GameModel& m, Unit unit, int cell);
    // How many of each digit the board shows: "placed: 1: 4, 2: 9, …".
    static std::string Placed(const GameModel& m);

    // What a button is called: its label, else what its icon stands for.
    static std::string ButtonName(const Button& button);

    // Reads the unit of the cell aloud.
    void Read(Unit unit, int cell);
    void ReadPlaced();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame(float dt) override;

private:
    void OnModelChange(const ModelChange& change);
    // The names of these cells that changed.
    void SyncNames(const std::bitset<81>& cells);
    void SyncView();
    void SyncButtons(SceneObject* panel);

    GameModel::Subscription subscription_;
    std::array<std::string, 81> names_;  // what the sink was told last
    std::array<PixelRect, 81> places_{};
    int selected_ = -2;
    int shown_ = -1;
    int language_ = -1;
    SceneObject* panel_ = nullptr;      // the menu shown last
    std::vector<Button*> buttons_;      // its buttons as the sink has them
    std::vector<AccessButton> told_;
    bool buttonsTold_ = false;  // this scene has told the sink its buttons (none, too)
};

}  // namespace tess
