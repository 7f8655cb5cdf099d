#include "board/NumButton.h"

#include <algorithm>
#include <string>

#include "board/DefaultNumButton.h"
#include "board/DoubleNumMenu.h"
#include "board/LPGrid.h"
#include "board/SudokuGrid.h"
#include "board/UndoRedo.h"
#include "state/SaveLoad.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"
#include "state/StyleColors.h"

namespace tess {

namespace {
constexpr float kDoublePressWindow = 0.2f;
constexpr float kHighLightFade = 0.2f;

bool AnyFlag(const TagFlags& flags) {
    return std::any_of(flags.begin(), flags.end(), [](int f) { return f != 0; });
}

bool ValidDigit(int num) { return num >= 1 && num <= 9; }
}  // namespace

// ---- lookups ---------------------------------------------------------------

Image* NumButton::HighLight() {
    if (!highLight)
        if (SceneObject* o = Object()->Child("HighLight")) highLight = o->Get<Image>();
    return highLight;
}

SceneObject* NumButton::SelectTag() {
    if (!selectTag) selectTag = Object()->Child("SelectTag");
    return selectTag;
}

SceneObject* NumButton::Tags() {
    if (!tags) tags = Object()->Child("Tags");
    return tags;
}

SceneObject* NumButton::ErrorTxt() {
    if (!errorTxt) errorTxt = Object()->Child("ErrorTxt");
    return errorTxt;
}

Text* NumButton::TagText(int digit) {
    SceneObject* container = Tags();
    if (!container || !ValidDigit(digit)) return nullptr;
    SceneObject* o = container->Child(std::to_string(digit));
    return o ? o->Get<Text>() : nullptr;
}

SceneObject* NumButton::Zone() const {
    SceneObject* base = Object()->Parent();
    return base ? base->Parent() : nullptr;
}

int NumButton::HighlightedTag() const {
    if (!hightLightTag) return 0;
    const std::string& name = hightLightTag->Object()->Name();
    return name.size() == 1 && name[0] >= '1' && name[0] <= '9' ? name[0] - '0' : 0;
}

void NumButton::OnCreate() {
    if (SceneObject* o = Object()->Child("NumTxt")) numText = o->Get<Text>();
    if (SceneObject* o = Object()->Child("DefaultTxt")) defaultText = o->Get<Text>();
}

// ---- gestures --------------------------------------------------------------

void NumButton::OnPointerDown(const PointerEvent& e) {
    isDown = true;
    downTime = e.time;
    downAt = e.position;
    slidAway = false;
    ++downCount;
    if (downCount < 2) {
        if (!sudokugrid) return;
        sudokugrid->SetTheSelectNum(this);
        if (number >= 1 && !isTag) sudokugrid->HighLights(number);
    } else {
        DoublePress();
        doubleing = true;
        timer = 0;
        downCount = 0;
    }
}

void NumButton::OnFrame(float dt) {
    if (isDown && Time::realtime - downTime >= kLongPressSeconds) {
        isDown = false;
        isLongPress = true;
        if (sudokugrid) sudokugrid->LongPress(this, Row, Column);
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
    if (d.x * d.x + d.y * d.y > slop * slop) slidAway = true;
    if (slidAway && isLongPress) FingerMovedOnPicker();
}

// The picker opened under this finger: once it has moved, what it slides onto
// is chosen (a slow tap, lifted where it went down, chooses nothing).
void NumButton::FingerMovedOnPicker() {
    if (sudokugrid && sudokugrid->lpgrid && sudokugrid->lpgrid->numBtn == this) sudokugrid->lpgrid->FingerMoved();
}

void NumButton::OnPointerUp(const PointerEvent&) {
    if (isLongPress) {
        isLongPress = false;
        if (sudokugrid) sudokugrid->LongPressUp(Zone());
        return;
    }
    isDown = false;
    if (!doubleing && sudokugrid) sudokugrid->PlaySelectNumSound();
    doubleing = false;
}

void NumButton::DoublePress() {
    Log::Debug("双击");
    if (!isTag || std::count_if(tagArr.begin(), tagArr.end(), [](int f) { return f != 0; }) != 1) return;
    const int digit = int(std::find_if(tagArr.begin(), tagArr.end(), [](int f) { return f != 0; }) - tagArr.begin()) + 1;
    SetNum(digit);
    if (sudokugrid) sudokugrid->PlaySendNumSound();
}

// ---- content ---------------------------------------------------------------

void NumButton::SetNumber(int value) {
    if (value == number) return;
    number = value;
    NumChange();
}

void NumButton::NumChange() { errorTxt = nullptr; }

bool NumButton::SetNum(int num) {
    if (num < 0 || num > 9) return false;
    if (!isTag && num == number) return true;
    UndoRedo* undo = sudokugrid ? sudokugrid->unredo : nullptr;
    DoubleNumMenu* pad = sudokugrid ? sudokugrid->doubleNumMenu : nullptr;
    if (isTag && num == 0) {
        // The controller's grid already holds 0 here: only the marks change.
        if (undo) undo->SetNewUndo(this, tagArr);
        SetNumber(0);
        SetNumTxt(0);
        SetIsTag(false);
        if (pad) pad->DisShowTagAble();
        return true;
    }
    if (isTag) {
        if (undo) undo->SetUndo(this, tagArr);
        SetIsTag(false);
        if (pad) pad->DisShowTagAble();
    } else if (undo) {
        undo->SetUndo(this, number);
    }
    SetNumber(num);
    SetNumTxt(num);
    return SendNum(num, Row, Column);
}

void NumButton::SetTag(int num) {
    if (!ValidDigit(num)) return;
    if (UndoRedo* undo = sudokugrid ? sudokugrid->unredo : nullptr) {
        if (isTag) undo->SetNewUndo(this, tagArr);
        else undo->SetNewUndo(this, number);
    }
    NoUndoSetTag(num);
}

void NumButton::NoUndoSetTag(int num) {
    if (!ValidDigit(num)) return;
    if (!isTag && number != 0) {
        NoUndoSetNum(0);
        if (sudokugrid) sudokugrid->DisTagHightLight();
    }
    SetIsTag(true);
    int& flag = tagArr[size_t(num - 1)];
    flag = flag == 0 ? 1 : 0;
    if (Text* t = TagText(num)) {
        t->SetEnabled(flag == 1);
        t->color = StyleColors::TagColor();
    }
    SaveTagData();
    // A highlight on a mark that is gone would mark nothing.
    UpdateHightLightTag();
    DoubleNumMenu* pad = sudokugrid ? sudokugrid->doubleNumMenu : nullptr;
    if (AnyFlag(tagArr)) {
        if (pad) pad->ShowAbleTag(tagArr);
    } else {
        Log::Debug("不是tag");
        SetIsTag(false);
        if (pad) pad->ShowAbleTag(std::nullopt);
    }
}

void NumButton::NoUndoSetNum(int num) {
    if (num < 0 || num > 9) return;
    if (isTag) {
        SetIsTag(false);
        if (sudokugrid && sudokugrid->doubleNumMenu) sudokugrid->doubleNumMenu->DisShowTagAble();
    }
    if (num != 0 && num == number) return;
    SetNumber(num);
    SetNumTxt(num);
    SendNumWithOutUpdateTag(num, Row, Column);
}

bool NumButton::SendNum(int num, int r, int c) { return sudokugrid ? sudokugrid->SendNum(num, r, c, true) : true; }

bool NumButton::SendNumWithOutUpdateTag(int num, int r, int c) {
    return sudokugrid ? sudokugrid->SendNum(num, r, c, false) : true;
}

void NumButton::DrawNum(int num) {
    SetNumber(num);
    isDown = false;
    isLongPress = false;
    if (num == 0) {
        if (numText) {
            numText->text = num0Txt;
            numText->fontSize = pointSize;
        }
        if (defaultText) defaultText->SetEnabled(false);
        return;
    }
    if (numText) {
        numText->fontSize = fontSize;
        numText->SetEnabled(false);
    }
    if (defaultText) {
        defaultText->text = std::to_string(num);
        defaultText->fontSize = fontSize;
    }
    if (SceneObject* t = Tags()) t->SetActive(false);
    auto* given = Object()->Add<DefaultNumButton>();
    given->num = num;
    given->sudokugrid = sudokugrid;
    SetEnabled(false);
}

void NumButton::LoadNum(int num) {
    SetNumber(num);
    isDown = false;
    isLongPress = false;
    SetNumTxt(num);
}

void NumButton::SetNumTxt(int value) {
    if (!numText) return;
    if (value == 0) {
        numText->text = num0Txt;
        numText->fontSize = pointSize;
    } else {
        numText->text = std::to_string(value);
        numText->fontSize = fontSize;
    }
}

void NumButton::RestartNum() {
    if (isError) {
        isError = false;
        DisShowError();
    }
    SetIsTag(false);
    SetNumber(0);
    SetNumTxt(0);
}

void NumButton::AutoClearTag(int num) {
    if (!ValidDigit(num) || !Enabled() || !isTag || tagArr[size_t(num - 1)] == 0) return;
    Log::Debug("AutoClearTag执行了");
    if (sudokugrid && sudokugrid->unredo) sudokugrid->unredo->SetUndo(this, tagArr);
    tagArr[size_t(num - 1)] = 0;
    if (Text* t = TagText(num)) t->SetEnabled(false);
    SaveTagData();
    if (!AnyFlag(tagArr)) {
        Log::Debug("取消tag");
        SetIsTag(false);
    }
}

void NumButton::AutoMarkTag(const std::optional<TagFlags>& arr) {
    if (!arr) return;
    tagArr = *arr;
    SetIsTag(true);
    ShowTagTexts();
    SaveTagData();
    UpdateHightLightTag();
}

void NumButton::RecordState(bool forRedo) {
    UndoRedo* undo = sudokugrid ? sudokugrid->unredo : nullptr;
    if (!undo) return;
    if (isTag) {
        if (forRedo) undo->InSetUndo(this, tagArr);
        else undo->InSetRedo(this, tagArr);
    } else {
        if (forRedo) undo->InSetUndo(this, number);
        else undo->InSetRedo(this, number);
    }
}

void NumButton::ApplyNum(int num, bool forRedo) {
    if (num < 0 || num > 9) return;
    if (!isTag && num == number) return;
    RecordState(forRedo);
    if (isTag) {
        DisHightLightTag();
        SetIsTag(false);
    }
    SetNumber(num);
    SetNumTxt(num);
    SendNumWithOutUpdateTag(num, Row, Column);
    if (sudokugrid && sudokugrid->doubleNumMenu) sudokugrid->doubleNumMenu->DisShowTagAble();
}

void NumButton::UndoSetNum(int num) { ApplyNum(num, false); }
void NumButton::RedoSetNum(int num) { ApplyNum(num, true); }

void NumButton::UndoSetTag(const TagFlags& arr) {
    RecordState(false);
    if (!isTag && number != 0) {
        NoUndoSetNum(0);
        if (sudokugrid) sudokugrid->DisTagHightLight();
    }
    tagArr = arr;
    SetIsTag(true);
    DisHightLightTag();
    ShowTagTexts();
    SaveTagData();
    if (sudokugrid && sudokugrid->theSelectNum == this && sudokugrid->doubleNumMenu)
        sudokugrid->doubleNumMenu->ShowAbleTag(tagArr);
    std::string line = "UndoSetTag:";
    for (int f : tagArr) line += std::to_string(f);
    Log::Debug(line);
}

void NumButton::RedoSetTag(const std::optional<TagFlags>& arr) {
    if (!arr) return;
    RecordState(true);
    if (!isTag && number != 0) {
        NoUndoSetNum(0);
        if (sudokugrid) sudokugrid->DisTagHightLight();
    }
    SetTagArr(*arr);
    SaveTagData();
    DoubleNumMenu* pad = sudokugrid ? sudokugrid->doubleNumMenu : nullptr;
    if (AnyFlag(tagArr)) {
        // The pad shows the selected cell's marks only, as after an undo.
        if (pad && sudokugrid->theSelectNum == this) pad->ShowAbleTag(tagArr);
    } else {
        SetIsTag(false);
        if (pad) pad->DisShowTagAble();
    }
}

void NumButton::SaveTagData() { SaveLoad::SaveTag(SaveLoad::TagKey, tagArr, Row, Column); }

void NumButton::LoadTagData() {
    if (!SaveLoad::IsHasKey(SaveLoad::TagKeyOf(SaveLoad::TagKey, Row, Column))) return;
    if (auto flags = SaveLoad::LoadTag(SaveLoad::TagKey, Row, Column)) SetTagArr(*flags);
}

void NumButton::ClearTagData() {
    const std::string key = SaveLoad::TagKeyOf(SaveLoad::TagKey, Row, Column);
    if (SaveLoad::IsHasKey(key)) PreferenceStore::DeleteKey(key);
}

// ---- properties and display ------------------------------------------------

void NumButton::SetIsTag(bool value) {
    if (value == isTag) return;
    isTag = value;
    if (value) {
        if (numText) numText->SetEnabled(false);
        return;
    }
    DisHightLightTag();
    for (int d = 1; d <= 9; ++d)
        if (Text* t = TagText(d)) t->SetEnabled(false);
    tagArr.fill(0);
    if (numText) numText->SetEnabled(true);
    ClearTagData();
}

void NumButton::SetTagArr(const TagFlags& value) {
    tagArr = value;
    SetIsTag(true);
    ShowTagTexts();
}

void NumButton::ShowTagTexts() {
    for (int d = 1; d <= 9; ++d) {
        if (Text* t = TagText(d)) {
            t->SetEnabled(tagArr[size_t(d - 1)] != 0);
            t->color = StyleColors::TagColor();
        }
    }
}

void NumButton::SetIsHighLight(bool value) {
    isHighLight = value;
    FadeHighLight(value ? 1.0f : 0.0f);
}

void NumButton::OnHighLight() { FadeHighLight(1); }
void NumButton::DisHighLight() { FadeHighLight(0); }

void NumButton::FadeHighLight(float alpha) {
    if (Image* img = HighLight()) Tween::Fade(img, alpha, kHighLightFade);
}

void NumButton::Select() {
    if (SceneObject* s = SelectTag()) {
        s->SetActive(true);
        s->scale = {1, 1};
    }
}

void NumButton::DisSelect() {
    if (SceneObject* s = SelectTag()) s->SetActive(false);
}

void NumButton::SetIsError(bool value) {
    if (value == isError) return;
    isError = value;
    if (value) {
        ShowError();
        Log::Debug("错误");
    } else {
        DisShowError();
        Log::Debug("无错误");
    }
}

void NumButton::ShowError() {
    SceneObject* e = ErrorTxt();
    if (!e) return;
    e->SetActive(true);
    ColorMarks();
}

void NumButton::ColorMarks() {
    if (SceneObject* e = ErrorTxt()) {
        if (Text* t = e->Get<Text>()) t->color = StyleColors::DefaultNumColor;
        if (SceneObject* dot = e->Child("Mark"))
            if (Image* img = dot->Get<Image>()) img->color = StyleColors::DefaultNumColor;
    }
    for (int d = 1; d <= 9; ++d)
        if (Text* t = TagText(d)) t->color = StyleColors::TagColor();
}

void NumButton::DisShowError() {
    if (SceneObject* e = ErrorTxt()) e->SetActive(false);
}

void NumButton::HightLightTag(int num) {
    if (!isTag || !ValidDigit(num)) return;
    hightLightTag = nullptr;  // the board hides "TagOn" before it highlights another digit
    if (tagArr[size_t(num - 1)] == 0) return;
    hightLightTag = TagText(num);
    SceneObject* tagOn = Object()->Child("TagOn");
    if (!hightLightTag || !tagOn) return;
    tagOn->SetActive(true);
    tagOn->SetWorldPosition(hightLightTag->Object()->WorldPosition());
    if (Image* img = tagOn->Get<Image>()) img->color = StyleColors::HighLightColor;
}

void NumButton::DisHightLightTag() {
    if (!hightLightTag) return;
    hightLightTag = nullptr;
    if (SceneObject* tagOn = Object()->Child("TagOn")) tagOn->SetActive(false);
}

void NumButton::UpdateHightLightTag() {
    if (!hightLightTag) return;
    const int digit = HighlightedTag();
    SceneObject* tagOn = Object()->Child("TagOn");
    if (digit != 0 && tagArr[size_t(digit - 1)] != 0) {
        if (tagOn) {
            tagOn->SetActive(true);
            tagOn->SetWorldPosition(hightLightTag->Object()->WorldPosition());
        }
    } else {
        if (tagOn) tagOn->SetActive(false);
        hightLightTag = nullptr;
    }
}

}  // namespace tess
