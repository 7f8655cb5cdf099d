// App settings and the first-run tips.
#include "menus/SettingManager.h"

#include <gtest/gtest.h>

#include "menus/Menu.h"
#include "platform/System.h"
#include "platform/Widgets.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// Starting the game is enough to apply these. They are static settings of the platform layer, so
// no object of the scene is needed to read them.
TEST(SettingManager, FixesInputFrameRateAndScreenSleep) {
    PlayHarness play;
    EXPECT_FALSE(InputSettings::multiTouchEnabled);
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_TRUE(Screen::neverSleep);
}

TEST(SettingManager, TheWholeLayoutFitsEveryScreen) {
    // Portrait: the board's width fits (1030 units), or the least height of
    // the column (1744) on squarer screens; landscape: the board's height
    // (1060), or the board and the pad side by side (2120) on narrower ones.
    const struct {
        int w, h;
        float scale;
    } cases[] = {{540, 960, 540.0f / 1030}, {390, 844, 390.0f / 1030}, {900, 1200, 1200.0f / 1744},
                 {1080, 1782, 1782.0f / 1744}, {2400, 1080, 1080.0f / 1060}, {1200, 700, 1200.0f / 2120}};
    // The scale is the smaller of the two ratios for the screen's shape. At 900 x 1200 the width
    // would allow 900 / 1030, about 0.87, but the height just 1200 / 1744, about 0.69, so the
    // height decides.
    for (const auto& c : cases) {
        PlayHarness play({.widthPx = c.w, .heightPx = c.h});
        EXPECT_TRUE(play.Get<CanvasScaler>("Game")->fitWhole);
        EXPECT_FLOAT_EQ(play.GetRuntime().Mapping().scale, c.scale) << c.w << "x" << c.h;
    }
}

TEST(Tips, ShowOnTheFirstStartOnlyAndLeaveByThemselves) {
    PlayHarness play;
    EXPECT_EQ(play.StoreInt("FirstGame"), 1);
    SceneObject* tips = play.Find("Tips");
    ASSERT_TRUE(tips->ActiveInHierarchy());
    // The tip is active from the start but has scale 0 until after 2.9 seconds. It shrinks to 0
    // again before it is switched off, so at 10.6 it is still active though nothing can be seen.
    const struct {
        float until, scale;
        bool shown;
    } timeline[] = {{2.9f, 0, true}, {3.6f, 1, true}, {9.9f, 1, true}, {10.6f, 0, true}, {11.1f, 0, false}};
    float now = 0;
    for (const auto& step : timeline) {
        play.RunFor(step.until - now);
        now = step.until;
        EXPECT_EQ(tips->ActiveInHierarchy(), step.shown) << "at " << now << " s";
        if (step.shown) {
            EXPECT_NEAR(tips->scale.x, step.scale, 0.01f) << "at " << now << " s";
        }
    }
    // The store survives the restart, and FirstGame is now set, so the tip stays off.
    play.Restart();
    EXPECT_FALSE(play.Find("Tips")->ActiveInHierarchy());
}

// Up, the tip covers no cell at the phones' shapes, and the keys under it still take a tap.
TEST(Tips, LieClearOfTheBoardAndLetTheKeysUnderThemWork) {
    for (auto [w, h] : {std::pair{390, 844}, {412, 915}, {360, 640}, {844, 390}}) {
        PlayHarness play({.widthPx = w, .heightPx = h});
        // At 4 seconds the tip has its full size, the case in which it covers the most.
        play.RunFor(4);
        ASSERT_NEAR(play.Find("Tips")->scale.x, 1, 0.01f);
        // A rectangle is given by its centre and full size, so each edge is the centre plus or
        // minus half the size.
        const Rect tip = play.Find("Tips/Card")->WorldRect();
        const Rect board = play.Find("Game/SudokuPanel/SudokuGrid")->WorldRect();
        const bool apart = tip.centre.y + tip.size.y / 2 <= board.centre.y - board.size.y / 2 ||  // below (y up)
                           tip.centre.x - tip.size.x / 2 >= board.centre.x + board.size.x / 2;
        EXPECT_TRUE(apart) << w << "x" << h;
        // Cleared so that a sound afterwards can come from nothing but this tap.
        play.ClearPlayed();
        ASSERT_TRUE(play.Tap("Game/SudokuPanel/NewMenu/DoubleNumMenu/Nums/2"));
        EXPECT_FALSE(play.Played().empty()) << "the key under the tip took the tap, " << w << "x" << h;
    }
}

TEST(Tips, StepAsideWhileAMenuOrTheWinCardIsOpen) {
    const std::string kMenu = "Game/SudokuPanel/NewMenu";
    for (bool win : {false, true}) {
        SCOPED_TRACE(win ? "win card" : "main menu");
        PlayHarness play;
        play.RunFor(3.6f);
        // The card is a child of Tips. Hiding the card alone keeps the parent active, and with it
        // the timing.
        SceneObject* card = play.Find("Tips/Card");
        ASSERT_TRUE(card->ActiveInHierarchy());
        Menu* menu = play.Get<Menu>(kMenu);
        // The win card is pushed directly, which saves playing a game to its end.
        if (win) menu->PushMenu(menu->WinMenu, false);
        else play.Tap(kMenu + "/DoubleNumMenu/Buttons/MenuBtn");
        play.RunFrames(1);
        EXPECT_FALSE(card->ActiveInHierarchy());
        EXPECT_TRUE(play.Find("Tips")->ActiveInHierarchy()) << "its time goes on";
        menu->PopMenu(menu->Top());
        // About 4.2 seconds have passed by now, well before the tip's time is up, so the card is
        // due back.
        play.RunFor(0.6f);
        EXPECT_TRUE(card->ActiveInHierarchy());
    }
}

}  // namespace
}  // namespace tess
