/*
 * Builds the number pad from two key templates and turns presses into moves, marks or highlights
 * on the board. A press goes one of two ways: normally it acts on the selected cell, while in
 * digit-first mode it only changes the held digit, which ApplyHeld later puts into a cell. Key
 * colours come from two sources, the candidates of the selected cell and the count of digits left,
 * so the counts must be up to date before the labels are coloured. Most actions do nothing while
 * the model is paused; the menu button still works.
 */
#include "board/DoubleNumMenu.h"

#include <algorithm>
#include <string>

#include "board/HintGuide.h"
#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "board/UndoRedo.h"
#include "state/MenuStack.h"
#include "state/SaveLoad.h"
#include "platform/Log.h"
#include "platform/Lookup.h"
#include "platform/PreferenceStore.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"
#include "sound/SoundEffectManager.h"
#include "state/StyleColors.h"

namespace tess {

namespace {
// Both alphas are applied to the style's text colour, so dimmed keys keep its hue: about 0.16 here
// and 0.39 for marks.
constexpr float kDimAlpha = 40.0f / 255.0f;      // a digit that cannot go in the selected cell
constexpr float kTagOffAlpha = 100.0f / 255.0f;  // a mark the selected cell does not hold

// The parts of a key made from the pad's templates.
Text* Label(Button* b) { return b ? Lookup<Text>(b->Object(), "Text", "DoubleNumMenu") : nullptr; }
// A null button gives a null result, so callers can pass empty slots of the key arrays and test
// only what comes back.
Image* ChildImage(Button* b, const char* name) { return b ? Lookup<Image>(b->Object(), name, "DoubleNumMenu") : nullptr; }
}  // namespace

void DoubleNumMenu::OnCreate() { Init(); }

// Meant to run once: a second call would instantiate another eighteen keys. If a group is missing
// it returns early and the button pointers stay null, which is why the other methods test them.
void DoubleNumMenu::Init() {
    menu = LookupAbove<MenuStack>(Object(), "DoubleNumMenu");
    if (!Buttons || !Tags || !Nums) {
        Log::Error("DoubleNumMenu: missing \"Nums\", \"Tags\" or \"Buttons\"");
        return;
    }

    menuBtn = Lookup<Button>(Buttons, "MenuBtn", "DoubleNumMenu");
    tagAllBtn = Lookup<Button>(Buttons, "TagAllBtn", "DoubleNumMenu");
    deleteBtn = Lookup<Button>(Buttons, "DeleteBtn", "DoubleNumMenu");
    undoBtn = Lookup<Button>(Buttons, "UndoBtn", "DoubleNumMenu");
    redoBtn = Lookup<Button>(Buttons, "RedoBtn", "DoubleNumMenu");
    hintBtn = Lookup<Button>(Buttons, "HintBtn", "DoubleNumMenu");
    if (menuBtn) menuBtn->onClick.Add([this] { MenuBtnOnClick(); });
    if (tagAllBtn) tagAllBtn->onClick.Add([this] { TagAllOnClick(); });
    if (deleteBtn) deleteBtn->onClick.Add([this] { Delete(); });
    if (undoBtn) undoBtn->onClick.Add([this] { Undo(); });
    if (redoBtn) redoBtn->onClick.Add([this] { Redo(); });
    if (hintBtn) hintBtn->onClick.Add([this] { HintBtnOnClick(); });
    // The same handler as a click, but with toPlace set.
    if (hintBtn) hintBtn->onLongPress.Add([this] { HintBtnOnClick(true); });

    auto build = [](const Template& tmpl, SceneObject* group, std::array<Button*, 9>& out, auto click) {
        // Three rows of three, "1" at the top left, filling the group evenly.
        const Vec2 g = group->EffectiveSize();
        const Vec2 cell{g.x / 3.0f, g.y / 3.0f};
        for (int i = 0; i < 9; ++i) {
            // Cleared first, so a key that cannot be made leaves a null slot and not a stale
            // pointer.
            out[static_cast<size_t>(i)] = nullptr;
            if (!tmpl) continue;
            SceneObject* o = Instantiate(tmpl, group);
            if (!o) continue;
            const std::string name = std::to_string(i + 1);
            o->SetName(name);
            // Offsets are counted from the group's centre with y pointing up. For i = 5 the column
            // is 2 and the row 1, giving (+1, 0) cells: key "6" sits at the middle right.
            o->position = {(static_cast<float>(i % 3) - 1.0f) * cell.x, (1.0f - static_cast<float>(i / 3)) * cell.y};
            if (Text* t = Lookup<Text>(o, "Text", "DoubleNumMenu")) t->text = name;
            Button* b = o->Get<Button>();
            out[static_cast<size_t>(i)] = b;
            // Index and digit differ by one: the key at index 4 reports digit 5.
            if (b) b->onClick.Add([click, i] { click(i, i + 1); });
        }
    };
    // Only reported: the build calls still run and leave the slots of a missing template null.
    if (!numBtnTemplate || !tagBtnTemplate) Log::Error("DoubleNumMenu: missing a button template");
    build(numBtnTemplate, Nums, numBtnArr, [this](int index, int num) { ClickNum(index, num); });
    build(tagBtnTemplate, Tags, tagBtnArr, [this](int index, int num) { ClickTag(index, num); });
}

// The options are loaded before ShowDigitsLeft, which needs digitsLeft to show or hide the counts,
// and DisShowAble comes last so that finished digits are dimmed from those counts.
void DoubleNumMenu::OnStart() {
    if (slideIn && menu) menu->PushAnim();
    if (PreferenceStore::GetInt(SaveLoad::TagRightKey, 1) != 1) ChangeTagRight(false);
    hint = PreferenceStore::GetInt(SaveLoad::HintOnKey, 1) == 1;
    digitFirst = SaveLoad::LoadBool(SaveLoad::DigitFirstKey, false);
    digitsLeft = SaveLoad::LoadBool(SaveLoad::DigitsLeftKey, false);
    if (sudokuGrid && sudokuGrid->model) ShowDigitsLeft(sudokuGrid->model->Board());
    if (tagAllBtn) tagAllBtn->interactable = hint;
    if (hintBtn) hintBtn->interactable = hint;
    DisShowAble();
}

// Missing images stay in the list as null, so positions hold: digit d is at d - 1 among the digit
// keys and at d + 8 among the mark keys.
std::vector<Image*> DoubleNumMenu::numBtnHighLight() const {
    std::vector<Image*> out;
    out.reserve(18);
    for (Button* b : numBtnArr) out.push_back(ChildImage(b, "HighLight"));
    for (Button* b : tagBtnArr) out.push_back(ChildImage(b, "HighLight"));
    return out;
}

std::vector<Text*> DoubleNumMenu::numBtnText() const {
    std::vector<Text*> out;
    out.reserve(18);
    for (Button* b : numBtnArr) out.push_back(Label(b));
    for (Button* b : tagBtnArr) out.push_back(Label(b));
    return out;
}

std::vector<Image*> DoubleNumMenu::tagBtnOn() const {
    std::vector<Image*> out;
    out.reserve(9);
    for (Button* b : tagBtnArr) out.push_back(ChildImage(b, "On"));
    return out;
}

// Without a board or model the answer is false, so each caller still has to test the board itself.
bool DoubleNumMenu::PlayHeld() const { return sudokuGrid && sudokuGrid->model && sudokuGrid->model->Paused(); }

void DoubleNumMenu::ClickNum(int /*index*/, int num) {
    if (PlayHeld()) return;
    if (digitFirst) Hold(num, false);
    else EnterDigit(num, MoveKind::Enter);
}

// Tests the pause again, because this is public and can be called without going through ClickNum.
void DoubleNumMenu::EnterDigit(int num, MoveKind kind) {
    if (!sudokuGrid || PlayHeld()) return;
    NumButton* cell = sudokuGrid->TheSelectNum();
    if (!cell) {
        sudokuGrid->DisTagHightLight();
        sudokuGrid->HighLights(num);
        if (sound) sound->PlaySound(sound->numClip);
        return;
    }
    // The model decides whether the digit is taken, and its answer picks the sound.
    const bool ok = !sudokuGrid->model || sudokuGrid->model->EnterFits(cell->Row, cell->Column, num, kind);
    if (sound) sound->PlaySound(ok ? sound->numClip : sound->errorClip);
}

void DoubleNumMenu::ClickTag(int /*index*/, int num) {
    if (PlayHeld()) return;
    if (digitFirst) Hold(num, true);
    else MarkDigit(num);
}

void DoubleNumMenu::MarkDigit(int num) {
    if (!sudokuGrid || PlayHeld()) return;
    if (NumButton* cell = sudokuGrid->TheSelectNum()) {
        cell->SetTag(num);
    } else {
        sudokuGrid->DisTagHightLight();
        sudokuGrid->HighLights(num);
    }
    if (sound) sound->PlaySound(sound->tagClip);
}

// ---- digit first -------------------------------------------------------------------

void DoubleNumMenu::SetDigitFirst(bool on) {
    digitFirst = on;
    // Digits start at 1, so with held_ at 0 no key matches in ShowHeld and every "Held" marker
    // goes off.
    if (!on && held_ != 0) {
        held_ = 0;
        ShowHeld();
    }
}

void DoubleNumMenu::SetDigitsLeft(bool on) {
    digitsLeft = on;
    // Nine counts of -1 would take ten of each digit, 90 cells on a board of 81, so the comparison
    // in ShowDigitsLeft is sure to see a change and recolour the labels.
    left_.fill(-1);  // recounted and redrawn in full
    if (sudokuGrid && sudokuGrid->model) ShowDigitsLeft(sudokuGrid->model->Board());
}

void DoubleNumMenu::Hold(int num, bool mark) {
    // Must be worked out before held_ and heldMark_ are overwritten. Holding 5 as a digit and then
    // pressing mark 5 switches the kind; pressing mark 5 again releases it.
    const bool release = held_ == num && heldMark_ == mark;
    held_ = release ? 0 : num;
    heldMark_ = mark;
    ShowHeld();
    if (sudokuGrid) {
        sudokuGrid->DisTagHightLight();
        if (release) sudokuGrid->DisHighLights();
        else sudokuGrid->HighLights(num);
    }
    if (sound) sound->PlaySound(mark ? sound->tagClip : sound->numClip);
}

// False means the cell was not touched. True means the held digit was tried, even if the cell
// refused it and the error sound played.
bool DoubleNumMenu::ApplyHeld(NumButton& cell) {
    if (!digitFirst || held_ == 0 || !sudokuGrid || cell.IsGiven() || PlayHeld()) return false;
    if (heldMark_) {
        cell.SetTag(held_);
        if (sound) sound->PlaySound(sound->tagClip);
    } else {
        // Works as a toggle: with 5 held, a cell showing 5 gets 0 and is emptied, while any other
        // cell gets 5.
        const bool ok = cell.SetNum(cell.Num() == held_ ? 0 : held_);
        if (sound) sound->PlaySound(ok ? sound->numClip : sound->errorClip);
    }
    // The held digit stays the one highlighted, whatever the cell held before.
    if (sudokuGrid->model && !sudokuGrid->model->Won()) {
        // Not done once the move has won the game.
        sudokuGrid->DisTagHightLight();
        sudokuGrid->HighLights(held_);
    }
    return true;
}

// Goes over all eighteen keys, so the marker of the previous key is switched off in the same pass.
// Both digit and kind must match, so at most one key is marked.
void DoubleNumMenu::ShowHeld() {
    for (size_t i = 0; i < 9; ++i) {
        for (auto* keys : {&numBtnArr, &tagBtnArr}) {
            Button* b = (*keys)[i];
            SceneObject* o = b ? b->Object()->Child("Held") : nullptr;
            if (o) o->SetActive(held_ == int(i) + 1 && heldMark_ == (keys == &tagBtnArr));
        }
    }
}

// ---- digits left --------------------------------------------------------------------

void DoubleNumMenu::ShowDigitsLeft(const Grid& board) {
    // Counts down from 9 for each digit found; empty cells fall outside 1 to 9 and are skipped. A
    // board with seven 4s leaves left[3] at 2.
    std::array<int, 9> left{9, 9, 9, 9, 9, 9, 9, 9, 9};
    for (const auto& row : board)
        for (int d : row)
            if (d >= 1 && d <= 9) --left[size_t(d - 1)];
    // Compared before left_ is replaced; left_ in turn must be stored before the recolouring
    // below, which reads it through Done.
    const bool changed = left != left_;
    left_ = left;
    for (size_t i = 0; i < 9; ++i) {
        SceneObject* o = numBtnArr[i] ? numBtnArr[i]->Object()->Child("Left") : nullptr;
        if (!o) continue;
        // Done even when no count changed, because the option itself may have been switched.
        o->SetActive(digitsLeft);
        // Wrong entries can put more than nine of a digit on the board: ten 4s give -1, shown as 0
        // and still treated as finished.
        if (Text* t = o->Get<Text>()) t->text = std::to_string(std::max(0, left_[i]));
    }
    if (!changed) return;
    NumButton* cell = sudokuGrid ? sudokuGrid->TheSelectNum() : nullptr;
    if (cell && hint) ShowAbleNum(sudokuGrid->AbleNum(cell->Row, cell->Column));
    else DisShowAble();
}

void DoubleNumMenu::Delete() {
    if (PlayHeld()) return;
    if (menu) menu->ButtonSound();
    if (!sudokuGrid) return;
    if (NumButton* cell = sudokuGrid->TheSelectNum()) {
        // 0 stands for an empty cell.
        cell->SetNum(0);
        DisShowTagAble();
    }
}

void DoubleNumMenu::TagAllOnClick() {
    if (PlayHeld()) return;
    if (menu) menu->TagAllSound();
    if (sudokuGrid) sudokuGrid->AutoMarkAll();
}

void DoubleNumMenu::HintBtnOnClick(bool toPlace) {
    // The hint setting is tested here as well as on the button, since the H key does not depend on
    // the button being interactable.
    if (hint && guide && !PlayHeld()) guide->NextStep(toPlace);
}

void DoubleNumMenu::Undo() {
    if (PlayHeld()) return;
    if (menu) menu->ButtonSound();
    if (sudokuGrid && sudokuGrid->unredo) sudokuGrid->unredo->Undo();
}

void DoubleNumMenu::Redo() {
    if (PlayHeld()) return;
    if (menu) menu->ButtonSound();
    if (sudokuGrid && sudokuGrid->unredo) sudokuGrid->unredo->Redo();
}

void DoubleNumMenu::MenuBtnOnClick() {
    if (!menu) return;
    menu->ShowGameInfo(true);
    menu->PushMenu(menu->MainMenu, true);
}

void DoubleNumMenu::UpdateUndoRedoBtnImg(bool canUndo, bool canRedo) {
    if (undoBtn) undoBtn->interactable = canUndo;
    if (redoBtn) redoBtn->interactable = canRedo;
}

// Switching off also dismisses an open guide. Without a selected cell the labels carry no
// candidate dimming, so there is nothing to recolour.
void DoubleNumMenu::SetHint(bool value) {
    if (value == hint) return;
    hint = value;
    if (tagAllBtn) tagAllBtn->interactable = hint;
    if (hintBtn) hintBtn->interactable = hint;
    if (!hint && guide) guide->Dismiss();
    NumButton* cell = sudokuGrid ? sudokuGrid->TheSelectNum() : nullptr;
    if (!cell) return;
    if (hint) {
        ShowAbleNum(sudokuGrid->AbleNum(cell->Row, cell->Column));
        ShowAbleTag(cell->IsTag() ? std::optional<std::array<int, 9>>(cell->TagArr()) : std::nullopt);
    } else {
        // Only the labels are reset; the mark indicators stay, as they show the cell's own marks
        // and not a hint.
        ShowFull();
    }
}

// Does nothing with the hint off, so callers need not test it. A digit must be both possible and
// unfinished for full colour: a 7 flagged as a candidate is still dimmed when no 7s are left.
void DoubleNumMenu::ShowAbleNum(const std::optional<std::array<int, 9>>& num) {
    if (!num || !hint) return;
    const Color full = StyleColors::UITextColor;
    const Color dim = full.WithAlpha(kDimAlpha);
    for (size_t i = 0; i < 9; ++i) {
        const Color c = (*num)[i] == 1 && !Done(i) ? full : dim;
        if (Text* t = Label(numBtnArr[i])) t->color = c;
        if (Text* t = Label(tagBtnArr[i])) t->color = c;
    }
}

// Independent of the hint setting, unlike ShowAbleNum. Any nonzero flag counts as a held mark.
void DoubleNumMenu::ShowAbleTag(const std::optional<std::array<int, 9>>& tag) {
    if (!tag) {
        DisShowTagAble();
        return;
    }
    const Color on = StyleColors::UITextColor;
    const Color off = on.WithAlpha(kTagOffAlpha);
    for (size_t i = 0; i < 9; ++i) {
        Image* img = ChildImage(tagBtnArr[i], "On");
        if (!img) continue;
        const bool held = (*tag)[i] != 0;
        img->sprite = held ? tagOnImg : tagOffImg;
        img->color = held ? on : off;
    }
}

void DoubleNumMenu::DisShowTagAble() {
    const Color off = StyleColors::UITextColor.WithAlpha(kTagOffAlpha);
    for (Image* img : tagBtnOn()) {
        if (!img) continue;
        img->sprite = tagOffImg;
        img->color = off;
    }
}

void DoubleNumMenu::DisShowAble() {
    DisShowTagAble();
    ShowFull();
}

// Ignores the candidates of the selected cell; only the digits-left option can still dim a key
// here.
void DoubleNumMenu::ShowFull() {
    const Color full = StyleColors::UITextColor;
    const Color dim = full.WithAlpha(kDimAlpha);
    for (size_t i = 0; i < 9; ++i) {
        if (Text* t = Label(numBtnArr[i])) t->color = Done(i) ? dim : full;
        if (Text* t = Label(tagBtnArr[i])) t->color = Done(i) ? dim : full;
    }
}

void DoubleNumMenu::ClearSelect() { DisShowAble(); }

// Reads the present side from the positions instead of a stored flag, so asking for the side
// already in use changes nothing. The backgrounds are exchanged along with the positions, because
// each image belongs to a side and not to a group.
void DoubleNumMenu::ChangeTagRight(bool isTagRight) {
    if (!Tags || !Nums) return;
    const bool tagsRight = Tags->position.x > Nums->position.x;
    if (isTagRight == tagsRight) return;
    std::swap(Tags->position, Nums->position);
    Image* tagsImg = Tags->Get<Image>();
    Image* numsImg = Nums->Get<Image>();
    if (tagsImg) tagsImg->sprite = isTagRight ? RightImg : LeftImg;
    if (numsImg) numsImg->sprite = isTagRight ? LeftImg : RightImg;
}

}  // namespace tess
