#pragma once
// The 9x9 board on "Game/SudokuPanel/SudokuGrid": builds the 81 cells inside
// nine zones, shows a puzzle, keeps the one selected cell, decides the
// highlights, passes every digit change to the game controller, keeps the
// conflict markers up to date, clears pencil marks a new digit rules out,
// fills in all candidates and opens the long-press picker.
#include <array>
#include <optional>
#include <vector>

#include "board/UndoData.h"
#include "engine/Grid.h"
#include "platform/Scene.h"

namespace tess {

class DoubleNumMenu;
class GameController;
class Image;
class LPGrid;
class MenuStack;
class NumButton;
class Text;
class UndoRedo;

class SudokuGrid : public Component {
public:
    UndoRedo* unredo = nullptr;  // on "GameMaster", found at start
    std::array<std::array<NumButton*, 9>, 9> numBtn{};  // [row][column], filled by InitUI
    Template cellTemplate;       // set in the scene
    LPGrid* lpgrid = nullptr;    // set in the scene
    Image* sudokuGridShadow = nullptr;     // set in the scene
    std::array<SceneObject*, 9> zones{};   // set in the scene, left to right, top to bottom
    GameController* game = nullptr;        // set by the game controller
    float scaleTime = 1.0f;
    MenuStack* menu = nullptr;                  // "Game/SudokuPanel/NewMenu"
    DoubleNumMenu* doubleNumMenu = nullptr;
    NumButton* theSelectNum = nullptr;

    // Selection.
    NumButton* TheSelectNum() const { return theSelectNum; }
    void SetTheSelectNum(NumButton* value);
    void ClearSelect();
    // The game is won: no selection, no highlight.
    void EndPlay();
    void SelectExpress(NumButton* nbt, bool isSelect);

    // Building and showing a game.
    void InitUI();
    void EnterScene();
    void ExitScene();
    void ShowSudoku(const Grid& sudoku);
    void ShowDrawSudoku(const Grid& sudoku, const Grid& drawSudoku);
    void ShowAllTag(const Grid& drawSudoku);
    void RestartGrid(const Grid& arr);
    void ClearAllTagData();
    void ClearAllTagData(const Grid& drawSudoku);

    // Highlighting.
    void HighLights(int r, int c);
    void HighLights(int num);
    void DisHighLights();
    void DisTagHightLight();
    void UpdateHightLight();

    // Digits, conflicts, candidates.
    TagFlags AbleNum(int num, int r, int c) const;
    bool SendNum(int num, int r, int c, bool isUpdateTag);
    bool SendNumWithOutUndoRedo(int num, int r, int c);
    void UpdateTag(int num, int r, int c);
    bool CheckNum(int num, int r, int c);
    void CheckBefore(int num, int r, int c);
    bool CheckEveryNum(int r, int c);
    void AutoMarkAll();
    std::optional<TagFlags> AutoMark(int r, int c) const;
    static bool IsArrayEquality(const TagFlags& a, const TagFlags& b);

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
    void PressZone(SceneObject* zone);

    void OnCreate() override;
    void OnStart() override;

private:
    const Grid& DrawArr() const;
    bool IsWon() const;
};

}  // namespace tess
