/*
 * Turns pointer events on a cell into selection, entries and the long-press picker, and draws what
 * the model holds. OnPointerDown counts presses, OnFrame times the hold and the double-press
 * window, and OnPointerUp ends the gesture. Entries go to the model without drawing here; the
 * board's change handler then calls Refresh and ShowConflict. The cell keeps no digit of its own,
 * just gesture state and what is currently highlighted or shown.
 */
#include "board/NumButton.h"

#include <bit>
#include <string>

#include "board/DefaultNumButton.h"
#include "board/DoubleNumMenu.h"
#include "board/LPGrid.h"
#include "board/SudokuGrid.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"
#include "state/StyleColors.h"

namespace tess {

namespace {
constexpr float kDoublePressWindow = 0.2f;
constexpr float kHighLightFade = 0.2f;
}  // namespace

// ---- what the model holds ------------------------------------------------------

const GameModel* NumButton::Model() const { return sudokugrid ? sudokugrid->model : nullptr; }

// Gives 0 both for an empty cell and when there is no model yet.
int NumButton::Num() const {
    const GameModel* m = Model();
    return m ? m->Digit(Row, Column) : 0;
}

Marks NumButton::Marked() const {
    const GameModel* m = Model();
    return m ? m->MarksAt(Row, Column) : Marks(0);
}

TagFlags NumButton::TagArr() const { return ToFlags(Marked()); }

bool NumButton::IsGiven() const {
    const GameModel* m = Model();
    return m && m->IsGiven(Row, Column);
}

// InitUI creates each cell under a zone's base, so the zone is two levels up.
SceneObject* NumButton::Zone() const {
    SceneObject* base = Object()->Parent();
    return base ? base->Parent() : nullptr;
}

// ---- gestures ------------------------------------------------------------------

void NumButton::OnPointerDown(const PointerEvent& e) {
    // A digit held on the pad goes in at each tap: no double press, no picker.
    if (sudokugrid && sudokugrid->doubleNumMenu && sudokugrid->doubleNumMenu->HeldDigit() != 0) {
        sudokugrid->SetTheSelectNum(this);
        heldTap_ = sudokugrid->doubleNumMenu->ApplyHeld(*this);
        // Returning before isDown and downCount change keeps this tap out of the long-press and
        // double-press timing. If the pad did not apply its digit, the press goes on as an
        // ordinary one.
        if (heldTap_) return;
    }
    isDown = true;
    downTime = e.time;
    downAt = e.position;
    slidAway = false;
    ++downCount;
    if (downCount < 2) {
        if (!sudokugrid) return;
        // Selecting lights the row, column and zone; a filled cell then replaces that with the
        // cells holding its digit. In the other order the selection would wipe the digit's
        // highlights.
        sudokugrid->SetTheSelectNum(this);
        if (Num() >= 1) sudokugrid->HighLights(Num());
    } else {
        DoublePress();
        // Keeps the release from playing the selection sound after a double press.
        doubleing = true;
        // The timer returns to 0 whenever downCount does, so the next first press starts a full
        // window.
        timer = 0;
        downCount = 0;
    }
}

void NumButton::OnFrame(float dt) {
    if (isDown && Time::realtime - downTime >= kLongPressSeconds) {
        // Clearing isDown makes the hold fire once per press; isLongPress then tells OnPointerUp
        // to close the picker.
        isDown = false;
        isLongPress = true;
        if (sudokugrid) sudokugrid->LongPress(this, Row, Column);
        // The finger may have passed the slop before the picker existed, so that movement is
        // passed on now.
        if (slidAway) FingerMovedOnPicker();
    }
    if (downCount >= 1) {
        timer += dt;
        if (timer > kDoublePressWindow) {
            timer = 0;
            downCount = 0;
        }
    }
}

void NumButton::OnPointerDrag(const PointerEvent& e) {
    const Vec2 d = e.position - downAt;
    // Squares are compared to avoid a root: with a slop of 24 the limit is 576, so a move of (20,
    // 10) gives 500 and stays, while (20, 15) gives 625 and counts. The flag holds until the next
    // press, even if the finger comes back.
    if (d.x * d.x + d.y * d.y > slop * slop) slidAway = true;
    if (slidAway && isLongPress) FingerMovedOnPicker();
}

// The picker opened under this finger: once it has moved, what it slides onto
// is chosen (a slow tap, lifted where it went down, chooses nothing).
void NumButton::FingerMovedOnPicker() {
    // The picker must be serving this cell; otherwise the movement would release another cell's
    // choice.
    if (sudokugrid && sudokugrid->lpgrid && sudokugrid->lpgrid->numBtn == this) sudokugrid->lpgrid->FingerMoved();
}

void NumButton::OnPointerUp(const PointerEvent&) {
    if (isLongPress) {
        isLongPress = false;
        // Closing the picker is also what delivers its choice, through LPGrid::SetDestroy.
        if (sudokugrid) sudokugrid->LongPressUp(Zone());
        return;
    }
    isDown = false;
    // The held digit's entry played its own sound.
    if (!doubleing && !heldTap_ && sudokugrid) sudokugrid->PlaySelectNumSound();
    heldTap_ = false;
    doubleing = false;
}

// A cell with exactly one pencil mark takes that digit.
void NumButton::DoublePress() {
    Log::Debug("双击");
    const Marks marks = Marked();
    if (std::popcount(unsigned(marks)) != 1) return;
    // Digit d is bit d - 1: a lone mark 5 is the value 16, which has four trailing zeros, and 4 +
    // 1 gives 5.
    SetNum(std::countr_zero(unsigned(marks)) + 1);
    if (sudokugrid) sudokugrid->PlaySendNumSound();
}

// The result tells the picker which sound to play. Without a model, a number from 0 to 9 counts as
// accepted.
bool NumButton::SetNum(int num) {
    if (num < 0 || num > 9) return false;
    GameModel* m = sudokugrid ? sudokugrid->model : nullptr;
    return !m || m->EnterFits(Row, Column, num);
}

void NumButton::SetTag(int num) {
    if (GameModel* m = sudokugrid ? sudokugrid->model : nullptr) m->ToggleMark(Row, Column, num);
}

// ---- drawing ---------------------------------------------------------------------

void NumButton::ShowGiven(int digit) {
    // The component is switched off below and gets no more pointer events or frames, so a press in
    // progress is dropped here.
    isDown = false;
    isLongPress = false;
    if (numText) {
        numText->fontSize = fontSize;
        numText->SetEnabled(false);
    }
    if (defaultText) {
        defaultText->text = std::to_string(digit);
        defaultText->fontSize = fontSize;
        defaultText->SetEnabled(true);
    }
    if (tags) tags->SetActive(false);
    auto* given = Object()->Get<DefaultNumButton>();
    // The given's component is added once and then kept; ShowEditable disables it, and a later
    // given reuses it.
    if (!given) given = Object()->Add<DefaultNumButton>();
    given->num = digit;
    given->sudokugrid = sudokugrid;
    given->SetEnabled(true);
    SetEnabled(false);
}

void NumButton::ShowEditable() {
    if (auto* given = Object()->Get<DefaultNumButton>()) given->SetEnabled(false);
    if (defaultText) defaultText->SetEnabled(false);
    if (tags) tags->SetActive(true);
    // Undoes ShowGiven, so a cell can change between given and editable when another game is
    // loaded.
    SetEnabled(true);
    Refresh();
}

void NumButton::Refresh() {
    if (IsGiven()) return;  // a given's digit never changes
    const int digit = Num();
    // While the board holds marks back, a marked cell is drawn as if it had none, so its empty
    // marker shows until HoldMarks refreshes it.
    const Marks marks = !sudokugrid || sudokugrid->MarksShown() ? Marked() : Marks(0);
    shownMarks_ = marks;
    if (numText) {
        // The digit, or the empty marker; neither while marks are shown.
        numText->text = digit == 0 ? num0Txt : std::to_string(digit);
        numText->fontSize = digit == 0 ? pointSize : fontSize;
        numText->SetEnabled(marks == 0);
    }
    // All nine texts are set each time, so marks that were removed are hidden as well.
    for (int d = 1; d <= 9; ++d) {
        if (Text* t = tagTexts[size_t(d - 1)]) {
            t->SetEnabled(HasMark(marks, d));
            t->color = StyleColors::TagColor();
        }
    }
    // A highlight on a mark that is gone would mark nothing.
    if (highlightedTag_ != 0 && !HasMark(marks, highlightedTag_)) DisHightLightTag();
    else PlaceTagOn();
}

void NumButton::ShowConflict(bool on) {
    // The board calls this for every cell after each model change; most calls end here when the
    // state is the same.
    if (on == shownError_) return;
    shownError_ = on;
    if (!errorTxt) return;
    errorTxt->SetActive(on);
    if (on) ColorMarks();
}

void NumButton::ColorMarks() {
    if (errorText) errorText->color = StyleColors::DefaultNumColor;
    if (errorMark) errorMark->color = StyleColors::DefaultNumColor;
    for (Text* t : tagTexts)
        if (t) t->color = StyleColors::TagColor();
}

// The flag changes at once while the image fades, so the board can compare states during a fade.
void NumButton::SetIsHighLight(bool value) {
    isHighLight = value;
    if (highLight) Tween::Fade(highLight, value ? 1.0f : 0.0f, kHighLightFade);
}

void NumButton::Select() {
    if (!selectTag) return;
    selectTag->SetActive(true);
    selectTag->scale = {1, 1};
}

void NumButton::DisSelect() {
    if (selectTag) selectTag->SetActive(false);
}

void NumButton::HightLightTag(int num) {
    if (num < 1 || num > 9 || !IsTag()) return;
    highlightedTag_ = 0;  // the board hides "TagOn" before it highlights another digit
    // The mark's text and tagOn are checked before highlightedTag_ is set, because PlaceTagOn uses
    // that text without a null check.
    if (!HasMark(Marked(), num) || !tagTexts[size_t(num - 1)] || !tagOn) return;
    highlightedTag_ = num;
    PlaceTagOn();
    if (Image* img = tagOn->Get<Image>()) img->color = StyleColors::HighLightColor;
}

void NumButton::PlaceTagOn() {
    if (highlightedTag_ == 0 || !tagOn) return;
    tagOn->SetActive(true);
    // Refresh comes through here too, so the backdrop is placed at its mark again on every redraw.
    tagOn->SetWorldPosition(tagTexts[size_t(highlightedTag_ - 1)]->Object()->WorldPosition());
}

void NumButton::DisHightLightTag() {
    if (highlightedTag_ == 0) return;
    highlightedTag_ = 0;
    if (tagOn) tagOn->SetActive(false);
}

}  // namespace tess
