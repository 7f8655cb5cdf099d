// The built-in styles: the first is the scene's own colours, wallpapers from
// the fourth on, one jungle style, and every style legible: the contrast
// minimums of the board and the game-info line, and readable pad labels and
// icons on buttons.
#include "scene/Styles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/HintGuide.h"
#include "state/StyleColors.h"
#include "style/Contrast.h"
#include "style/StyleManager.h"

namespace tess {
namespace {

// What the game-info line of a style is drawn on: its wallpaper where it has one.
Color InfoBackdrop(const ColorData& s) {
    if (!s.wallpaper) return s.panelColor;
    return Contrast::Average(*s.wallpaper, Contrast::InfoLeft, Contrast::InfoTop, Contrast::InfoRight,
                             Contrast::InfoBottom);
}

TEST(Styles, FirstIsTheSceneColoursAndLaterOnesBringWallpapers) {
    const std::vector<ColorData>& styles = BuiltInStyles();
    ASSERT_GE(styles.size(), 6u);
    const ColorData& first = styles.front();
    EXPECT_EQ(first.defaultNumColor, StyleManager::InitialDefaultNumColor);
    EXPECT_EQ(first.numColor, StyleManager::InitialNumColor);
    EXPECT_EQ(first.panelColor, StyleManager::InitialPanelColor);
    EXPECT_EQ(first.highLightColor, StyleManager::InitialHighLightColor);
    EXPECT_EQ(first.zoneColor, StyleManager::InitialZoneColor);
    EXPECT_EQ(first.menuColor, StyleManager::InitialMenuColor);
    EXPECT_EQ(first.UITextColor, StyleManager::InitialUITextColor);
    int jungle = 0;
    for (size_t i = 0; i < styles.size(); ++i) {
        const ColorData& s = styles[i];
        EXPECT_EQ(s.hasWallpaper, i >= 3) << s.styleName;
        EXPECT_EQ(s.wallpaper != nullptr, s.hasWallpaper) << s.styleName;
        jungle += s.isJungle;
        for (Color c : {s.defaultNumColor, s.numColor, s.panelColor, s.highLightColor, s.zoneColor, s.menuColor,
                        s.UITextColor})
            EXPECT_EQ(c.a, 1.0f) << s.styleName;
    }
    EXPECT_EQ(jungle, 1);
}

TEST(Styles, EveryStyleReachesTheContrastMinimums) {
    for (const ColorData& s : BuiltInStyles()) {
        SCOPED_TRACE(s.styleName);
        for (const Contrast::Check& c : Contrast::Checks(s, InfoBackdrop(s)))
            EXPECT_GE(c.ratio, c.minimum) << c.what;
        // Beyond the minimums: the pad, icons on buttons, givens against entries.
        constexpr float kKeyHighlight = 0.45f;  // the pad keys' backdrop
        const Color key = Contrast::Over(s.highLightColor.WithAlpha(kKeyHighlight), s.menuColor);
        EXPECT_GE(Contrast::Ratio(s.UITextColor, key), 3.0f) << "pad labels";
        EXPECT_GE(Contrast::Ratio(s.zoneColor, s.numColor), 2.2f) << "icons and picker digits on buttons";
        EXPECT_GE(Contrast::Ratio(s.defaultNumColor, s.numColor), 1.4f) << "givens against entries";
    }
}

TEST(Styles, WallpapersPaintOpaquePixels) {
    for (const ColorData& s : BuiltInStyles()) {
        if (!s.wallpaper) continue;
        constexpr int w = 54, h = 96;
        std::vector<uint32_t> px(size_t(w * h), 0);
        s.wallpaper->paint(px.data(), w, h);
        EXPECT_TRUE(std::all_of(px.begin(), px.end(), [](uint32_t p) { return (p >> 24) == 0xFF; })) << s.styleName;
        EXPECT_NE(px.front(), px.back()) << s.styleName << ": a picture, not a plain colour";
    }
}

// The hint's roles on the board under every style: the pattern's fill, the
// outline of a cell losing candidates and the target's disc each 3:1 against
// the cell; the candidates it draws (light on the fill, dark on the cell) and
// the target's digit 4.5:1 against what is behind them.
TEST(Styles, TheHintsRolesReadUnderEveryStyle) {
    const Color savedZone = StyleColors::ZoneColor;
    for (const ColorData& s : BuiltInStyles()) {
        SCOPED_TRACE(s.styleName);
        StyleColors::ZoneColor = s.zoneColor;
        const Color zone = s.zoneColor, loss = HintGuide::LossColor();
        EXPECT_GE(Contrast::Ratio(s.numColor, zone), Contrast::Marks) << "pattern fill";
        EXPECT_GE(Contrast::Ratio(loss, zone), Contrast::Marks) << "losing outline and strike";
        EXPECT_GE(Contrast::Ratio(s.defaultNumColor, zone), Contrast::Marks) << "target disc";
        EXPECT_GE(Contrast::Ratio(zone, s.numColor), Contrast::Text) << "candidates on the fill";
        EXPECT_GE(Contrast::Ratio(s.defaultNumColor, zone), Contrast::Text) << "candidates on the cell";
        EXPECT_GE(Contrast::Ratio(zone, s.defaultNumColor), Contrast::Text) << "the target's digit";
    }
    StyleColors::ZoneColor = savedZone;
}

}  // namespace
}  // namespace tess
