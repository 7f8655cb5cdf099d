// The status line: mode, level and time while playing, and the pause that
// hides the board and holds the timer.
#include "menus/StatusLine.h"

#include <gtest/gtest.h>

#include "platform/Widgets.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

const std::string kLine = "Game/SudokuPanel/StatusLine/";
const std::string kMask = "Game/SudokuPanel/PauseMask";

// While the game-info line below says mode and level (at the start of a
// game), the status line says only the time; then all of it.
TEST(StatusLine, ShowsModeLevelAndTheRunningTimeInTheChosenLanguage) {
    struct Case { std::string language, info, whole; };
    for (const Case& c : {Case{"en", "3\"", "Standard · 3 stars · Level 12 · 7\""},
                          Case{"ja", "3秒", "ステージ · 3つ星 · 第12問 · 7秒"}}) {
        PlayHarness play({.store = {{"FirstGame", 1}, {"StandardLevel", 3}, {"CurrentBankIndex3", 11},
                                    {"MaxBankIndex3", 11}},
                          .language = c.language});
        play.RunFor(3.1f);
        ASSERT_GT(play.Get<Text>("GameDataTxt")->color.a, 0.5f);
        EXPECT_EQ(play.Get<Text>(kLine + "StatusTxt")->text, c.info);
        play.RunFor(4.0f);
        ASSERT_LT(play.Get<Text>("GameDataTxt")->color.a, 0.01f);
        EXPECT_EQ(play.Get<Text>(kLine + "StatusTxt")->text, c.whole);
    }
}

TEST(StatusLine, PauseCoversTheBoardAndHoldsTheTimerUntilResumed) {
    PlayHarness play({.store = {{"FirstGame", 1}}});
    BoardDriver board(play);
    play.RunFor(2);
    auto seconds = [&] { return board.Model()->WholeSeconds(); };
    const int before = seconds();
    ASSERT_TRUE(play.Tap(kLine + "PauseBtn"));
    EXPECT_TRUE(play.Find(kMask)->ActiveInHierarchy());
    play.RunFor(30);
    EXPECT_EQ(seconds(), before) << "no time counts while paused";
    // The cover takes the touches meant for the board, and a tap on it resumes.
    ASSERT_TRUE(play.Tap("Game/SudokuPanel/SudokuGrid/Zone4/base/Cell44"));
    EXPECT_FALSE(play.Find(kMask)->ActiveInHierarchy());
    play.RunFor(3);
    EXPECT_EQ(seconds(), before + 3);
    // The button pauses and resumes in turn.
    play.Tap(kLine + "PauseBtn");
    play.Tap(kLine + "PauseBtn");
    EXPECT_FALSE(play.Find(kMask)->ActiveInHierarchy());
}

}  // namespace
}  // namespace tess
