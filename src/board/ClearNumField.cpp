/*
 * Scales the parent as the finger moves over the clear field and tells the picker `lp` what
 * lifting would do: entering sets 0, which clears the cell, and leaving sets -1, which withdraws
 * that choice.
 */
#include "board/ClearNumField.h"

#include "board/LPGrid.h"
#include "platform/Tween.h"

namespace tess {

namespace {
constexpr float kAnimTime = 0.2f;
}

void ClearNumField::OnShown() {
    if (SceneObject* p = Object()->Parent()) Tween::Scale(p, 0.95f, kAnimTime);
}

void ClearNumField::OnHidden() {
    // Both hover tweens are stopped first so neither competes with the return to full size.
    Tween::Stop("InClear");
    Tween::Stop("ExitClear");
    if (SceneObject* p = Object()->Parent()) Tween::Scale(p, 1.0f, kAnimTime);
}

void ClearNumField::OnPointerEnter(const PointerEvent&) {
    if (lp) lp->SetNum(0);
    if (SceneObject* p = Object()->Parent()) Tween::Scale(p, 0.9f, kAnimTime).SetId("InClear");
}

void ClearNumField::OnPointerExit(const PointerEvent&) {
    if (lp) lp->SetNum(-1);
    if (SceneObject* p = Object()->Parent()) Tween::Scale(p, 0.95f, kAnimTime).SetId("ExitClear");
}

}  // namespace tess
