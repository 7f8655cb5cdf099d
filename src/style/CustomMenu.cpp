/*
 * Routes each role button to the colour editor with its role, and can redraw all seven colours at
 * once. Handlers are attached after the buttons are looked up in OnShown and dropped in OnHidden.
 * The random button searches for a readable set without touching the screen, then applies and
 * stores the winner role by role, so its result does not wait for Back.
 */
#include "style/CustomMenu.h"

#include <array>
#include <functional>

#include "platform/Log.h"
#include "platform/Lookup.h"
#include "platform/Random.h"
#include "platform/Widgets.h"
#include "state/MenuStack.h"
#include "state/SaveLoad.h"
#include "state/StyleColors.h"
#include "style/Contrast.h"
#include "style/StyleManager.h"

namespace tess {

namespace {

// A whole percentage 0..100 as a fraction.
float DrawPercent() { return static_cast<float>(Random::Range(0, 101)) / 100.0f; }

}  // namespace

void CustomMenu::OnShown() {
    SceneObject* self = Object();
    menu = LookupAbove<MenuStack>(self, "CustomMenu");
    styleManager = Lookup<StyleManager>("StyleMaster", "CustomMenu");
    backBtn = Lookup<Button>(self, "BackBtn", "CustomMenu");
    defaultNumColorBtn = Lookup<Button>(self, "DefaultNumColorBtn", "CustomMenu");
    numColorBtn = Lookup<Button>(self, "NumColorBtn", "CustomMenu");
    panelColorBtn = Lookup<Button>(self, "PanelColorBtn", "CustomMenu");
    highLightBtn = Lookup<Button>(self, "HighLightColorBtn", "CustomMenu");
    zoneColorBtn = Lookup<Button>(self, "ZoneColorBtn", "CustomMenu");
    menuColorBtn = Lookup<Button>(self, "MenuColorBtn", "CustomMenu");
    UITextBtn = Lookup<Button>(self, "UITextColorBtn", "CustomMenu");
    randomAllBtn = Lookup<Button>(self, "RandomAllBtn", "CustomMenu");
    AddListener();
}

void CustomMenu::OnHidden() {
    RemoveListener();
    menu = nullptr;
    styleManager = nullptr;
    backBtn = panelColorBtn = numColorBtn = zoneColorBtn = defaultNumColorBtn = nullptr;
    menuColorBtn = highLightBtn = UITextBtn = randomAllBtn = nullptr;
}

void CustomMenu::AddListener() {
    // Makes a second call replace the handlers instead of doubling them.
    RemoveListener();
    auto add = [this](Button* b, std::function<void()> fn) { subscriptions_.Add(b, std::move(fn)); };
    add(backBtn, [this] { Back(); });
    // Pairs each button with the role it edits; a new role needs an entry here and in the order
    // list of RandomAllColor.
    const std::array<std::pair<Button*, ColorTypeEnum>, 7> roles{{
        {defaultNumColorBtn, ColorTypeEnum::DefaultNumColor},
        {numColorBtn, ColorTypeEnum::NumColor},
        {panelColorBtn, ColorTypeEnum::PanelColor},
        {highLightBtn, ColorTypeEnum::HighLightColor},
        {zoneColorBtn, ColorTypeEnum::ZoneColor},
        {menuColorBtn, ColorTypeEnum::MenuColor},
        {UITextBtn, ColorTypeEnum::UITextColor},
    }};
    // The role is copied into the handler because the loop variable is gone by the time the button
    // is pressed.
    for (auto [button, role] : roles) add(button, [this, r = role] { ColorBtnOnclick(r); });
    add(randomAllBtn, [this] { RandomAllColor(); });
}

void CustomMenu::RemoveListener() {
    subscriptions_.Clear();
}

void CustomMenu::Back() {
    if (menu) menu->PopMenu(Object());
}

// The role travels with the push, so one editor menu serves all seven buttons.
void CustomMenu::ColorBtnOnclick(ColorTypeEnum type) {
    if (menu) menu->PushMenu(menu->ColorMenu, type);
}

void CustomMenu::RandomAllColor() {
    if (menu) menu->ButtonSound();
    // The custom style is put in force before any role is set, so the new colours land on it.
    if (styleManager) {
        styleManager->UseCustomStyle();
        styleManager->CancelSelect();
    }
    constexpr std::array<ColorTypeEnum, 7> order{
        ColorTypeEnum::DefaultNumColor, ColorTypeEnum::NumColor,  ColorTypeEnum::PanelColor,
        ColorTypeEnum::HighLightColor,  ColorTypeEnum::ZoneColor, ColorTypeEnum::MenuColor,
        ColorTypeEnum::UITextColor,
    };
    // Seven colours, three draws each in the order above, drawn again until
    // the board and the game-info line can be read.
    std::array<std::array<float, 3>, 7> best{}, hsv{};
    // Starts below any real margin, so best is filled by the first draw and never stays at zeros.
    float bestMargin = -1;
    for (int draw = 0; draw < Contrast::MaxDraws && bestMargin < 1; ++draw) {
        // Starts empty on each draw, which works because order names all seven roles and so every
        // colour is filled before Margin reads the style.
        ColorData style;
        for (size_t i = 0; i < order.size(); ++i) {
            // Filled as hue, saturation, value: draws of 37, 80 and 95 give 0.37, 0.80 and 0.95.
            for (float& part : hsv[i]) part = DrawPercent();
            Contrast::Role(style, order[i]) = HSVToRGB(hsv[i][0], hsv[i][1], hsv[i][2]);
        }
        // Only a strictly better draw replaces the kept one. With margins 0.6, 0.9 and 0.7 the
        // second stays, and a fourth of 1.1 replaces it and ends the loop.
        if (const float margin = Contrast::Margin(style); margin > bestMargin) {
            bestMargin = margin;
            best = hsv;
        }
    }
    // Not a reason to stop: the best draw is still applied and stored below.
    if (bestMargin < 1) Log::Error("CustomMenu: no readable random colours were drawn; the best draw is kept");
    for (size_t i = 0; i < order.size(); ++i) {
        const auto& [h, s, v] = best[i];
        if (styleManager) styleManager->SetRoleColor(order[i], HSVToRGB(h, s, v));
        // SetRoleColor stores nothing, so each colour is saved here as the same three parts the
        // editor loads for its sliders. This happens even when there is no style manager to show
        // it.
        SaveLoad::SaveColor(StyleColors::ColorKey(order[i]), h, s, v);
    }
}

}  // namespace tess
