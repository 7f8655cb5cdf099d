/*
 * Connects the language buttons to UITextConfig. OnShown looks up the widgets, marks the current
 * language and subscribes the handlers; each language button ends in SetLanguage, which passes the
 * choice to config, refreshes the game-info text and closes the menu through Back. OnHidden drops
 * the subscriptions and the pointers.
 */
#include "text/LanguageMenu.h"

#include <iterator>
#include <string>

#include "menus/GameDataText.h"
#include "state/MenuStack.h"
#include "platform/Log.h"
#include "platform/Lookup.h"
#include "platform/Widgets.h"
#include "text/UITextConfig.h"

namespace tess {

void LanguageMenu::OnShown() {
    SceneObject* self = Object();
    menu = LookupAbove<MenuStack>(self, "LanguageMenu");
    config = Lookup<UITextConfig>("LanguageManager", "LanguageMenu");
    backBtn = Lookup<Button>(self, "BackBtn", "LanguageMenu");
    SCBtn = Lookup<Button>(self, "SCBtn", "LanguageMenu");
    ENBtn = Lookup<Button>(self, "ENBtn", "LanguageMenu");
    TCBtn = Lookup<Button>(self, "TCBtn", "LanguageMenu");
    JPBtn = Lookup<Button>(self, "JPBtn", "LanguageMenu");
    KRBtn = Lookup<Button>(self, "KRBtn", "LanguageMenu");
    SPBtn = Lookup<Button>(self, "SPBtn", "LanguageMenu");
    FRBtn = Lookup<Button>(self, "FRBtn", "LanguageMenu");
    POBtn = Lookup<Button>(self, "POBtn", "LanguageMenu");
    // The language in use carries a check mark.
    const Button* buttons[] = {SCBtn, ENBtn, TCBtn, JPBtn, KRBtn, SPBtn, FRBtn, POBtn};
    // The index is compared with the selected language, so the array has to follow the numbering
    // of UITextLanguage: language 0 marks SCBtn. A button without a Current child is passed over.
    for (int i = 0; i < int(std::size(buttons)); ++i)
        if (SceneObject* mark = buttons[i] ? buttons[i]->Object()->Child("Current") : nullptr)
            mark->SetActive(i == UITextConfig::SelectLanguage());
    AddLisener();
}

void LanguageMenu::OnHidden() {
    RemoveLisener();
    menu = nullptr;
    config = nullptr;
    backBtn = SCBtn = ENBtn = TCBtn = JPBtn = KRBtn = SPBtn = FRBtn = POBtn = nullptr;
}

void LanguageMenu::AddLisener() {
    const std::pair<Button*, void (LanguageMenu::*)()> table[] = {
        {SCBtn, &LanguageMenu::SetSC}, {ENBtn, &LanguageMenu::SetEN}, {TCBtn, &LanguageMenu::SetTC},
        {JPBtn, &LanguageMenu::SetJP}, {KRBtn, &LanguageMenu::SetKR}, {SPBtn, &LanguageMenu::SetSP},
        {FRBtn, &LanguageMenu::SetFR}, {POBtn, &LanguageMenu::SetPO}, {backBtn, &LanguageMenu::Back},
    };
    // A repeated call then still leaves a single subscription per button.
    RemoveLisener();
    for (auto [button, handler] : table)
        subscriptions_.Add(button, [this, h = handler] { (this->*h)(); });
}

void LanguageMenu::RemoveLisener() {
    subscriptions_.Clear();
}

void LanguageMenu::SetLanguage(UITextLanguage language) {
    if (menu) menu->ButtonSound();
    if (config) config->SetSelectLanguage(language);
    else Log::Error("LanguageMenu: no text configuration on LanguageManager");
    // Runs after the language is set, so that the rewritten text can use it. A missing config is
    // only logged; the refresh and Back still follow.
    if (GameDataText* info = Lookup<GameDataText>("GameDataTxt", "LanguageMenu")) info->UpdateText();
    Back();
}

void LanguageMenu::Back() {
    if (menu) menu->PopMenu(Object());
}

}  // namespace tess
