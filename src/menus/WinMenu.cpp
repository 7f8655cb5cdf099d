/*
 * Shows the time of the win and starts the next game. Generate mode makes another puzzle of the
 * same level; any other mode goes on in the standard bank while maxBankIndex is below the level's
 * length, and turns to a generated puzzle after that. OnShown fills the pointers before it
 * subscribes the buttons, and OnHidden unsubscribes before it clears them.
 */
#include "menus/WinMenu.h"

#include "game/Bank.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/TimerManager.h"
#include "menus/Menu.h"
#include "platform/Lookup.h"
#include "platform/Widgets.h"
#include "state/UILanguage.h"

namespace tess {

void WinMenu::OnShown() {
    menu = LookupAbove<Menu>(Object(), "WinMenu");
    game = Lookup<GameController>("Game", "WinMenu");
    gameModeBtn = Lookup<Button>(Object(), "GameModeBtn", "WinMenu");
    nextGameBtn = Lookup<Button>(Object(), "NextGameBtn", "WinMenu");
    // The time of the win, not the clock now: the panel is shown again after the mode menu.
    if (Text* time = Lookup<Text>(Object(), "WinImg/TimerTxt", "WinMenu"))
        time->text = TimerManager::FormatSeconds(game ? game->winTime : 0);
    AddLisener();
}

void WinMenu::OnHidden() {
    RemoveLisener();
    menu = nullptr;
    game = nullptr;
    gameModeBtn = nullptr;
    nextGameBtn = nullptr;
}

void WinMenu::AddLisener() {
    subscriptions_.Add(gameModeBtn, [this] { GameModeOnClick(); });
    subscriptions_.Add(nextGameBtn, [this] { NextGame(); });
}

void WinMenu::RemoveLisener() {
    subscriptions_.Clear();
}

void WinMenu::GameModeOnClick() {
    if (menu) menu->PushMenu(menu->NewGameMenu, true);
}

void WinMenu::NextGame() {
    // Both are needed: one starts the game, the other covers the screen with the progress text.
    if (!menu || !game) return;
    menu->ButtonSound();
    // Copies: the start operations reload the scene, which destroys this panel.
    Menu* m = menu;
    auto generate = [m, g = game] {
        // Read when the game starts, so both callers below use the level last chosen; G26 gets the
        // text for a slow creation.
        const GenerateLevel level = GameData::generateLevel;
        g->StartNewGenerateGame(level);
        m->Creating(true, UILanguage::GetText(level == GenerateLevel::G26 ? UITextIndex::CreatingSlow
                                                                            : UITextIndex::Creating));
    };
    if (GameData::mode == GameMode::Generate) {
        generate();
    } else if (GameData::maxBankIndex < Bank::GetLength(GameData::standardLevel)) {
        game->StartNewStandardGame(GameData::standardLevel, GameData::currentBankIndex);
        m->Creating(true, UILanguage::GetText(UITextIndex::Loading));
    } else {
        // The level's standard puzzles are used up, so play goes on with a generated one.
        generate();
    }
}

}  // namespace tess
