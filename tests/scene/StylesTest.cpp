// The built-in styles: the first is the scene's own colours, wallpapers from
// the fourth on, one jungle style, and every style legible: digits, pad
// labels and icons on buttons keep a readable contrast with what lies under them.
#include "scene/Styles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "style/StyleManager.h"

namespace tess {
namespace {

// Relative luminance and contrast ratio as the web accessibility guidelines define them.
float Luminance(Color c) {
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// `top` drawn with `alpha` over `under`.
Color Over(Color top, float alpha, Color under) {
    return {under.r + (top.r - under.r) * alpha, under.g + (top.g - under.g) * alpha,
            under.b + (top.b - under.b) * alpha, 1};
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

TEST(Styles, EveryStyleIsLegible) {
    constexpr float kKeyHighlight = 0.45f;  // the pad keys' backdrop
    for (const ColorData& s : BuiltInStyles()) {
        SCOPED_TRACE(s.styleName);
        const Color cell = s.zoneColor;
        const Color highlighted = Over(s.highLightColor, 0.6f, cell);
        EXPECT_GE(Contrast(s.defaultNumColor, cell), 4.5f) << "givens";
        EXPECT_GE(Contrast(s.defaultNumColor, highlighted), 3.0f) << "givens on a highlight";
        EXPECT_GE(Contrast(s.numColor, cell), 2.2f) << "entries";
        EXPECT_GE(Contrast(s.zoneColor, s.numColor), 2.2f) << "icons and picker digits on buttons";
        EXPECT_GE(Contrast(s.UITextColor, Over(s.highLightColor, kKeyHighlight, s.menuColor)), 3.0f) << "pad labels";
        // Givens and entries must look different.
        EXPECT_GE(Contrast(s.defaultNumColor, s.numColor), 1.4f) << "givens against entries";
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

}  // namespace
}  // namespace tess
