#pragma once
// One editable square of the 9x9 board. It turns pointer presses into three
// gestures (press, double press within 0.2 s of frame time, long press once
// kLongPressSeconds have passed since the down event), carries out every change of its own content,
// records what each change replaces in the undo store, hands digit changes to
// the board and keeps its pencil marks in the preference store.
//
// A given switches this component off (no pointer events, no frames) and gets
// a DefaultNumButton instead.
#include <optional>
#include <string>

#include "board/UndoData.h"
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
    Vec2 downAt;           // where the current press began (world)
    bool slidAway = false;  // the current press moved beyond the slop
    Text* numText = nullptr;      // "NumTxt"
    Text* defaultText = nullptr;  // "DefaultTxt"
    float timer = 0;   // age of the double-press window
    int downCount = 0;
    bool doubleing = false;

    // Properties.
    int Num() const { return number; }
    bool IsError() const { return isError; }
    void SetIsError(bool value);
    bool IsHighLight() const { return isHighLight; }
    void SetIsHighLight(bool value);
    bool IsTag() const { return isTag; }
    void SetIsTag(bool value);
    const TagFlags& TagArr() const { return tagArr; }
    void SetTagArr(const TagFlags& value);
    Image* HighLight();
    SceneObject* SelectTag();
    SceneObject* Tags();
    SceneObject* ErrorTxt();
    // The digit of the highlighted pencil mark, 0 when none.
    int HighlightedTag() const;

    // Content changes.
    bool SetNum(int num);
    void SetTag(int num);
    void NoUndoSetNum(int num);
    void NoUndoSetTag(int num);
    bool SendNum(int num, int r, int c);
    bool SendNumWithOutUpdateTag(int num, int r, int c);
    void DrawNum(int num);
    void LoadNum(int num);
    void SetNumTxt(int value);
    void RestartNum();
    void AutoClearTag(int num);
    void AutoMarkTag(const std::optional<TagFlags>& arr);
    void UndoSetNum(int num);
    void UndoSetTag(const TagFlags& arr);
    void RedoSetNum(int num);
    void RedoSetTag(const std::optional<TagFlags>& arr);
    void LoadTagData();
    void ClearTagData();

    // Display.
    // Pencil marks and the conflict marker in the current colours.
    void ColorMarks();
    void Select();
    void DisSelect();
    void HightLightTag(int num);
    void DisHightLightTag();
    void UpdateHightLightTag();
    void ShowError();
    void DisShowError();
    void OnHighLight();
    void DisHighLight();
    void NumChange();

    // The zone object holding this cell (the parent of its parent).
    SceneObject* Zone() const;

    void OnCreate() override;
    void OnFrame(float dt) override;
    bool ReceivesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;

private:
    void SetNumber(int value);  // the Num setter; calls NumChange on a change
    void DoublePress();
    void FingerMovedOnPicker();
    void ShowTagTexts();        // mark texts follow the flags, in TagColor
    void SaveTagData();
    void FadeHighLight(float alpha);
    void RecordState(bool forRedo);  // UndoSet*/RedoSet*: present state into the group being built
    void ApplyNum(int num, bool forRedo);
    Text* TagText(int digit);

    int number = 0;
    bool isError = false;
    bool isHighLight = false;
    bool isTag = false;
    TagFlags tagArr{};
    Image* highLight = nullptr;
    SceneObject* selectTag = nullptr;
    SceneObject* tags = nullptr;
    SceneObject* errorTxt = nullptr;
    Text* hightLightTag = nullptr;
};

}  // namespace tess
