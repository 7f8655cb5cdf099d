#include "style/CustomMenu.h"

#include <array>
#include <functional>

#include "state/SaveLoad.h"
#include "state/MenuStack.h"
#include "platform/Random.h"
#include "platform/Widgets.h"
#include "state/StyleColors.h"
#include "style/StyleManager.h"

namespace tess {

namespace {

Button* ButtonAt(SceneObject* self, const char* path) {
    SceneObject* o = self->Child(path);
    return o ? o->Get<Button>() : nullptr;
}

// A whole percentage 0..100 as a fraction.
float DrawPercent() { return static_cast<float>(Random::Range(0, 101)) / 100.0f; }

}  // namespace

void CustomMenu::OnShown() {
    SceneObject* self = Object();
    menu = self->FindAbove<MenuStack>();
    SceneObject* styleObj = Find("StyleMaster");
    styleManager = styleObj ? styleObj->Get<StyleManager>() : nullptr;
    backBtn = ButtonAt(self, "BackBtn");
    defaultNumColorBtn = ButtonAt(self, "DefaultNumColorBtn");
    numColorBtn = ButtonAt(self, "NumColorBtn");
    panelColorBtn = ButtonAt(self, "PanelColorBtn");
    highLightBtn = ButtonAt(self, "HighLightColorBtn");
    zoneColorBtn = ButtonAt(self, "ZoneColorBtn");
    menuColorBtn = ButtonAt(self, "MenuColorBtn");
    UITextBtn = ButtonAt(self, "UITextColorBtn");
    randomAllBtn = ButtonAt(self, "RandomAllBtn");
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
    RemoveListener();
    auto add = [this](Button* b, std::function<void()> fn) { subscriptions_.Add(b, std::move(fn)); };
    add(backBtn, [this] { Back(); });
    const std::array<std::pair<Button*, ColorTypeEnum>, 7> roles{{
        {defaultNumColorBtn, ColorTypeEnum::DefaultNumColor},
        {numColorBtn, ColorTypeEnum::NumColor},
        {panelColorBtn, ColorTypeEnum::PanelColor},
        {highLightBtn, ColorTypeEnum::HighLightColor},
        {zoneColorBtn, ColorTypeEnum::ZoneColor},
        {menuColorBtn, ColorTypeEnum::MenuColor},
        {UITextBtn, ColorTypeEnum::UITextColor},
    }};
    for (auto [button, role] : roles) add(button, [this, r = role] { ColorBtnOnclick(r); });
    add(randomAllBtn, [this] { RandomAllColor(); });
}

void CustomMenu::RemoveListener() {
    subscriptions_.Clear();
}

void CustomMenu::Back() {
    if (menu) menu->PopMenu(Object());
}

void CustomMenu::ColorBtnOnclick(ColorTypeEnum type) {
    if (menu) menu->PushMenu(menu->ColorMenu, type);
}

void CustomMenu::RandomAllColor() {
    if (menu) menu->ButtonSound();
    if (styleManager) styleManager->CancelSelect();
    constexpr std::array<ColorTypeEnum, 7> order{
        ColorTypeEnum::DefaultNumColor, ColorTypeEnum::NumColor,  ColorTypeEnum::PanelColor,
        ColorTypeEnum::HighLightColor,  ColorTypeEnum::ZoneColor, ColorTypeEnum::MenuColor,
        ColorTypeEnum::UITextColor,
    };
    for (ColorTypeEnum role : order) {
        const float h = DrawPercent();
        const float s = DrawPercent();
        const float v = DrawPercent();
        if (styleManager) styleManager->SetRoleColor(role, HSVToRGB(h, s, v));
        SaveLoad::SaveColor(StyleColors::ColorKey(role), h, s, v);
    }
}

}  // namespace tess
