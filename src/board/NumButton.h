#pragma once
// One square of the 9x9 board, a view of its cell in the game model. It turns
// pointer presses into three gestures (press, double press within 0.2 s of
// frame time, long press once kLongPressSeconds have passed since the down
// event) and those into moves on
// the board; it draws the digit, the pencil marks and the conflict marker the
// model holds, and its own selection and highlights.
//
// A given switches this component off (no pointer events, no frames) and gets
// a DefaultNumButton instead.
#include <array>
#include <string>

#include "model/GameModel.h"
#include "platform/Scene.h"

namespace tess {

class Image;
class Text;
class SudokuGrid;

class NumButton : public Component {
public:
    static inline std::string num0Txt = "";  // empty marker: "" with grid lines, "." without
    static inline int fontSize = 55;         // digit size, given and entered
    static constexpr int pointSize = 75;     // size of the empty marker
    static constexpr int fontSize1 = 50, fontSize2 = 55, fontSize3 = 60;

    int Row = 0, Column = 0;
    SudokuGrid* sudokugrid = nullptr;
    // A tap on glass lasts up to about 0.2 s; only a press held longer opens the picker.
    static constexpr double kLongPressSeconds = 0.35;
    double downTime = 0;  // the down event's own time, on Time::realtime's clock
    bool isDown = false;
    bool isLongPress = false;
    // A finger that lifts within this distance (canvas units) of where it went
    // down, never having moved further, chose nothing in the picker.
    static constexpr float slop = 24;
    Vec2 downAt;            // where the current press began (world)
    bool slidAway = false;  // the current press moved beyond the slop
    float timer = 0;        // age of the double-press window
    int downCount = 0;
    bool doubleing = false;

    // The parts of the cell, set by the scene builder.
    Text* numText = nullptr;       // "NumTxt": an entered digit or the empty marker
    Text* defaultText = nullptr;   // "DefaultTxt": a given
    Image* highLight = nullptr;    // "HighLight"
    Image* hintMark = nullptr;     // "HintMark": the next-step hint's mark
    SceneObject* selectTag = nullptr;  // "SelectTag": the selection frame
    SceneObject* errorTxt = nullptr;   // "ErrorTxt": the conflict marker
    Text* errorText = nullptr;         // its label
    Image* errorMark = nullptr;        // "ErrorTxt/Mark": its corner mark
    SceneObject* tagOn = nullptr;      // "TagOn": behind a highlighted pencil mark
    SceneObject* tags = nullptr;       // "Tags"
    std::array<Text*, 9> tagTexts{};   // "Tags/1" .. "Tags/9"

    // What the cell holds, as the model has it.
    int Num() const;
    bool IsTag() const { return Marked() != 0; }
    TagFlags TagArr() const;
    Marks ShownMarks() const { return shownMarks_; }  // the marks drawn now
    bool IsGiven() const;

    bool IsHighLight() const { return isHighLight; }
    void SetIsHighLight(bool value);
    Image* HighLight() const { return highLight; }
    SceneObject* SelectTag() const { return selectTag; }

    // Gestures into moves on the board: a digit (0 clears the cell), a mark.
    // SetNum is false for a digit outside 0..9 and for one that conflicts.
    bool SetNum(int num);
    void SetTag(int num);

    // Drawing.
    void ShowGiven(int digit);  // a given: its digit, no input of its own
    void ShowEditable();        // an editable cell
    void Refresh();             // the digit and marks the model holds
    void ShowConflict(bool on);
    // Pencil marks and the conflict marker in the current colours.
    void ColorMarks();
    void Select();
    void DisSelect();
    void HightLightTag(int num);
    void DisHightLightTag();

    // The zone object holding this cell (the parent of its parent).
    SceneObject* Zone() const;

    void OnFrame(float dt) override;
    bool ReceivesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;

private:
    const GameModel* Model() const;
    Marks Marked() const;
    void DoublePress();
    void FingerMovedOnPicker();
    void PlaceTagOn();

    bool isHighLight = false;
    bool shownError_ = false;
    bool heldTap_ = false;  // this press entered the pad's held digit
    int highlightedTag_ = 0;
    Marks shownMarks_ = 0;
};

}  // namespace tess
