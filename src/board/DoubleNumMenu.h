#pragma once
// The number pad: a digit group and a pencil-mark group of nine buttons each,
// side by side, and six function buttons (menu, mark-all, next step, delete,
// undo, redo). The bottom panel of the menu stack. The hint setting switches
// its three aids together: dimmed impossible digits, mark-all and next step.
// Two options of its own: digit first (a tapped digit is held and each tapped
// cell takes it) and digits left (each digit key counts what is left of its
// digit, a finished digit is dimmed).
#include <array>
#include <optional>
#include <vector>

#include "model/GameModel.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

namespace tess {

class Button;
class HintGuide;
class Image;
class MenuStack;
class NumButton;
class SoundEffectManager;
class SudokuGrid;
class Text;

class DoubleNumMenu : public Component {
public:
    bool hint = true;
    MenuStack* menu = nullptr;
    Template numBtnTemplate;  // a digit button: label child "Text", image child "HighLight"
    Template tagBtnTemplate;  // a mark button: as above plus the indicator image "On"
    SoundEffectManager* sound = nullptr;  // set in the scene
    SpriteRef LeftImg, RightImg;  // backgrounds of the group on the left and on the right
    SudokuGrid* sudokuGrid = nullptr;  // set in the scene
    bool slideIn = false;  // set by the game: the pad slides in (every game but the run's first)
    SceneObject* Nums = nullptr;     // set in the scene: the digit group
    SceneObject* Tags = nullptr;     // set in the scene: the mark group
    SceneObject* Buttons = nullptr;  // set in the scene: the function buttons
    std::array<Button*, 9> numBtnArr{};
    std::array<Button*, 9> tagBtnArr{};
    Button* menuBtn = nullptr;
    Button* tagAllBtn = nullptr;
    Button* undoBtn = nullptr;
    Button* redoBtn = nullptr;
    Button* deleteBtn = nullptr;
    Button* hintBtn = nullptr;     // "HintBtn": the next step, while the hint aid is on
    HintGuide* guide = nullptr;    // set by the scene
    SpriteRef tagOnImg, tagOffImg;

    // Style support; a new array on every call.
    std::vector<Image*> numBtnHighLight() const;  // 9 digit buttons, then 9 mark buttons
    std::vector<Text*> numBtnText() const;        // labels, same order
    std::vector<Image*> tagBtnOn() const;         // the nine "On" indicators

    bool Hint() const { return hint; }
    void SetHint(bool value);  // acts only on a change

    void OnCreate() override;  // Init()
    void OnStart() override;

    void Init();
    void ClickNum(int index, int num);
    // A digit into the selected cell as a move of this kind, with its sound;
    // without a selection, the digit's cells are highlighted.
    void EnterDigit(int num, MoveKind kind);
    void ClickTag(int index, int num);
    // A mark toggled in the selected cell, with its sound; without a
    // selection, the digit's cells are highlighted.
    void MarkDigit(int num);

    // Digit first: the held digit (0 none) and whether it toggles marks.
    bool digitFirst = false;
    int HeldDigit() const { return held_; }
    bool HeldIsMark() const { return heldMark_; }
    void SetDigitFirst(bool on);  // off releases the held digit
    void Hold(int num, bool mark);  // the same digit and kind again releases it
    // The held digit into this cell (a cell holding it is cleared); false
    // when no digit is held.
    bool ApplyHeld(NumButton& cell);

    // Digits left: each digit key's count of 9 minus that digit on the board.
    bool digitsLeft = false;
    void SetDigitsLeft(bool on);
    void ShowDigitsLeft(const Grid& board);
    int DigitsLeftOf(int num) const { return left_[size_t(num - 1)]; }
    void Delete();
    void TagAllOnClick();
    // The button and the key H; a long press and Shift+H go straight to the entry.
    void HintBtnOnClick(bool toPlace = false);
    void Undo();
    void Redo();
    void MenuBtnOnClick();
    void UpdateUndoRedoBtnImg(bool canUndo, bool canRedo);
    // Nine candidate flags of the selected cell (AbleNum); nullopt = none.
    void ShowAbleNum(const std::optional<std::array<int, 9>>& num);
    // Nine mark flags of the selected cell; nullopt = none.
    void ShowAbleTag(const std::optional<std::array<int, 9>>& tag);
    void DisShowTagAble();
    void DisShowAble();
    void ClearSelect();
    void ChangeTagRight(bool isTagRight);

private:
    // The game is paused: its keys do nothing, not even a sound.
    bool PlayHeld() const;
    // A finished digit, with the digits-left option on.
    bool Done(size_t i) const { return digitsLeft && left_[i] <= 0; }
    void ShowHeld();
    // Every key's label in full colour, but finished digits.
    void ShowFull();

    int held_ = 0;
    bool heldMark_ = false;
    std::array<int, 9> left_{9, 9, 9, 9, 9, 9, 9, 9, 9};
};

}  // namespace tess
