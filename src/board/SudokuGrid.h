#pragma once
// The 9x9 board on "Game/SudokuPanel/SudokuGrid", a view of the game model:
// builds the 81 cells inside nine zones, redraws the cells the model's change
// notices name, keeps the one selected cell and decides the highlights (an
// entered digit's cells light up when the model tells of it), and opens the
// long-press picker.
#include <array>
#include <vector>

#include "model/GameModel.h"
#include "platform/Scene.h"

namespace tess {

class DoubleNumMenu;
class Image;
class LPGrid;
class MenuStack;
class NumButton;
class Text;
class UndoRedo;

class SudokuGrid : public Component {
public:
    std::array<std::array<NumButton*, 9>, 9> numBtn{};  // [row][column], filled by InitUI
    Template cellTemplate;       // set in the scene
    LPGrid* lpgrid = nullptr;    // set in the scene
    Image* sudokuGridShadow = nullptr;     // set in the scene
    // Set in the scene, left to right, top to bottom: the zones, the grid
    // lines inside each, and the base each lays its nine cells out on.
    std::array<SceneObject*, 9> zones{}, griddings{}, bases{};
    MenuStack* menu = nullptr;             // set in the scene: "Game/SudokuPanel/NewMenu"
    DoubleNumMenu* doubleNumMenu = nullptr;  // set in the scene
    UndoRedo* unredo = nullptr;              // set in the scene: on "GameMaster"
    GameModel* model = nullptr;              // the game shown, from InitUI on
    float scaleTime = 1.0f;
    NumButton* theSelectNum = nullptr;

    // Selection.
    NumButton* TheSelectNum() const { return theSelectNum; }
    void SetTheSelectNum(NumButton* value);
    void ClearSelect();
    // The game is won: no selection, no highlight.
    void EndPlay();

    // Builds the 81 cells over the model and follows it from now on; the
    // first game of the run enters with the zones' opening animation.
    void InitUI(GameModel& game, bool firstGame);
    void EnterScene();
    // The marks of a resumed game appear this long after its digits.
    void HoldMarks(float seconds);
    bool MarksShown() const { return marksShown_; }

    // Highlighting.
    void HighLights(int r, int c);  // the row, column and zone of the cell
    void HighLights(int num);       // every cell holding num, and its pencil marks
    void DisHighLights();
    void DisTagHightLight();

    void AutoMarkAll();  // every empty cell's candidates as its marks
    // Nine flags of the digits no related cell holds.
    TagFlags AbleNum(int r, int c) const;
    NumButton* CellAt(int cell) const { return numBtn[size_t(cell / 9)][size_t(cell % 9)]; }

    void PlaySelectNumSound();
    void PlaySendNumSound();

    // Grid lines of all zones on or off (set only).
    void SetGriddingOn(bool on);

    // Row-major (9 * row + column) widgets of every cell, for recolouring.
    std::vector<Text*> DefaultText() const;
    std::vector<Text*> NumText() const;
    std::vector<Image*> SelectTag() const;
    std::vector<Image*> HighLight() const;

    // The long-press picker.
    void LongPress(NumButton* nbt, int r, int c);
    void LongPressUp(SceneObject* zone);
    // Puts the picker over its cell (inward where it would leave the board):
    // as it opens, and again while it is open when the board moved.
    void PlacePicker(bool opening);

    void OnCreate() override;
    void OnStart() override;

private:
    void OnModelChange(const ModelChange& change);
    void ShowPadFor(const NumButton* cell);

    GameModel::Subscription subscription_;
    bool marksShown_ = true;
};

}  // namespace tess
