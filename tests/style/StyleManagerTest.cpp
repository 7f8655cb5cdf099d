// The process-wide style state: initial colours, the stored index, and a
// fresh process restoring them.
#include <gtest/gtest.h>

#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "style/StyleManager.h"

namespace tess {
namespace {

// Works on the static state alone, without a scene or a play harness.
class StyleManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The colours and the index are statics that outlive a test. Without the reset, the index
        // 3 set by one test could reach the next.
        ResetProcessState();
        PreferenceStore::UseMemory();
    }
};

TEST_F(StyleManagerTest, InitialColoursAreTheDefaultStyle) {
    struct Case {
        ColorTypeEnum role;
        Color bytes;
    };
    const Case cases[] = {
        {ColorTypeEnum::DefaultNumColor, Color::Bytes(70, 70, 70)},
        {ColorTypeEnum::NumColor, Color::Bytes(39, 103, 105)},
        {ColorTypeEnum::PanelColor, Color::Bytes(0, 128, 156)},
        {ColorTypeEnum::HighLightColor, Color::Bytes(165, 251, 255)},
        {ColorTypeEnum::ZoneColor, Color::Bytes(255, 255, 255)},
        {ColorTypeEnum::MenuColor, Color::Bytes(255, 255, 255)},
        {ColorTypeEnum::UITextColor, Color::Bytes(95, 95, 95)},
    };
    for (const Case& c : cases) {
        // Looks the colour up by role, so a role mapped to the wrong static fails here as well as
        // a wrong default.
        const Color got = StyleManager::CurrentColor(c.role);
        EXPECT_NEAR(got.r, c.bytes.r, 1e-6) << static_cast<int>(c.role);
        EXPECT_NEAR(got.g, c.bytes.g, 1e-6) << static_cast<int>(c.role);
        EXPECT_NEAR(got.b, c.bytes.b, 1e-6) << static_cast<int>(c.role);
        EXPECT_EQ(got.a, 1.0f);
    }
    EXPECT_EQ(StyleManager::Index(), 0);
    // WithAlpha returns a changed colour with alpha 40 / 255 = 0.15686275; the full alpha checked
    // on TagColor afterwards shows the static was not dimmed.
    const Color dimmed = StyleManager::UITextColor.WithAlpha(40 / 255.0f);
    EXPECT_NEAR(dimmed.a, 0.15686275f, 1e-6);
    EXPECT_NEAR(StyleManager::TagColor().r, 95 / 255.0f, 1e-6);
    EXPECT_EQ(StyleManager::TagColor().a, 1.0f) << "pencil marks in full ink";
}

TEST_F(StyleManagerTest, WritingIndexStoresItAtOnce) {
    StyleManager::SetIndex(-1);
    EXPECT_EQ(StyleManager::Index(), -1);
    // The fallback 99 differs from -1, so a key that was never written fails.
    EXPECT_EQ(PreferenceStore::GetInt("StyleIndex", 99), -1);
}

TEST_F(StyleManagerTest, FreshProcessRestoresTheInitialState) {
    StyleManager::SetIndex(3);
    // Black differs from the initial (0, 128, 156), so the final comparison cannot pass unless the
    // reset really restored the colour.
    StyleManager::PanelColor = Color(0, 0, 0);
    ResetProcessState();
    EXPECT_EQ(StyleManager::Index(), 0);
    EXPECT_EQ(StyleManager::PanelColor, StyleManager::InitialPanelColor);
}

}  // namespace
}  // namespace tess
