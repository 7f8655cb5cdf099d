// The menu stack on the real scene: push and pop order, the slide, the
// silent draw/dis-draw pair, the creating panel and the menu sounds.
#include "menus/Menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Widgets.h"
#include "scene/Clips.h"
#include "support/MenuFixture.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// Calls the menu object's own methods on the real scene and compares which panels are visible, how
// high the menu stands and which clips were played. Pushing puts a panel on the stack and hides
// the one before it, and popping the top brings that one back. The pad lies at the bottom from the
// start, so a stack of size 1 means that no menu is open. Waiting for the start to settle and
// clearing its sounds gives the tests a common base.
class MenuStack : public MenuFixture {
protected:
    void SetUp() override {
        Start();
        play_->RunFor(1.0f);
        play_->ClearPlayed();
    }
    // The panels of the stack that are shown.
    std::vector<SceneObject*> ShownPanels() const {
        // Panels come out in the order of this list, not in stack order. Asking for visibility in
        // the hierarchy also leaves out a panel whose parent is hidden. The creating panel is not
        // in the list and is checked on its own.
        std::vector<SceneObject*> out;
        for (SceneObject* p : {menu_->DoubleNumMenu, menu_->MainMenu, menu_->NewGameMenu, menu_->LanguageMenu,
                               menu_->StyleMenu, menu_->CustomMenu, menu_->ColorMenu, menu_->WinMenu,
                               menu_->clearNumField})
            if (p->ActiveInHierarchy()) out.push_back(p);
        return out;
    }
    float Y() const { return menu_->Object()->position.y; }
};

TEST_F(MenuStack, StartsWithOnlyThePadAndEveryOtherPanelHidden) {
    EXPECT_EQ(ShownPanels(), std::vector<SceneObject*>{menu_->DoubleNumMenu});
    EXPECT_FALSE(menu_->creatingField->ActiveSelf());
    EXPECT_EQ(menu_->menuStack.size(), 1u);
}

TEST_F(MenuStack, ThreePushesAndThreeBacksReturnToThePadOneStepAtATime) {
    const std::vector<SceneObject*> chain{menu_->MainMenu, menu_->StyleMenu, menu_->CustomMenu};
    for (SceneObject* p : chain) {
        menu_->PushMenu(p, true);
        EXPECT_EQ(ShownPanels(), std::vector<SceneObject*>{p});
    }
    EXPECT_EQ(Played(Clips().menuChangeInClip), 3);
    const std::vector<SceneObject*> below{menu_->StyleMenu, menu_->MainMenu, menu_->DoubleNumMenu};
    for (size_t i = 0; i < chain.size(); ++i) {
        // Takes the chain from its end, index 2, 1, 0: custom, style, main. below[i] is the panel
        // that has to reappear after that step.
        menu_->PopMenu(chain[chain.size() - 1 - i]);
        EXPECT_EQ(ShownPanels(), std::vector<SceneObject*>{below[i]});
    }
    EXPECT_EQ(Played(Clips().menuChangeOutClip), 3);
    EXPECT_EQ(menu_->menuStack.size(), 1u);
}

TEST_F(MenuStack, EveryPushSlidesUpIntoPlaceAndTwoQuickPushesEndThere) {
    const float rest = Y();
    menu_->PushMenu(menu_->MainMenu, false);
    // The push places the menu a full AnimDistance below its rest at once, before any frame has
    // run.
    EXPECT_FLOAT_EQ(Y(), rest - Menu::AnimDistance);
    play_->RunFor(0.2f);
    EXPECT_LT(Y(), rest);
    EXPECT_GT(Y(), rest - Menu::AnimDistance);
    // The second push comes at 0.2 seconds, in the middle of the first slide. It has to start a
    // slide of its own towards the same rest: 0.3 seconds later it is still below, at 0.6 it is
    // there exactly. Taking the half-way height as the new rest would leave the menu too low for
    // good.
    menu_->PushMenu(menu_->StyleMenu, false);
    play_->RunFor(0.3f);
    EXPECT_LT(Y(), rest);
    play_->RunFor(0.3f);
    EXPECT_FLOAT_EQ(Y(), rest);
    EXPECT_EQ(Played(Clips().menuChangeInClip), 0);  // asked without sound
}

TEST_F(MenuStack, PoppingAPanelNotOnTopHidesItLogsAndKeepsTheStack) {
    menu_->PushMenu(menu_->MainMenu, true);
    menu_->PushMenu(menu_->StyleMenu, true);
    play_->ClearPlayed();
    // The style menu is on top, so this is a pop out of order. It leaves an error in the log, but
    // all three entries stay and no clip is played, so the later pops in proper order still work.
    menu_->PopMenu(menu_->MainMenu);
    EXPECT_TRUE(play_->Logs().Contains("此menu非栈顶menu", LogLevel::Error));
    EXPECT_EQ(menu_->menuStack.size(), 3u);
    EXPECT_EQ(menu_->Top(), menu_->StyleMenu);
    EXPECT_TRUE(play_->PlayedNames().empty());
    // The pad is the bottom entry and stays there.
    menu_->PopMenu(menu_->StyleMenu);
    menu_->PopMenu(menu_->MainMenu);
    menu_->PopMenu(menu_->DoubleNumMenu);
    EXPECT_EQ(ShownPanels(), std::vector<SceneObject*>{menu_->DoubleNumMenu});
}

TEST_F(MenuStack, DrawAndDisDrawSwapPanelsWithoutSlideOrSound) {
    const float rest = Y();
    menu_->DrawMenu(menu_->clearNumField);
    EXPECT_EQ(ShownPanels(), std::vector<SceneObject*>{menu_->clearNumField});
    // Two frames give a slide the chance to show if one had been started.
    play_->RunFrames(2);
    EXPECT_FLOAT_EQ(Y(), rest);
    menu_->DisDrawMenu(menu_->clearNumField);
    EXPECT_EQ(ShownPanels(), std::vector<SceneObject*>{menu_->DoubleNumMenu});
    EXPECT_FLOAT_EQ(Y(), rest);
    EXPECT_TRUE(play_->PlayedNames().empty());
}

TEST_F(MenuStack, CreatingPanelShowsTheGivenText) {
    menu_->Creating(true, "Loading");
    EXPECT_TRUE(menu_->creatingField->ActiveInHierarchy());
    EXPECT_EQ(play_->Get<Text>("Game/SudokuPanel/NewMenu/CreatingField/CreatingImg/CreatingTxt")->text, "Loading");
    menu_->Creating(false, "");
    EXPECT_FALSE(menu_->creatingField->ActiveInHierarchy());
}

TEST_F(MenuStack, EachMarkAllPressSounds) {
    play_->Click("Game/SudokuPanel/NewMenu/DoubleNumMenu/Buttons/TagAllBtn");
    play_->Click("Game/SudokuPanel/NewMenu/DoubleNumMenu/Buttons/TagAllBtn");
    // Counting over two presses catches a sound that comes with the first one only.
    EXPECT_EQ(Played(Clips().tagAllClip), 2);
}

}  // namespace
}  // namespace tess
