/*
 * Keeps a stack of panels whose last entry is the one shown, and turns pushes and pops into
 * activation changes, a slide and a sound. After OnCreate the stack changes only in DrawMenu and
 * PopTop; the public pushes and pops wrap these with the animation and sound. OnCreate has to run
 * first, as it seeds the stack with the number pad and records the resting position slides return
 * to.
 */
#include "menus/Menu.h"

#include "menus/GameDataText.h"
#include "platform/Log.h"
#include "platform/Lookup.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"
#include "sound/SoundEffectManager.h"
#include "style/ColorMenu.h"

namespace tess {

void Menu::OnCreate() {
    startPos = Object()->position;
    if (!DoubleNumMenu) {
        Log::Error("Menu: no number pad panel");
    } else {
        if (!DoubleNumMenu->ActiveSelf()) DoubleNumMenu->SetActive(true);
        menuStack.clear();
        menuStack.push_back(DoubleNumMenu);
    }
    sound = Lookup<SoundEffectManager>("SoundEffectManager", "Menu");
}

// The position is reset first because a slide may still be running; measuring from a half-way
// point would make the container drift with each quick push. With a resting y of 100 it runs from
// 85 to 100.
void Menu::Slide() {
    SceneObject* self = Object();
    self->position = startPos;
    const float y = self->WorldPosition().y;
    Tween::MoveY(self, y, AnimTime).From(y - AnimDistance);
}

void Menu::PushAnim() { Slide(); }

// Hides the old top before showing the new panel, so the two are not active together. Null leaves
// the stack as it was.
void Menu::DrawMenu(SceneObject* obj) {
    if (!obj) {
        Log::Error("Menu: no panel to show");
        return;
    }
    if (SceneObject* top = Top()) top->SetActive(false);
    menuStack.push_back(obj);
    obj->SetActive(true);
}

// True only when a panel really left the stack; PopMenu plays its sound on that. A panel that is
// not on top is deactivated, but the stack stays unchanged.
bool Menu::PopTop(SceneObject* _menu) {
    if (!_menu) return false;
    if (_menu != Top()) {
        Log::Error("此menu非栈顶menu");
        _menu->SetActive(false);
        return false;
    }
    if (menuStack.size() == 1) {
        // The pad is the bottom entry and is never popped.
        Log::Error("Menu: the number pad cannot be popped");
        return false;
    }
    menuStack.pop_back();
    _menu->SetActive(false);
    if (SceneObject* top = Top()) top->SetActive(true);
    return true;
}

void Menu::DisDrawMenu(SceneObject* _menu) { PopTop(_menu); }

void Menu::PushMenu(SceneObject* obj, bool withSound) {
    Slide();
    DrawMenu(obj);
    if (withSound) menuChangeInSound();
}

void Menu::PushMenu(SceneObject* obj, ColorTypeEnum colorType) {
    Slide();
    if (auto* editor = obj ? obj->Get<tess::ColorMenu>() : nullptr) {
        editor->colorType = colorType;
    } else {
        Log::Error("Menu: the panel has no colour editor");
    }
    DrawMenu(obj);
    menuChangeInSound();
}

void Menu::PopMenu(SceneObject* _menu) {
    Slide();
    if (PopTop(_menu)) menuChangeOutSound();
}

// Serves both to open and to close the notice: false hides it and stops its animation. The text is
// written either way.
void Menu::Creating(bool isCreat, const std::string& txt) {
    if (!creatingField) {
        Log::Error("Menu: no creating panel");
        return;
    }
    creatingField->SetActive(isCreat);
    if (Animation* a = creatingField->Get<Animation>()) {
        if (isCreat) a->Play();
        else a->Stop();
    }
    if (Text* t = Lookup<Text>(creatingField, "CreatingImg/CreatingTxt", "Menu")) t->text = txt;
}

void Menu::Win() {
    PushMenu(WinMenu, false);
    // Brings back the info line, which fades out by itself after a game starts.
    ShowGameInfo(true);
}

void Menu::ShowGameInfo(bool shown) {
    if (dataText && dataText->dataTxt) Tween::Fade(dataText->dataTxt, shown ? 1 : 0, GameDataText::FadeTime);
}

// Like the sound methods below, silent when OnCreate found no effect manager.
void Menu::ButtonSound() {
    if (sound) sound->PlaySound(sound->menuBtnClip);
}
void Menu::menuChangeInSound() {
    if (sound) sound->PlaySound(sound->menuChangeInClip);
}
void Menu::menuChangeOutSound() {
    if (sound) sound->PlaySound(sound->menuChangeOutClip);
}
void Menu::TagAllSound() {
    Log::Debug("叮");
    if (sound) sound->PlaySound(sound->tagAllClip);
}
void Menu::SelectNumSound() {
    if (sound) sound->PlaySound(sound->selectClip);
}
void Menu::SendNumSound() {
    if (sound) sound->PlaySound(sound->numClip);
}

}  // namespace tess
