/*
 * Lets the player pick a bank puzzle by level and index, or start a generated one, and hands the
 * choice to the game controller. The selection is three fields, selectLevel, selectIndex and
 * selectMaxIndex: InitData fills them from the game in play, a level step reloads the last two
 * from that level's progress, and an index step moves within them. After each change the label is
 * rewritten and UpdateUI hides the arrows that lead nowhere. Both ways of starting end by showing
 * a waiting text through the menu.
 */
#include "menus/NewGameMenu.h"

#include "game/Bank.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "menus/Menu.h"
#include "menus/TravelMenus.h"
#include "platform/Log.h"
#include "platform/Lookup.h"
#include "platform/PreferenceStore.h"
#include "platform/Widgets.h"
#include "state/SaveLoad.h"
#include "state/UILanguage.h"

namespace tess {

namespace {

constexpr int kUnlockCount = 50;

constexpr std::string_view kCaller = "NewGameMenu";

void Show(Button* b, bool shown) {
    if (b) b->Object()->SetActive(shown);
}

}  // namespace

void NewGameMenu::OnShown() {
    SceneObject* self = Object();
    menu = LookupAbove<Menu>(self, kCaller);
    game = Lookup<GameController>("Game", kCaller);
    generate42Btn = Lookup<Button>(self, "GenerateSelect/Generate42Btn", kCaller);
    generate36Btn = Lookup<Button>(self, "GenerateSelect/Generate36Btn", kCaller);
    generate30Btn = Lookup<Button>(self, "GenerateSelect/Generate30Btn", kCaller);
    generate26Btn = Lookup<Button>(self, "GenerateSelect/Generate26Btn", kCaller);
    backBtn = Lookup<Button>(self, "BackBtn", kCaller);
    generateMask = Lookup(self, "GenerateSelect/GenerateMask", kCaller);
    levelImg = Lookup<Text>(self, "StandardSelect/LevelImg/LevelIndexImg", kCaller);
    indexTxt = Lookup<Text>(self, "StandardSelect/IndexImg/IndexTxt", kCaller);
    lastLevelBtn = Lookup<Button>(self, "StandardSelect/LevelImg/LastLevelBtn", kCaller);
    nextLevelBtn = Lookup<Button>(self, "StandardSelect/LevelImg/NextLevelBtn", kCaller);
    lastIndexBtn = Lookup<Button>(self, "StandardSelect/IndexImg/LastIndexBtn", kCaller);
    nextIndexBtn = Lookup<Button>(self, "StandardSelect/IndexImg/NextIndexBtn", kCaller);
    startBtn = Lookup<Button>(self, "StartStandardBtn", kCaller);

    // The win menu's caption holds this text's place in the label list.
    if (Text* t = startBtn ? Lookup<Text>(startBtn->Object(), "Text", kCaller) : nullptr)
        t->text = UILanguage::GetText(UITextIndex::Start);

    // The widgets must be found by now: AddLisener subscribes to the buttons, InitData writes the
    // labels, and UpdateUI needs the selection InitData has just set.
    AddLisener();
    InitData();
    UpdateUI();
    // The mask is only ever taken away here, never put up; below the threshold it stays as the
    // scene has it. The lock is read from the mask afterwards, so a panel without a mask has its
    // generate buttons enabled.
    if (Check50Games() && generateMask) generateMask->SetActive(false);
    // Under the mask the generate buttons are locked, and say so to a screen reader.
    const bool locked = generateMask && generateMask->ActiveSelf();
    for (Button* b : {generate42Btn, generate36Btn, generate30Btn, generate26Btn})
        if (b) b->interactable = !locked;
}

void NewGameMenu::OnHidden() {
    RemoveLisener();
    // All four arrows are made active again while their pointers are still held; UpdateUI may have
    // hidden some of them.
    for (Button* b : {lastLevelBtn, nextLevelBtn, lastIndexBtn, nextIndexBtn}) Show(b, true);
    menu = nullptr;
    game = nullptr;
    generate42Btn = generate36Btn = generate30Btn = generate26Btn = backBtn = nullptr;
    generateMask = nullptr;
    levelImg = nullptr;
    indexTxt = nullptr;
    lastLevelBtn = nextLevelBtn = lastIndexBtn = nextIndexBtn = startBtn = nullptr;
}

void NewGameMenu::AddLisener() {
    // Dropping the old subscriptions first keeps one press from stepping or starting twice.
    RemoveLisener();
    auto add = [this](Button* b, std::function<void()> fn) { subscriptions_.Add(b, std::move(fn)); };
    add(generate42Btn, [this] { StartGenerate(GenerateLevel::G42); });
    add(generate36Btn, [this] { StartGenerate(GenerateLevel::G36); });
    add(generate30Btn, [this] { StartGenerate(GenerateLevel::G30); });
    add(generate26Btn, [this] { StartGenerate(GenerateLevel::G26); });
    add(backBtn, [this] { Back(); });
    add(lastLevelBtn, [this] { LastLevel(); });
    add(nextLevelBtn, [this] { NextLevel(); });
    add(lastIndexBtn, [this] { LastIndex(); });
    add(nextIndexBtn, [this] { NextIndex(); });
    add(startBtn, [this] { StartStandard(); });
    // This button has no field of its own, and the panel it opens is looked up at the press, not
    // when the handlers are added.
    add(Lookup<Button>(Object(), "TravelBtn", kCaller), [this] {
        if (menu) menu->PushMenu(Lookup(TravelMenu::kPath, kCaller), true);
    });
}

void NewGameMenu::RemoveLisener() {
    subscriptions_.Clear();
}

// The level is used directly as an array index, so selectLevel must be 0 to 4. InitData checks
// this, and LastLevel and NextLevel stop at the ends.
void NewGameMenu::ShowLevel() {
    if (levelImg) levelImg->text = levelSprites[static_cast<size_t>(selectLevel)];
}

void NewGameMenu::InitData() {
    // The game data may hold a level from a damaged store; the menu shows a real one.
    const int level = static_cast<int>(GameData::standardLevel);
    // Values 0 to 4 are taken as they are; a 7 or a -1 becomes Easy.
    selectLevel = level >= 0 && level <= 4 ? GameData::standardLevel : StandardLevel::Easy;
    selectIndex = GameData::currentBankIndex;
    selectMaxIndex = GameData::maxBankIndex;
    ShowLevel();
    SetIndexTxt();
}

// Each pair of arrows is shown first and then hidden as needed, so an arrow hidden at one end
// returns after a step away from it.
void NewGameMenu::UpdateUI() {
    Show(lastLevelBtn, true);
    Show(nextLevelBtn, true);
    if (selectLevel == StandardLevel::Extreme) Show(nextLevelBtn, false);
    else if (selectLevel == StandardLevel::Easy) Show(lastLevelBtn, false);
    Show(lastIndexBtn, true);
    Show(nextIndexBtn, true);
    // These are two separate tests because both can hold: with index 0 and maximum 0 neither index
    // arrow is left.
    if (selectIndex <= 0) Show(lastIndexBtn, false);
    if (selectIndex >= selectMaxIndex) Show(nextIndexBtn, false);
}

void NewGameMenu::LoadData() {
    // The count serves as the highest index, itself included: a count of 3 allows indexes 0 to 3,
    // shown as levels 1 to 4.
    selectMaxIndex = GameData::GetAlreadyPlayGameCountInLevel(selectLevel);
    selectIndex = GameData::GetCurrentIndexInLevel(selectLevel);
}

void NewGameMenu::SetIndexTxt() {
    if (!indexTxt) return;
    // The second number is the length of the level's whole bank, not the highest index the player
    // can choose.
    indexTxt->text = UILanguage::Fill(UILanguage::GetText(UITextIndex::LevelOfCount),
                                      {{"{n}", std::to_string(selectIndex + 1)},
                                       {"{m}", std::to_string(Bank::GetLength(selectLevel))}});
}

void NewGameMenu::LastLevel() {
    // The end is tested before the sound, so a call that cannot move stays silent.
    if (selectLevel == StandardLevel::Easy) return;
    if (menu) menu->ButtonSound();
    selectLevel = static_cast<StandardLevel>(static_cast<int>(selectLevel) - 1);
    ShowLevel();
    // The new level's index and maximum must be loaded before the label and the arrows, which are
    // both worked out from them.
    LoadData();
    SetIndexTxt();
    UpdateUI();
}

void NewGameMenu::NextLevel() {
    if (selectLevel == StandardLevel::Extreme) return;
    if (menu) menu->ButtonSound();
    selectLevel = static_cast<StandardLevel>(static_cast<int>(selectLevel) + 1);
    ShowLevel();
    LoadData();
    SetIndexTxt();
    UpdateUI();
}

void NewGameMenu::LastIndex() {
    if (selectIndex <= 0) return;
    if (menu) menu->ButtonSound();
    --selectIndex;
    SetIndexTxt();
    UpdateUI();
}

void NewGameMenu::NextIndex() {
    // With a maximum of 3, a step from 2 to 3 is allowed and the next call returns here.
    if (selectIndex >= selectMaxIndex) return;
    if (menu) menu->ButtonSound();
    ++selectIndex;
    SetIndexTxt();
    UpdateUI();
}

void NewGameMenu::StartStandard() {
    if (menu) menu->ButtonSound();
    // The log has the index counted from 0, so the puzzle shown as 5 is logged as 4.
    Log::Debug("下一局" + GameData::StandardName(selectLevel) + "难度" + std::to_string(selectIndex) + "关");
    StartNewStandard(selectLevel, selectIndex);
}

void NewGameMenu::StartNewStandard(StandardLevel level, int index) {
    // Copies: the start request reloads the scene, which destroys this panel.
    Menu* m = menu;
    // Level and index are passed by value, so they do not depend on the panel's fields either.
    if (game) game->StartNewStandardGame(level, index);
    if (m) m->Creating(true, UILanguage::GetText(UITextIndex::Loading));
}

void NewGameMenu::StartGenerate(GenerateLevel level) {
    // The menu pointer is copied before the start request for the same reason as in
    // StartNewStandard.
    Menu* m = menu;
    if (m) m->ButtonSound();
    if (game) game->StartNewGenerateGame(level);
    // The level with 26 givens has its own waiting text; the other three share one.
    if (m)
        m->Creating(true, UILanguage::GetText(level == GenerateLevel::G26 ? UITextIndex::CreatingSlow
                                                                            : UITextIndex::Creating));
}

void NewGameMenu::Back() {
    if (menu) menu->PopMenu(Object());
}

// The threshold itself counts: 49 is still locked, 50 is not.
bool NewGameMenu::Check50Games() { return GameData::GetAlreadyPlayGameCount() >= kUnlockCount; }

}  // namespace tess
