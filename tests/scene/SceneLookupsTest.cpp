// Every reference by name resolves: each scene loads and plays, and every menu
// panel opens the way a player opens it, without one "lookup:" error line
// (platform/Lookup.h). A name misspelt outside the builders fails here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/Menu.h"
#include "platform/Log.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

const std::string kMenu = "Game/SudokuPanel/NewMenu/";

std::vector<std::string> LookupErrors(PlayHarness& play) {
    std::vector<std::string> found;
    for (const LogLine& line : play.Logs().Lines())
        if (line.text.rfind("lookup:", 0) == 0) found.push_back(line.text);
    return found;
}

bool Shown(PlayHarness& play, const std::string& panel) {
    SceneObject* o = play.Find(kMenu + panel);
    return o && o->ActiveInHierarchy();
}

TEST(SceneLookups, EachSceneLoadsAndPlays) {
    for (const char* scene : {"Main", "Demo"}) {
        // No "FirstGame": the first-run tips come up too.
        PlayHarness play({.scene = scene});
        play.RunFor(12.0f);
        play.Render();
        EXPECT_EQ(LookupErrors(play), std::vector<std::string>{}) << scene;
    }
}

TEST(SceneLookups, EveryMenuPanelOpens) {
    PlayHarness play({.store = {{"FirstGame", 1}}});
    play.RunFor(1.7f);
    auto tap = [&](const std::string& path, const char* shows) {
        ASSERT_TRUE(play.Tap(kMenu + path));
        play.RunFor(0.5f);
        EXPECT_TRUE(Shown(play, shows)) << path << " opens " << shows;
    };
    tap("DoubleNumMenu/Buttons/MenuBtn", "MainMenu");
    for (const char* button : {"StatisticBtn", "AboutBtn", "BgmMuteBtn", "SoundMuteBtn", "ChangeNumTagBtn",
                               "HintBtn", "RestartBtn"})
        tap(std::string("MainMenu/") + button, "MainMenu");
    tap("MainMenu/YesBtn", "MainMenu");
    tap("MainMenu/NewGameBtn", "NewGameMenu");
    tap("NewGameMenu/BackBtn", "MainMenu");
    tap("MainMenu/LanguageBtn", "LanguageMenu");
    tap("LanguageMenu/ENBtn", "MainMenu");
    tap("MainMenu/StyleBtn", "StyleMenu");
    tap("StyleMenu/CustomBtn", "CustomMenu");
    for (const char* button : {"DefaultNumColorBtn", "NumColorBtn", "HighLightColorBtn", "ZoneColorBtn",
                               "PanelColorBtn", "MenuColorBtn", "UITextColorBtn"}) {
        tap(std::string("CustomMenu/") + button, "ColorMenu");
        tap("ColorMenu/BackBtn", "CustomMenu");
    }
    tap("CustomMenu/BackBtn", "StyleMenu");
    tap("StyleMenu/BackBtn", "MainMenu");
    tap("MainMenu/BackBtn", "DoubleNumMenu");
    // The win panel as the controller opens it.
    play.Get<Menu>("Game/SudokuPanel/NewMenu")->Win();
    play.RunFor(0.5f);
    EXPECT_TRUE(Shown(play, "WinMenu"));
    EXPECT_EQ(LookupErrors(play), std::vector<std::string>{});
}

}  // namespace
}  // namespace tess
