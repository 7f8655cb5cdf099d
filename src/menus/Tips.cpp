/*
 * Scales the object up after 3 seconds and down after 10, then deactivates it at 11, when the
 * half-second shrink is over. OnFrame meanwhile hides just the child card, so the tweens and the
 * delayed exit on the object itself keep running.
 */
#include "menus/Tips.h"

#include "menus/Menu.h"

#include "platform/Lookup.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"

namespace tess {

namespace {
constexpr float kInDelay = 3.0f, kOutDelay = 10.0f, kExitDelay = 11.0f, kScaleTime = 0.5f;
}

void Tips::OnShown() {
    Object()->scale = {0, 0};
    if (!menu_) menu_ = Lookup<Menu>("Game/SudokuPanel/NewMenu", "Tips");
    if (!card_) card_ = Lookup(Object(), "Card", "Tips");
    DrawTips();
    OnFrame(0);
}

void Tips::OnFrame(float) {
    SceneObject* card = card_;
    if (!card) return;
    const bool covering = menu_ && menu_->Top() && menu_->Top() != menu_->DoubleNumMenu;
    // Equal means the card is in the wrong state, so SetActive is called on a change alone.
    if (card->ActiveSelf() == covering) card->SetActive(!covering);
}

void Tips::DrawTips() {
    if (Animation* a = Get<Animation>()) a->Play();
    Tween::Scale(Object(), 1.0f, kScaleTime).SetEase(Ease::OutBack).SetDelay(kInDelay);
    Tween::Scale(Object(), 0.0f, kScaleTime).SetDelay(kOutDelay);
    Invoke("ExitTips", kExitDelay, [this] { ExitTips(); });
}

void Tips::ExitTips() {
    if (Animation* a = Get<Animation>()) a->Stop();
    Object()->SetActive(false);
}

}  // namespace tess
