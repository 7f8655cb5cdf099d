// The win panel after a real win: the next game for each mode and the way
// to the new-game menu and back.
#include "menus/WinMenu.h"

#include <gtest/gtest.h>

#include "game/GameController.h"
#include "game/GameData.h"
#include "game/TimerManager.h"
#include "menus/Menu.h"
#include "platform/Widgets.h"
#include "support/BoardDriver.h"
#include "support/GameSetup.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

constexpr float kStartUp = 1.6f;  // the first board's fade and zone entrance
const std::string kMenu = "Game/SudokuPanel/NewMenu/";

struct Won {
    std::unique_ptr<PlayHarness> play;
    std::unique_ptr<BoardDriver> board;
};

Won WinGame(StandardLevel level, int index, std::map<std::string, StoreValue> extra) {
    AlmostSolvedGame g = AlmostSolved(level, index);
    for (auto& [k, v] : extra) g.store[k] = v;
    Won w{std::make_unique<PlayHarness>(PlayOptions{.store = g.store}), nullptr};
    w.board = std::make_unique<BoardDriver>(*w.play);
    w.play->RunFor(kStartUp);
    w.board->TapCell(g.open.row, g.open.col);
    w.board->PadDigit(g.solution[g.open.row][g.open.col]);
    EXPECT_TRUE(w.board->Model()->Won());
    return w;
}

bool Shown(PlayHarness& play, const std::string& panel) {
    SceneObject* o = play.Find(kMenu + panel);
    return o && o->ActiveInHierarchy();
}

struct NextCase {
    const char* name;
    StandardLevel level;
    int index;
    std::map<std::string, StoreValue> store;
    const char* wantText;
    int wantMode;
    int wantGivens;  // of the puzzle the reloaded scene shows; 0 = do not wait for it (slow to make)
};

class WinMenuNext : public ::testing::TestWithParam<NextCase> {};

TEST_P(WinMenuNext, StartsTheRightGameAndShowsTheCreatingPanel) {
    const NextCase& p = GetParam();
    Won w = WinGame(p.level, p.index, p.store);
    w.play->ClearPlayed();
    w.play->Click(kMenu + "WinMenu/NextGameBtn");
    EXPECT_EQ(w.play->PlayedNames().size(), 1u);  // the button sound
    EXPECT_TRUE(Shown(*w.play, "CreatingField"));
    EXPECT_EQ(w.play->Get<Text>(kMenu + "CreatingField/CreatingImg/CreatingTxt")->text, p.wantText);
    EXPECT_EQ(w.play->StoreInt("Mode"), p.wantMode);
    if (p.wantGivens == 0) return;
    // The reload: in the frame for a bank puzzle, once made for a generated one.
    w.play->RunFrames(1);
    for (int i = 0; i < 600 && Shown(*w.play, "CreatingField"); ++i) w.play->RunFrames(1);
    EXPECT_EQ(grid::CountGivens(w.board->Givens()), p.wantGivens);
    EXPECT_FALSE(Shown(*w.play, "CreatingField"));
    EXPECT_TRUE(Shown(*w.play, "DoubleNumMenu"));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WinMenuNext,
    ::testing::Values(
        // Easy 1 follows Easy 0; it has 60 givens.
        NextCase{"StandardMoreLeft", StandardLevel::Easy, 0, {}, "Loading", 0, 60},
        NextCase{"LastOfLevel", StandardLevel::Extreme, 49,
                 {{"StandardLevel", 5}, {"CurrentBankIndex5", 49}, {"MaxBankIndex5", 49}}, "Creating", 1, 30},
        NextCase{"GenerateSlow", StandardLevel::Easy, 2, {{"Mode", 1}, {"GenerateLevel", 4}}, "Creating (slow) ", 1,
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WinMenu, ModeButtonOpensTheNewGameMenuAndItsBackShowsTheWinMenuAgain) {
    Won w = WinGame(StandardLevel::Easy, 0, {});
    ASSERT_TRUE(Shown(*w.play, "WinMenu"));
    Text* time = w.play->Get<Text>(kMenu + "WinMenu/WinImg/TimerTxt");
    const std::string wonIn = TimerManager::FormatSeconds(w.board->Game()->winTime);
    EXPECT_EQ(time->text, wonIn);
    w.play->RunFor(2.0f);  // the clock runs on behind the panel
    w.play->Click(kMenu + "WinMenu/GameModeBtn");
    EXPECT_TRUE(Shown(*w.play, "NewGameMenu"));
    EXPECT_FALSE(Shown(*w.play, "WinMenu"));
    auto* menu = w.play->Get<Menu>("Game/SudokuPanel/NewMenu");
    menu->PopMenu(menu->NewGameMenu);
    EXPECT_TRUE(Shown(*w.play, "WinMenu"));
    EXPECT_EQ(time->text, wonIn);
    EXPECT_NE(TimerManager::FormatSeconds(w.board->Model()->WholeSeconds()), wonIn);
    // Shown again, it answers its buttons again (and only once).
    w.play->Click(kMenu + "WinMenu/NextGameBtn");
    EXPECT_EQ(w.play->Get<Text>(kMenu + "CreatingField/CreatingImg/CreatingTxt")->text, "Loading");
}

}  // namespace
}  // namespace tess
