/*
 * Runs the style menu's buttons and keeps their pictures in step with the stored options. Showing
 * the menu looks up the scene objects, draws the shadow, grid and digit-size buttons from
 * PreferenceStore, and subscribes the handlers; hiding it undoes both. An option click works out
 * the new value from the store, not from the screen, then writes it, updates its own button and
 * passes the change to StyleManager. Every looked-up pointer is tested before use, so a click
 * still stores its option when StyleManager is absent.
 */
#include "style/StyleMenu.h"

#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "state/SaveLoad.h"
#include "state/MenuStack.h"
#include "platform/Lookup.h"
#include "platform/PreferenceStore.h"
#include "platform/Widgets.h"
#include "style/StyleManager.h"

namespace tess {

namespace {


// A key with nothing stored counts as on, and a stored value other than 1 counts as off.
bool IsOn(std::string_view key) { return PreferenceStore::GetInt(key, 1) == 1; }

// Gives nullptr for a missing button as well as for one without children, so callers need a single
// test.
SceneObject* FirstChild(Button* b) {
    if (!b || b->Object()->ChildCount() == 0) return nullptr;
    return b->Object()->ChildAt(0);
}

}  // namespace

// The lookups come first because the icon helpers and AddLisener read the fields they fill.
void StyleMenu::OnShown() {
    SceneObject* self = Object();
    menu = LookupAbove<MenuStack>(self, "StyleMenu");
    styleManager = Lookup<StyleManager>("StyleMaster", "StyleMenu");
    backBtn = Lookup<Button>(self, "BackBtn", "StyleMenu");
    customBtn = Lookup<Button>(self, "CustomBtn", "StyleMenu");
    lastBtn = Lookup<Button>(self, "StyleInfo/LastBtn", "StyleMenu");
    nextBtn = Lookup<Button>(self, "StyleInfo/NextBtn", "StyleMenu");
    shadowBtn = Lookup<Button>(self, "ShadowBtn", "StyleMenu");
    gridBtn = Lookup<Button>(self, "GridBtn", "StyleMenu");
    fontSizeBtn = Lookup<Button>(self, "FontSizeBtn", "StyleMenu");
    styleInfoTxt = Lookup<Text>(self, "StyleInfo/StyleInfoTxt", "StyleMenu");

    SetShadowEffect(IsOn(SaveLoad::ShadowKey));
    SetGridIcon(IsOn(SaveLoad::GriddingKey));
    if (styleInfoTxt && styleManager) styleInfoTxt->text = styleManager->ColorDataInfo();
    AddLisener();
    // Level 3 is shown a little smaller here than right after the click that reached it.
    switch (PreferenceStore::GetInt(SaveLoad::FontSizeLevelKey, 2)) {
        // A stored level other than 1 or 3 is drawn at the normal scale, as level 2 is.
        case 1: SetFontIconScale(0.75f); break;
        case 3: SetFontIconScale(1.25f); break;
        default: SetFontIconScale(1.0f); break;
    }
}

void StyleMenu::OnHidden() {
    // The handlers capture this and use the pointers cleared below, so they are unsubscribed
    // first.
    RemoveLisener();
    menu = nullptr;
    styleManager = nullptr;
    backBtn = customBtn = lastBtn = nextBtn = shadowBtn = gridBtn = fontSizeBtn = nullptr;
    styleInfoTxt = nullptr;
}

void StyleMenu::AddLisener() {
    const std::pair<Button*, void (StyleMenu::*)()> table[] = {
        {backBtn, &StyleMenu::Back},           {customBtn, &StyleMenu::Custom},
        {lastBtn, &StyleMenu::LastStyle},      {nextBtn, &StyleMenu::NextStyle},
        {shadowBtn, &StyleMenu::SetShadow},    {gridBtn, &StyleMenu::SetGrid},
        {fontSizeBtn, &StyleMenu::FontSizeClick},
    };
    // Clearing first keeps a repeated call from subscribing a handler twice, which would make one
    // click toggle an option on and off again.
    RemoveLisener();
    for (auto [button, handler] : table)
        subscriptions_.Add(button, [this, h = handler] { (this->*h)(); });
}

void StyleMenu::RemoveLisener() {
    subscriptions_.Clear();
}

// ---- helpers ------------------------------------------------------------------

void StyleMenu::SetShadowEffect(bool on) const {
    if (!shadowBtn) return;
    // The effect sits on the button or on one of its children.
    auto shadows = shadowBtn->Object()->GetAllBelow<Shadow>();
    // Only the first Shadow found is switched; further ones keep their state.
    if (!shadows.empty()) shadows.front()->SetEnabled(on);
}

void StyleMenu::SetGridIcon(bool gridOn) const {
    SceneObject* icon = FirstChild(gridBtn);
    if (Text* t = icon ? icon->Get<Text>() : nullptr) t->text = gridOn ? gridOnImg : pointOnImg;
}

void StyleMenu::SetFontIconScale(float s) const {
    if (SceneObject* icon = FirstChild(fontSizeBtn)) icon->scale = {s, s};
}

// ---- handlers -----------------------------------------------------------------

void StyleMenu::Back() {
    // OnHidden clears styleManager, so it is used before the menu is popped.
    if (styleManager) styleManager->DisInit();
    if (menu) menu->PopMenu(Object());
}

// The custom colours open over the style in force: a colour changed there
// makes the custom style current, opening and going back change nothing.
void StyleMenu::Custom() {
    // Static, so it runs even when no manager was found.
    StyleManager::InitCustomColor();
    if (styleManager) styleManager->CancelSelect();
    if (menu) menu->PushMenu(menu->CustomMenu, true);
}

void StyleMenu::LastStyle() {
    if (menu) menu->ButtonSound();
    if (!styleManager) return;
    const std::string info = styleManager->ChangeLastStyle();
    if (styleInfoTxt) styleInfoTxt->text = info;
    if (menu) menu->PushAnim();
}

void StyleMenu::NextStyle() {
    if (menu) menu->ButtonSound();
    if (!styleManager) return;
    const std::string info = styleManager->ChangeNextStyle();
    if (styleInfoTxt) styleInfoTxt->text = info;
    if (menu) menu->PushAnim();
}

void StyleMenu::SetShadow() {
    if (menu) menu->ButtonSound();
    // With nothing stored the option reads as on, so the first click stores 0.
    const bool on = !IsOn(SaveLoad::ShadowKey);
    PreferenceStore::SetInt(SaveLoad::ShadowKey, on ? 1 : 0);
    SetShadowEffect(on);
    if (styleManager) {
        if (styleManager->gridShadow) styleManager->gridShadow->SetActive(on);
        if (styleManager->menuShadow) styleManager->menuShadow->SetActive(on);
    }
}

void StyleMenu::SetGrid() {
    if (menu) menu->ButtonSound();
    // Read before the write below, since both the icon and the GridOff or GridOn choice depend on
    // the old value.
    const bool wasOn = IsOn(SaveLoad::GriddingKey);
    PreferenceStore::SetInt(SaveLoad::GriddingKey, wasOn ? 0 : 1);
    SetGridIcon(!wasOn);
    if (!styleManager) return;
    if (wasOn) {
        styleManager->GridOff();
    } else {
        styleManager->GridOn();
    }
}

void StyleMenu::FontSizeClick() {
    if (menu) menu->ButtonSound();
    // Adding in long long keeps a stored INT_MAX from overflowing: it becomes 2147483648 and wraps
    // to 1, just as 3 becomes 4 and then 1.
    long long level = PreferenceStore::GetInt(SaveLoad::FontSizeLevelKey, 2) + 1LL;  // any stored value
    if (level >= 4) level = 1;
    int size = NumButton::fontSize2;
    float scale = 1.0f;
    if (level == 1) {
        size = NumButton::fontSize1;
        scale = 0.75f;
    } else if (level == 3) {
        size = NumButton::fontSize3;
        scale = 1.3f;
    } else {
        // Also catches results below 1: a stored -5 gives -4 and is set to 2.
        level = 2;
    }
    if (styleManager) styleManager->ChangeFontSize(size);
    SetFontIconScale(scale);
    // Level is 1, 2 or 3 here, so the cast loses nothing and an out-of-range stored value is
    // replaced.
    PreferenceStore::SetInt(SaveLoad::FontSizeLevelKey, int(level));
}

}  // namespace tess
