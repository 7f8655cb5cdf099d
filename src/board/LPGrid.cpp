/*
 * Opens the picker, follows the finger's choice and delivers it on closing. InitData starts the
 * opening tweens, SetNum records what lies under the finger, and SetDestroy sends that choice to
 * the cell before resetting the state. A choice counts once the finger has moved and the scale
 * tween has completed.
 */
#include "board/LPGrid.h"

#include <string>

#include "board/NumButton.h"
#include "platform/Widgets.h"
#include "sound/SoundEffectManager.h"
#include "state/StyleColors.h"

namespace tess {

void LPGrid::OnCreate() {
    if (StyleColors::index != 0 && base) base->color = StyleColors::NumColor;
}

void LPGrid::InitData() {
    fingerStill = true;
    if (sound) sound->PlaySound(sound->lpInClip);
    Object()->scale = {0, 0};
    // Closing tweens from an earlier use would go on shrinking or moving the picker while it
    // opens.
    Tween::Stop("LPGridScaleOut");
    Tween::Stop("LPGridMoveOut");
    Tween::Scale(Object(), 1.0f, scaleTime).SetEase(scaleEase).SetId("LPGridScaleIn").OnComplete([this] {
        canSendNum = true;
    });
    if (isEdge) Tween::Move(Object(), targetPos, scaleTime).SetEase(scaleEase).SetId("LPGridMoveIn");
}

void LPGrid::SetNum(int num) {
    number = num;
    // The number is stored before this return, so FingerMoved can replay it with light, text and
    // sound.
    if (fingerStill) return;
    Light(num);
    if (num >= 1 && num <= 9) {
        if (selectText) selectText->text = std::to_string(num);
        if (canSendNum && sound) sound->PlaySound(sound->lpSelectClip);
    } else if (num == 0) {
        if (selectText) selectText->text = "×";
    } else {
        if (selectText) selectText->text = "";
    }
}

void LPGrid::FingerMoved() {
    if (!fingerStill) return;
    fingerStill = false;
    SetNum(number);
}

void LPGrid::SendNum() {
    if (fingerStill || !canSendNum || number < 0 || !numBtn) return;
    const bool ok = numBtn->SetNum(number);
    if (!sound) return;
    // Clearing has one sound whatever the cell answers; a digit's sound depends on whether it was
    // accepted.
    if (number == 0) sound->PlaySound(sound->menuBtnClip);
    else sound->PlaySound(ok ? sound->numClip : sound->errorClip);
}

void LPGrid::SetDestroy() {
    // Sending comes first because it reads canSendNum, fingerStill, number and numBtn, which are
    // all reset below.
    SendNum();
    canSendNum = false;
    fingerStill = false;
    Light(-1);
    numBtn = nullptr;
    number = -1;
    Tween::Stop("LPGridScaleIn");
    if (isEdge) {
        Tween::Stop("LPGridMoveIn");
        Tween::Move(Object(), startPos, scaleTime).SetId("LPGridMoveOut");
    }
    Tween::Scale(Object(), 0.0f, scaleTime).SetId("LPGridScaleOut");
}

void LPGrid::OnPointerExit(const PointerEvent&) { SetNum(-1); }

void LPGrid::Light(int num) {
    SceneObject* next = num >= 1 && num <= 9 ? Object()->Child(std::to_string(num)) : nullptr;
    // Staying on the same digit changes nothing; otherwise the old digit returns to normal size
    // before the new one grows.
    if (next == lit_) return;
    if (lit_) lit_->scale = {1, 1};
    lit_ = next;
    if (lit_) lit_->scale = {LitScale, LitScale};
}

}  // namespace tess
