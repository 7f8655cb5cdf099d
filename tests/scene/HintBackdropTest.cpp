// The hint band's card: its text reads at 4.5:1 on it under every style, any
// custom colours included, and the card shows only while the text does.
#include "scene/HintBackdrop.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/Widgets.h"
#include "scene/Styles.h"
#include "style/Contrast.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

TEST(HintBackdrop, TheBandsTextReadsOnItsCardUnderAnyColours) {
    for (const ColorData& s : BuiltInStyles()) {
        const Color ground = HintBackdrop::GroundFor(s.zoneColor, s.numColor);
        EXPECT_GE(Contrast::Ratio(s.zoneColor, ground), Contrast::Text) << s.styleName;
        // Asks for the accent back bit for bit, so this loop also demands that each built-in
        // style's numColor already reaches the text ratio against its zoneColor. Only a pair that
        // falls short may get another ground.
        EXPECT_EQ(ground, s.numColor) << s.styleName << ": the style's own accent where it reads";
    }
    // The fixed seed gives the same 500 colour pairs on each run of a build, so a failing index
    // can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < 500; ++i) {
        const Color text{unit(random), unit(random), unit(random)}, accent{unit(random), unit(random), unit(random)};
        EXPECT_GE(Contrast::Ratio(text, HintBackdrop::GroundFor(text, accent)), Contrast::Text) << i;
    }
}

TEST(HintBackdrop, ShowsExactlyAsMuchAsTheBandsText) {
    PlayHarness play({.store = {{"FirstGame", 1}}});
    play.RunFor(2);
    Image* card = play.Get<Image>("Game/SudokuPanel/HintBackdrop");
    Text* band = play.Get<Text>("Game/SudokuPanel/HintBand");
    EXPECT_EQ(card->color.a, 0.0f);
    ASSERT_TRUE(play.Click("Game/SudokuPanel/NewMenu/DoubleNumMenu/Buttons/HintBtn"));
    play.RunFor(1);
    // Without this guard the next check would also pass with both alphas at 0, that is, with no
    // hint showing at all.
    ASSERT_GT(band->color.a, 0.0f);
    EXPECT_EQ(card->color.a, band->color.a);
    EXPECT_EQ(play.Find("Game/SudokuPanel/HintBackdrop")->WorldRect().size.y,
              play.Find("Game/SudokuPanel/HintBand")->WorldRect().size.y);
}

}  // namespace
}  // namespace tess
