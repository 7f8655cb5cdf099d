/*
 * Turns pointer events, frame ticks and direct calls into widget state, child layout and events. A
 * button's press runs from pointer down to Release, and its frame tick times the long press that
 * replaces the click. Slider input is clamped before listeners hear of it, and the fill and handle
 * are derived from the stored value. Toggles and sliders each have a silent setter that the
 * notifying one builds on. The rest steps a clip through time, computes the canvas scale and
 * subscribes handlers to widgets.
 */
#include "platform/Widgets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"

#include "platform/Time.h"

namespace tess {

// ---- Button -----------------------------------------------------------------

void Button::OnPointerDown(const PointerEvent&) {
    // A second down during a press would save the shrunken scale as the rest scale, and the button
    // would stay small.
    if (!interactable || pressed_) return;
    pressed_ = true;
    held_ = 0;
    longFired_ = false;
    restScale_ = Object()->scale;
    Object()->scale = restScale_ * pressedScale;
}

void Button::OnPointerUp(const PointerEvent&) { Release(); }

void Button::OnHidden() { Release(); }

void Button::Release() {
    if (!pressed_) return;
    pressed_ = false;
    Object()->scale = restScale_;
}

void Button::OnFrame(float dt) {
    // Without a long-press handler no time is counted, so a button held for long still clicks.
    if (!pressed_ || longFired_ || onLongPress.Count() == 0) return;
    held_ += dt;
    if (held_ < LongPressTime) return;
    longFired_ = true;
    if (interactable) onLongPress.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
    // Release leaves the flag set; only the next accepted press clears it.
    if (longFired_) return;  // the long press was this press's action
    Click();
}

void Button::Click() {
    if (interactable) onClick.Invoke();
}

// ---- Slider -----------------------------------------------------------------

void Slider::SetValue(float v) {
    const float old = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping: with a range of 0 to 100 and the value at 100, setting 150 fires
    // nothing.
    if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // The bounds are sorted because std::clamp needs lo <= hi; NaN and infinities become the lower
    // bound.
    value_ = std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
    Layout();
}

float Slider::Normalized() const {
    // Works for a reversed range too: min 100, max 0 and value 25 give -75 / -100 = 0.75.
    return maxValue == minValue ? 0.0f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Layout() {
    SceneObject* o = Object();
    if (!o) return;
    const float track = std::max(0.0f, o->EffectiveSize().x - 2 * inset);
    const float t = Normalized();
    if (SceneObject* fill = o->Child("Fill")) {
        // Width 400, inset 20 and t 0.5 give a track of 360: the fill is 180 wide with x at 110,
        // the handle's x is 200.
        fill->anchor.x = -0.5f;
        fill->size.x = track * t;
        fill->position.x = inset + track * t * 0.5f;
    }
    if (SceneObject* handle = o->Child("Handle")) {
        handle->anchor.x = -0.5f;
        handle->position.x = inset + track * t;
    }
}

void Slider::OnPointerDown(const PointerEvent& e) { SetFromPointer(e.position); }
void Slider::OnPointerDrag(const PointerEvent& e) { SetFromPointer(e.position); }
void Slider::OnFrame(float) { Layout(); }

void Slider::SetFromPointer(Vec2 world) {
    const Rect r = Object()->WorldRect();
    const float local = Object()->EffectiveSize().x;
    // The inset is in canvas units but the pointer is in world units, so it is scaled by world
    // width over local width.
    const float in = local > 0 ? inset * r.size.x / local : 0;  // in world units
    const float track = r.size.x - 2 * in;
    if (track <= 0) return;
    const float t = std::clamp((world.x - (r.centre.x - r.size.x * 0.5f) - in) / track, 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

// ---- Toggle -----------------------------------------------------------------

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (Object())
        if (SceneObject* mark = Object()->Child("Checkmark")) mark->SetActive(isOn_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (interactable) SetIsOn(!isOn_);
}

void Toggle::OnShown() { SetIsOnWithoutNotify(isOn_); }

// ---- Animation --------------------------------------------------------------

void Animation::Play() {
    playing_ = true;
    time_ = 0;
    if (clip && Object()) clip(Object(), 0);
}

void Animation::Stop() { playing_ = false; }

void Animation::OnFrame(float dt) {
    if (!playing_ || !clip) return;
    Time::RequestFrame();
    time_ += dt;
    if (loop && length > 0) {
        clip(Object(), std::fmod(time_, length));
        return;
    }
    if (time_ >= length) {
        // Cleared before the last call, so a clip that calls Play from there keeps playing.
        playing_ = false;
        clip(Object(), length);
        return;
    }
    clip(Object(), time_);
}

// ---- CanvasScaler -----------------------------------------------------------

float CanvasScaler::ScaleFactor(float w, float h) const {
    if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    if (fitWhole) return std::min(w / referenceResolution.x, h / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logW = std::log2(w / referenceResolution.x);
    const float logH = std::log2(h / referenceResolution.y);
    // Twice the reference width at the reference height, with match 0.5, gives 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * match);
}

// ---- Subscriptions ----------------------------------------------------------

void Subscriptions::Add(Button* button, std::function<void()> onClick) {
    if (button) Add(button->onClick, std::move(onClick));
}

void Subscriptions::Add(Slider* slider, std::function<void(float)> onValueChanged) {
    if (slider) Add(slider->onValueChanged, std::move(onValueChanged));
}

}  // namespace tess
