// What the game asks of the device around it: the page takes the style's
// background (at start and on every style change), and an error entry or a
// win buzzes unless the effects are muted; a plain entry never does.
#include <gtest/gtest.h>

#include "platform/System.h"
#include "platform/Widgets.h"
#include "sound/SoundEffectManager.h"
#include "support/BoardDriver.h"
#include "support/GameSetup.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

TEST(DeviceFeedback, ThePageFollowsTheStylesBackground) {
    PlayHarness play({.store = {{"FirstGame", 1}}});
    play.RunFrames(2);
    auto background = [&] { return play.Get<Image>("Game/Background")->color.WithAlpha(1); };
    ASSERT_FALSE(Device::pageColors.empty());
    EXPECT_EQ(Device::pageColors.back(), background());
    const size_t asked = Device::pageColors.size();
    play.RunFor(1);
    EXPECT_EQ(Device::pageColors.size(), asked) << "asked again only on a change";

    ASSERT_TRUE(play.Click("Game/SudokuPanel/NewMenu/DoubleNumMenu/Buttons/MenuBtn"));
    ASSERT_TRUE(play.Click("Game/SudokuPanel/NewMenu/MainMenu/StyleBtn"));
    const Color before = background();
    ASSERT_TRUE(play.Click("Game/SudokuPanel/NewMenu/StyleMenu/StyleInfo/NextBtn"));
    play.RunFrames(2);
    ASSERT_NE(background(), before);
    EXPECT_EQ(Device::pageColors.back(), background());
}

TEST(DeviceFeedback, AnErrorEntryAndAWinBuzzUnlessEffectsAreMuted) {
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "sounding");
        auto store = BoardDriver::SavedGame();
        if (muted) store["SoundIsMute"] = 1;
        PlayHarness play({.store = store});
        BoardDriver board(play);
        play.RunFor(0.5f);
        board.TapCell(0, 2);
        board.PadDigit(1);  // a candidate: no buzz
        EXPECT_TRUE(Device::vibrations.empty());
        board.PadDigit(3);  // the given 3 stands in (0,1)
        ASSERT_TRUE(board.State(0, 2).error);
        EXPECT_EQ(Device::vibrations, muted ? std::vector<int>{} : std::vector<int>{SoundEffectManager::ErrorBuzzMs});
    }
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "win, muted" : "win, sounding");
        AlmostSolvedGame g = AlmostSolved(StandardLevel::Easy, 0);
        if (muted) g.store["SoundIsMute"] = 1;
        PlayHarness play({.store = g.store});
        BoardDriver board(play);
        play.RunFor(1.6f);
        board.TapCell(g.open.row, g.open.col);
        board.PadDigit(g.solution[g.open.row][g.open.col]);
        ASSERT_TRUE(board.Model()->Won());
        EXPECT_EQ(Device::vibrations, muted ? std::vector<int>{} : std::vector<int>{SoundEffectManager::WinBuzzMs});
    }
}

}  // namespace
}  // namespace tess
