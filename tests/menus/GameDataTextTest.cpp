// The game-info line: its text per mode and language, and the fades at the
// start of a game.
#include "menus/GameDataText.h"

#include <gtest/gtest.h>

#include "game/GameData.h"
#include "platform/Widgets.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// Opacity of the info line, from 0 for hidden to 1 for fully visible. The text is looked up again
// on each call.
float Alpha(PlayHarness& play) { return play.Get<Text>("GameDataTxt")->color.a; }

TEST(GameDataText, NamesModeLevelAndPuzzleInTheChosenLanguage) {
    // The stored index counts from 0 and the line from 1, so index 11 reads as level 12. One star
    // takes the singular, and a generated game has no puzzle number.
    struct Case {
        std::map<std::string, StoreValue> store;
        std::string language, want;
    } cases[] = {
        {{{"StandardLevel", 3}, {"CurrentBankIndex3", 11}, {"MaxBankIndex3", 11}}, "en", "Standard · 3 stars · Level 12"},
        {{{"StandardLevel", 3}, {"CurrentBankIndex3", 11}, {"MaxBankIndex3", 11}}, "es", "Estándar · 3 estrellas · Nivel 12"},
        {{{"StandardLevel", 3}, {"CurrentBankIndex3", 11}, {"MaxBankIndex3", 11}}, "zh-hans", "标准 · 3星 · 第12关"},
        {{{"Mode", 1}, {"GenerateLevel", 1}}, "en", "Random · 1 star"},
    };
    for (const Case& c : cases) {
        auto store = c.store;
        // Marks the player as returning, so the first-run tip stays away.
        store["FirstGame"] = 1;
        PlayHarness play({.store = store, .language = c.language});
        EXPECT_EQ(play.Get<Text>("GameDataTxt")->text, c.want) << c.language;
    }
}

// Stored generate level 3 must load as G30, in step with mode 1.
TEST(GameDataText, GenerateModeReadsModeAndLevel) {
    PlayHarness play({.store = {{"FirstGame", 1}, {"Mode", 1}, {"GenerateLevel", 3}}});
    EXPECT_EQ(GameData::mode, GameMode::Generate);
    EXPECT_EQ(GameData::generateLevel, GenerateLevel::G30);
}

TEST(GameDataText, FadesInAfterOneSecondAndOutAfterFive) {
    PlayHarness play({.store = {{"FirstGame", 1}}});
    const struct {
        // The moments lie just before a fade starts or after it has ended, so the expected opacity
        // is a plain 0 or 1.
        float until, alpha;
    } timeline[] = {{0.9f, 0}, {2.6f, 1}, {4.9f, 1}, {6.6f, 0}};
    float now = 0;
    for (const auto& step : timeline) {
        // RunFor takes a duration, so the steps run 0.9, 1.7, 2.3 and 1.7 seconds.
        play.RunFor(step.until - now);
        now = step.until;
        EXPECT_NEAR(Alpha(play), step.alpha, 0.01f) << "at " << now << " s";
    }
}

TEST(GameDataText, OpeningTheMainMenuShowsItButTheStartFadeStillHidesIt) {
    PlayHarness play({.store = {{"FirstGame", 1}}});
    play.RunFor(0.5f);
    play.Click("Game/SudokuPanel/NewMenu/DoubleNumMenu/Buttons/MenuBtn");
    EXPECT_TRUE(play.Find("Game/SudokuPanel/NewMenu/MainMenu")->ActiveInHierarchy());
    // 0.5 + 4.4 gives 4.9 seconds, still before the fade out; another 1.7 gives 6.6, when it is
    // over.
    play.RunFor(4.4f);
    EXPECT_NEAR(Alpha(play), 1, 0.01f);
    play.RunFor(1.7f);
    EXPECT_NEAR(Alpha(play), 0, 0.01f);
}

}  // namespace
}  // namespace tess
