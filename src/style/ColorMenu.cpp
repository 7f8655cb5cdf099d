/*
 * Edits one colour role as hue, saturation and value fractions. Showing the menu looks up its
 * widgets, loads the role's stored colour into the fields and sliders, and only then subscribes
 * the handlers. After that a slider move goes through its handler to the field and label, then
 * through SendColor to the style manager. The random button takes the same path by moving the
 * sliders. Storage is written from the fields when the back button is pressed.
 */
#include "style/ColorMenu.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

#include "state/SaveLoad.h"
#include "state/MenuStack.h"
#include "platform/Log.h"
#include "platform/Lookup.h"
#include "platform/Random.h"
#include "platform/Widgets.h"
#include "style/Contrast.h"
#include "state/StyleColors.h"
#include "style/StyleManager.h"

namespace tess {

namespace {

constexpr std::string_view kCaller = "ColorMenu";

std::string F2(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
    return buf;
}

std::string G(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
    return buf;
}

// A slider position to a fraction: the whole part, in hundredths.
float FromSlider(float value) { return std::trunc(value) / 100.0f; }

}  // namespace

void ColorMenu::SetHValue(float value) {
    hValue = value;
    if (HTxt) HTxt->text = F2(value);
}

void ColorMenu::SetSValue(float value) {
    sValue = value;
    if (STxt) STxt->text = F2(value);
}

void ColorMenu::SetVValue(float value) {
    vValue = value;
    if (VTxt) VTxt->text = F2(value);
}

void ColorMenu::OnShown() {
    SceneObject* self = Object();
    menu = LookupAbove<MenuStack>(self, kCaller);
    styleManager = Lookup<StyleManager>("StyleMaster", kCaller);
    backBtn = Lookup<Button>(self, "BackBtn", kCaller);
    randomBtn = Lookup<Button>(self, "RandomBtn", kCaller);
    HSlider = Lookup<Slider>(self, "HSlider", kCaller);
    SSlider = Lookup<Slider>(self, "SSlider", kCaller);
    VSlider = Lookup<Slider>(self, "VSlider", kCaller);
    HTxt = Lookup<Text>(self, "HSlider/HText", kCaller);
    STxt = Lookup<Text>(self, "SSlider/SText", kCaller);
    VTxt = Lookup<Text>(self, "VSlider/VText", kCaller);
    LoadColorData();
    // The sliders are set before the handlers are attached: opening recolours nothing.
    AddLisener();
    if (styleManager) styleManager->CancelSelect();
}

// Hiding does not save, so if the menu closes other than through Back, the stored colour stays as
// it was.
void ColorMenu::OnHidden() {
    RemoveLisener();
    menu = nullptr;
    styleManager = nullptr;
    backBtn = randomBtn = nullptr;
    HSlider = SSlider = VSlider = nullptr;
    HTxt = STxt = VTxt = nullptr;
}

// For an unknown role all three parts stay at 1, so the sliders stand at 100 and the labels show
// 1.00.
void ColorMenu::LoadColorData() {
    float h = 1, s = 1, v = 1;
    const std::string_view key = StyleColors::ColorKey(colorType);
    if (key.empty()) {
        Log::Error("ColorMenu: unknown colour role " + std::to_string(static_cast<int>(colorType)));
    } else {
        SaveLoad::LoadColor(key, h, s, v);
    }
    // The fields are set directly because OnShown calls this before the handlers exist, so moving
    // the sliders alone would leave the old values in them.
    SetHValue(h);
    SetSValue(s);
    SetVValue(v);
    Log::Debug("读取的值" + G(h) + " " + G(s) + " " + G(v) + " ");
    if (HSlider) HSlider->SetValue(h * 100);
    if (SSlider) SSlider->SetValue(s * 100);
    if (VSlider) VSlider->SetValue(v * 100);
}

// Writes the fields, not the slider positions. A role without a key stores nothing.
void ColorMenu::SaveColorData() {
    const std::string_view key = StyleColors::ColorKey(colorType);
    if (key.empty()) return;
    SaveLoad::SaveColor(key, hValue, sValue, vValue);
}

// Switches to the custom style first, so the colour is set on that style and not on a built-in one
// in force.
void ColorMenu::SendColor() {
    Log::Debug(G(hValue));
    Log::Debug(G(sValue));
    Log::Debug(G(vValue));
    if (!styleManager) return;
    styleManager->UseCustomStyle();
    styleManager->SetRoleColor(colorType, HSVToRGB(hValue, sValue, vValue));
}

// A position between whole steps is cut, not rounded: 37.8 becomes 0.37.
void ColorMenu::HValueChange(float value) {
    SetHValue(FromSlider(value));
    SendColor();
}

void ColorMenu::SValueChange(float value) {
    SetSValue(FromSlider(value));
    SendColor();
}

void ColorMenu::VValueChange(float value) {
    SetVValue(FromSlider(value));
    SendColor();
}

void ColorMenu::RandomOnclick() {
    if (menu) menu->ButtonSound();
    // Hue, saturation and value, drawn again until this colour leaves the
    // board and the game-info line readable with the other six; then the
    // sliders move, in that order.
    ColorData style = Contrast::Current();
    // best holds the winning draw in slider units, 0 to 100, so it can go to the sliders unscaled.
    std::array<int, 3> best{}, hsv{};
    // Below any real margin, so the first draw is taken even when it reads badly.
    float bestMargin = -1;
    for (int draw = 0; draw < Contrast::MaxDraws && bestMargin < 1; ++draw) {
        for (int& part : hsv) part = Random::Range(0, 101);
        // Role returns a reference into style, so each draw replaces this one colour and leaves
        // the other six as they are on screen.
        Contrast::Role(style, colorType) = HSVToRGB(float(hsv[0]) / 100, float(hsv[1]) / 100, float(hsv[2]) / 100);
        // A digit at 3.6:1 against its minimum of 4.5 gives 0.8, so drawing goes on; the loop ends
        // at 1 or more.
        if (const float margin = Contrast::Margin(style); margin > bestMargin) {
            bestMargin = margin;
            best = hsv;
        }
    }
    if (bestMargin < 1) Log::Info("ColorMenu: no random colour reads well with the others; the best one is taken");
    // The fields and the screen are not touched here: each slider's handler updates them. Until
    // the third slider has moved, the screen mixes new parts with old ones.
    if (HSlider) HSlider->SetValue(static_cast<float>(best[0]));
    if (SSlider) SSlider->SetValue(static_cast<float>(best[1]));
    if (VSlider) VSlider->SetValue(static_cast<float>(best[2]));
}

void ColorMenu::Back() {
    SaveColorData();
    if (menu) menu->PopMenu(Object());
}

void ColorMenu::AddLisener() {
    // Clearing first keeps a repeated call from attaching the handlers twice.
    RemoveLisener();
    subscriptions_.Add(backBtn, [this] { Back(); });
    subscriptions_.Add(randomBtn, [this] { RandomOnclick(); });
    subscriptions_.Add(HSlider, [this](float v) { HValueChange(v); });
    subscriptions_.Add(SSlider, [this](float v) { SValueChange(v); });
    subscriptions_.Add(VSlider, [this](float v) { VValueChange(v); });
}

void ColorMenu::RemoveLisener() {
    subscriptions_.Clear();
}

}  // namespace tess
