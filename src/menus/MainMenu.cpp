/*
 * Runs the main menu's buttons: each press either opens another panel through the menu stack,
 * flips a stored setting, or acts on the game or on a field of this panel. OnShown finds the
 * widgets, paints them from the store and only then subscribes the handlers; OnHidden undoes this
 * and drops the pointers. A setting handler writes the store first, then updates its own glyph or
 * switch, then tells the live object (the pad or an audio source), so the choice is kept even when
 * that object is not found.
 */
#include "menus/MainMenu.h"

#include "board/DoubleNumMenu.h"
#include "game/GameController.h"
#include "state/SaveLoad.h"
#include "menus/GameDataText.h"
#include "menus/Menu.h"
#include "menus/TravelMenus.h"
#include "platform/Audio.h"
#include "platform/Lookup.h"
#include "platform/PreferenceStore.h"
#include "platform/Widgets.h"
#include "sound/AudioManager.h"
#include "sound/SoundEffectManager.h"
#include "state/StyleColors.h"
#include "style/StyleManager.h"
#include "state/UILanguage.h"

namespace tess {

namespace {

constexpr std::string_view kCaller = "MainMenu";

// Passes a missing button on as a missing text, so OnShown can chain the two lookups without a
// test between them.
Text* TextAt(Button* button, const char* path) {
    return button ? Lookup<Text>(button->Object(), path, kCaller) : nullptr;
}

// A stored flag is on exactly when it holds 1.
bool Flag(std::string_view key, int defaultValue) { return PreferenceStore::GetInt(key, defaultValue) == 1; }

// Writes the toggled flag and returns the old state.
bool ToggleFlag(std::string_view key, int defaultValue) {
    // The default decides the first press: with no stored value and a default of 1 the flag counts
    // as on, so 0 is written. It must therefore match the default OnShown uses for the same key. A
    // stored value other than 1 counts as off and becomes 1.
    const bool old = Flag(key, defaultValue);
    PreferenceStore::SetInt(key, old ? 0 : 1);
    return old;
}

void SetGlyph(Text* t, const std::string& glyph) {
    if (t) t->text = glyph;
}

void SetActive(SceneObject* o, bool active) {
    if (o) o->SetActive(active);
}

// The menu's DoubleNumMenu member is the scene object, the template argument is the component on
// it. The result is null while this panel is hidden, because OnHidden clears the menu pointer.
DoubleNumMenu* Pad(Menu* menu) {
    return menu && menu->DoubleNumMenu ? menu->DoubleNumMenu->Get<DoubleNumMenu>() : nullptr;
}

// The style manager collects the objects it recolours before the style menu
// opens, where that step is available.
template <class S> void PrepareStyle(S* s) {
    // The test depends on S, so for a type without Init the call is dropped at compile time. This
    // works only inside a template; in a plain function the missing member would be an error.
    if constexpr (requires { s->Init(); }) s->Init();
}

}  // namespace

Toggle* MainMenu::ToggleOf(Button* button) {
    if (!button) return nullptr;
    auto toggles = button->Object()->GetAllBelow<Toggle>();
    return toggles.empty() ? nullptr : toggles.front();
}

// The side glyph is the Text on the button's first child, so the order of children in the scene
// matters. It is fetched at each use and not kept in a field.
Text* MainMenu::TagSideImg() const {
    if (!changeTagNumBtn || changeTagNumBtn->Object()->ChildCount() == 0) return nullptr;
    return changeTagNumBtn->Object()->ChildAt(0)->Get<Text>();
}

void MainMenu::OnShown() {
    SceneObject* self = Object();
    menu = LookupAbove<Menu>(self, kCaller);
    styleManager = Lookup<StyleManager>("StyleMaster", kCaller);
    backBtn = Lookup<Button>(self, "BackBtn", kCaller);
    newGameBtn = Lookup<Button>(self, "NewGameBtn", kCaller);
    BgmMuteBtn = Lookup<Button>(self, "BgmMuteBtn", kCaller);
    SoundMuteBtn = Lookup<Button>(self, "SoundMuteBtn", kCaller);
    languageBtn = Lookup<Button>(self, "LanguageBtn", kCaller);
    aboutBtn = Lookup<Button>(self, "AboutBtn", kCaller);
    styleBtn = Lookup<Button>(self, "StyleBtn", kCaller);
    restartBtn = Lookup<Button>(self, "RestartBtn", kCaller);
    statisticBtn = Lookup<Button>(self, "StatisticBtn", kCaller);
    yesBtn = Lookup<Button>(self, "YesBtn", kCaller);
    changeTagNumBtn = Lookup<Button>(self, "ChangeNumTagBtn", kCaller);
    hintBtn = Lookup<Button>(self, "HintBtn", kCaller);
    digitFirstBtn = Lookup<Button>(self, "DigitFirstBtn", kCaller);
    digitsLeftBtn = Lookup<Button>(self, "DigitsLeftBtn", kCaller);
    shareBtn = Lookup<Button>(self, "ShareBtn", kCaller);
    BgmMuteImg = TextAt(BgmMuteBtn, "BgmMuteBtnImg");
    SoundMuteImg = TextAt(SoundMuteBtn, "SoundMuteBtnImg");

    // The win menu's caption holds this text's place in the label list.
    if (Text* caption = TextAt(newGameBtn, "Text")) caption->text = UILanguage::GetText(UITextIndex::NewGame);

    // With nothing stored both mutes count as off, so the DisMute glyphs are shown.
    SetGlyph(BgmMuteImg, Flag(SaveLoad::BgmMuteKey, 0) ? BGMOnMuteImg : BGMDisMuteImg);
    SetGlyph(SoundMuteImg, Flag(SaveLoad::SoundMuteKey, 0) ? SoundOnMuteImg : SoundDisMuteImg);
    // The switches are set without notifying, since this only shows what the store already holds.
    if (Toggle* t = ToggleOf(hintBtn)) t->SetIsOnWithoutNotify(Flag(SaveLoad::HintOnKey, 1));
    if (Toggle* t = ToggleOf(digitFirstBtn)) t->SetIsOnWithoutNotify(Flag(SaveLoad::DigitFirstKey, 0));
    if (Toggle* t = ToggleOf(digitsLeftBtn)) t->SetIsOnWithoutNotify(Flag(SaveLoad::DigitsLeftKey, 0));
    SetGlyph(TagSideImg(), Flag(SaveLoad::TagRightKey, 1) ? tagRightImg : tagLeftImg);
    // A paused game is held as it stands: it cannot be restarted under the cover.
    const GameController* game = Lookup<GameController>("Game", kCaller);
    // When no game is found the button stays enabled; only a game that is found and paused
    // disables it.
    if (restartBtn) restartBtn->interactable = !(game && game->Model().Paused());
    AddLisener();
}

// Closes the restart confirmation and both fields so that the next showing starts without them.
// NoRestart comes first, while yesBtn still points at the button; after the pointers are cleared
// it would have to look the button up again.
void MainMenu::OnHidden() {
    NoRestart();
    SetActive(statisticField, false);
    SetActive(aboutField, false);
    RemoveLisener();
    menu = nullptr;
    styleManager = nullptr;
    backBtn = newGameBtn = BgmMuteBtn = SoundMuteBtn = languageBtn = aboutBtn = nullptr;
    styleBtn = restartBtn = statisticBtn = yesBtn = changeTagNumBtn = hintBtn = nullptr;
    digitFirstBtn = digitsLeftBtn = shareBtn = nullptr;
    BgmMuteImg = SoundMuteImg = nullptr;
}

// Call this after the lookups: the table copies the button pointers as they are now, so a button
// found later gets no handler.
void MainMenu::AddLisener() {
    const std::pair<Button*, void (MainMenu::*)()> table[] = {
        {backBtn, &MainMenu::Back},           {newGameBtn, &MainMenu::NewGame},
        {BgmMuteBtn, &MainMenu::BgmMute},     {SoundMuteBtn, &MainMenu::SoundMute},
        {aboutBtn, &MainMenu::About},         {styleBtn, &MainMenu::Style},
        {restartBtn, &MainMenu::Restart},     {languageBtn, &MainMenu::Language},
        {statisticBtn, &MainMenu::Statistic}, {yesBtn, &MainMenu::YesRestart},
        {changeTagNumBtn, &MainMenu::ChangeTagNum}, {hintBtn, &MainMenu::HintOnClick},
        {digitFirstBtn, &MainMenu::DigitFirstOnClick}, {digitsLeftBtn, &MainMenu::DigitsLeftOnClick},
        {shareBtn, &MainMenu::Share},
    };
    // Clearing first keeps a second call from leaving two subscriptions on one button, which would
    // run a toggle twice and so undo it.
    RemoveLisener();
    // The handler is copied into the lambda because the table is local and is gone when a press
    // arrives.
    for (auto [button, handler] : table)
        subscriptions_.Add(button, [this, h = handler] { (this->*h)(); });
}

void MainMenu::RemoveLisener() {
    subscriptions_.Clear();
}

void MainMenu::Back() {
    if (!menu) return;
    if (menu->dataText) menu->dataText->DisDraw();
    menu->PopMenu(Object());
}

void MainMenu::NewGame() {
    if (menu) menu->PushMenu(menu->NewGameMenu, true);
}

void MainMenu::Share() {
    if (menu) menu->PushMenu(Lookup(ShareMenu::kPath, kCaller), true);
}

void MainMenu::Style() {
    if (!menu) return;
    // The preparation has to come before the push, while the style menu is still closed. Without a
    // style manager the menu opens all the same.
    if (styleManager) PrepareStyle(styleManager);
    menu->PushMenu(menu->StyleMenu, true);
}

void MainMenu::Language() {
    if (menu) menu->PushMenu(menu->LanguageMenu, true);
}

void MainMenu::BgmMute() {
    const bool old = ToggleFlag(SaveLoad::BgmMuteKey, 0);
    SetGlyph(BgmMuteImg, old ? BGMDisMuteImg : BGMOnMuteImg);
    AudioManager* music = Lookup<AudioManager>("AudioMaster", kCaller);
    // The audio source gets the new state, the opposite of old: if the music was muted, old is
    // true and SetMute(false) brings it back.
    if (music && music->audioSource) music->audioSource->SetMute(!old);
}

void MainMenu::SoundMute() {
    const bool old = ToggleFlag(SaveLoad::SoundMuteKey, 0);
    SetGlyph(SoundMuteImg, old ? SoundDisMuteImg : SoundOnMuteImg);
    SoundEffectManager* fx = Lookup<SoundEffectManager>("SoundEffectManager", kCaller);
    if (fx && fx->audioSource) fx->audioSource->SetMute(!old);
}

void MainMenu::Restart() {
    if (menu) menu->ButtonSound();
    // The first press only reveals the Yes button; the game is untouched until YesRestart.
    if (yesBtn) yesBtn->Object()->SetActive(true);
}

void MainMenu::YesRestart() {
    if (menu) menu->ButtonSound();
    if (GameController* game = Lookup<GameController>("Game", kCaller)) game->RestartGame();
    NoRestart();
    if (menu) menu->PushAnim();
}

// The lookup serves calls made while yesBtn is null, which is the case before OnShown and after
// OnHidden.
void MainMenu::NoRestart() {
    if (yesBtn) yesBtn->Object()->SetActive(false);
    else if (Button* b = Lookup<Button>(Object(), "YesBtn", kCaller)) b->Object()->SetActive(false);
}

// This field and the about field exclude each other: each handler closes the other one before
// flipping its own, so a second press on the same button closes it again.
void MainMenu::Statistic() {
    if (menu) menu->ButtonSound();
    SetActive(aboutField, false);
    if (statisticField) statisticField->SetActive(!statisticField->ActiveSelf());
}

void MainMenu::About() {
    if (menu) menu->ButtonSound();
    SetActive(statisticField, false);
    if (!aboutField) return;
    aboutField->SetActive(!aboutField->ActiveSelf());
    // The colours are read at each press, so the field follows the values StyleColors holds at
    // that moment.
    if (Image* image = aboutField->Get<Image>()) image->color = StyleColors::ZoneColor;
    for (Text* t : aboutField->GetAllBelow<Text>()) t->color = StyleColors::DefaultNumColor;
}

void MainMenu::ChangeTagNum() {
    if (menu) menu->ButtonSound();
    const bool old = ToggleFlag(SaveLoad::TagRightKey, 1);
    SetGlyph(TagSideImg(), old ? tagLeftImg : tagRightImg);
    // The pad gets the new side: if old was true (right), the glyph becomes the left one and false
    // is passed.
    ChangeTagRight(!old);
}

void MainMenu::HintOnClick() {
    if (menu) menu->ButtonSound();
    // Hints default to on, so the first press with nothing stored gives false and writes 0.
    const bool on = !Flag(SaveLoad::HintOnKey, 1);
    PreferenceStore::SetInt(SaveLoad::HintOnKey, on ? 1 : 0);
    if (Toggle* t = ToggleOf(hintBtn)) t->SetIsOnWithoutNotify(on);
    if (DoubleNumMenu* pad = Pad(menu)) pad->SetHint(on);
}

void MainMenu::DigitFirstOnClick() {
    if (menu) menu->ButtonSound();
    // ToggleFlag returns the state before the press, so its opposite is the new one. With nothing
    // stored the first press switches this on.
    const bool on = !ToggleFlag(SaveLoad::DigitFirstKey, 0);
    if (Toggle* t = ToggleOf(digitFirstBtn)) t->SetIsOnWithoutNotify(on);
    if (DoubleNumMenu* pad = Pad(menu)) pad->SetDigitFirst(on);
}

void MainMenu::DigitsLeftOnClick() {
    if (menu) menu->ButtonSound();
    const bool on = !ToggleFlag(SaveLoad::DigitsLeftKey, 0);
    if (Toggle* t = ToggleOf(digitsLeftBtn)) t->SetIsOnWithoutNotify(on);
    if (DoubleNumMenu* pad = Pad(menu)) pad->SetDigitsLeft(on);
}

// Moves the group on the pad without touching the store or the glyph; ChangeTagNum has done both
// before it calls this.
void MainMenu::ChangeTagRight(bool isTagRight) {
    if (DoubleNumMenu* pad = Pad(menu)) pad->ChangeTagRight(isTagRight);
}

}  // namespace tess
