#include "menus/WinMenu.h"

#include "game/Bank.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "menus/Menu.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "state/UILanguage.h"

namespace tess {

namespace {
Button* ButtonAt(SceneObject* panel, const char* name) {
    SceneObject* o = panel->Child(name);
    Button* b = o ? o->Get<Button>() : nullptr;
    if (!b) Log::Error(std::string("WinMenu: missing button ") + name);
    return b;
}
}  // namespace

void WinMenu::OnShown() {
    menu = Object()->FindAbove<Menu>();
    SceneObject* g = Find("Game");
    game = g ? g->Get<GameController>() : nullptr;
    gameModeBtn = ButtonAt(Object(), "GameModeBtn");
    nextGameBtn = ButtonAt(Object(), "NextGameBtn");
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
    if (!menu || !game) return;
    menu->ButtonSound();
    // Copies: the start operations reload the scene, which destroys this panel.
    Menu* m = menu;
    auto generate = [m, g = game] {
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
        generate();
    }
}

}  // namespace tess
