// The style manager follows the roles the widgets were built with, never the
// colour they happen to have.
#include "scene/StylePanels.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/Widgets.h"
#include "scene/SceneKit.h"
#include "style/StyleManager.h"

namespace tess {
namespace {

using kit::Tint;

class StylePanels : public ::testing::Test {
protected:
    // The role colours are process-wide: each test leaves them as it found them.
    void SetUp() override { saved_ = Current(); }
    // Restores through the manager's own setter while scene_ is still alive, since the fixture's
    // members go only after TearDown. A test that ends before sm_ is set skips the restore.
    void TearDown() override {
        for (int r = 0; r < 7; ++r) {
            const auto role = static_cast<ColorTypeEnum>(r);
            if (sm_) sm_->SetRoleColor(role, saved_[size_t(r)]);
        }
    }
    // Entry r holds the colour of the enum value r, and TearDown relies on the same numbering from
    // 0 to 6.
    static std::array<Color, 7> Current() {
        std::array<Color, 7> c{};
        for (int r = 0; r < 7; ++r) c[size_t(r)] = StyleManager::CurrentColor(static_cast<ColorTypeEnum>(r));
        return c;
    }

    Scene scene_{"Main"};
    StyleManager* sm_ = nullptr;
    std::array<Color, 7> saved_{};
};

TEST_F(StylePanels, RecoloursTheWidgetsMarkedWithARoleAndNoOthers) {
    SceneObject* game = scene_.AddRoot("Game");
    // Plain and Mask both start white, so a manager that picked widgets by colour would recolour
    // both. Only the role on Mask tells them apart.
    const Color white(1, 1, 1, 1);  // the zone and the menu colour at first
    Image* plain = kit::AddImage(kit::Child(game, "Plain", {0, 0}, {10, 10}), nullptr, white);
    Image* menuMask = kit::AddImage(kit::Child(game, "Mask", {0, 0}, {10, 10}), nullptr,
                                    Tint{ColorTypeEnum::MenuColor});
    Text* label = kit::AddText(kit::Child(game, "Label", {0, 0}, {10, 10}), "x", 40,
                               Tint{ColorTypeEnum::UITextColor});
    Image* soft = kit::AddImage(kit::Child(game, "Soft", {0, 0}, {10, 10}), nullptr,
                                Tint{ColorTypeEnum::HighLightColor, 0.3f});
    // The widgets have to be in the scene first: the manager is expected to list the label already
    // when it is returned.
    sm_ = BuildStyleMaster(scene_);
    ASSERT_NE(sm_, nullptr);
    ASSERT_EQ(sm_->uiText.size(), 1u);
    EXPECT_EQ(sm_->uiText[0], label);
    EXPECT_TRUE(sm_->uiIcon.empty());

    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1), green(0, 1, 0, 1);
    sm_->SetZoneColor(red);
    EXPECT_EQ(plain->color, white);
    EXPECT_EQ(menuMask->color, white);
    sm_->SetMenuColor(blue);
    EXPECT_EQ(menuMask->color, blue);
    EXPECT_EQ(plain->color, white);
    sm_->SetUITextColor(green);
    EXPECT_EQ(label->color, green);
    sm_->SetHighLightColor(red);
    // The role's new colour keeps the widget's own alpha: red on a 0.3 tint gives (1, 0, 0, 0.3).
    EXPECT_EQ(soft->color, red.WithAlpha(0.3f));
}

}  // namespace
}  // namespace tess
