/*
 * Draws a small scene into a backend that turns draw calls into text lines, then compares the
 * whole list, so order, pixel position, alpha and border are checked together without a real
 * window. A second test checks the mapping between canvas and pixels in both directions. Canvas
 * coordinates start at the centre with y up, while pixels start at the top left with y down.
 */
#include "platform/Renderer.h"

#include <gtest/gtest.h>

#include "platform/Scene.h"

namespace tess {
namespace {

// Writes each command as a line: what, which, where (pixels).
class RecordingBackend : public NullRenderBackend {
public:
    void DrawSprite(const Sprite* sprite, PixelRect r, Color tint, float borderPx) override {
        Note("sprite " + (sprite ? sprite->name : std::string("none")), r, tint.a, borderPx);
    }
    void DrawRect(PixelRect r, Color c) override { Note("rect", r, c.a, 0); }
    void DrawText(const std::string& text, const Font*, float px, PixelRect r, TextAlign, bool, Color c) override {
        Note("text " + text + " " + std::to_string(int(px)), r, c.a, 0);
    }
    void PushClip(PixelRect r) override { Note("clip", r, 1, 0); }
    void PopClip() override { lines.push_back("unclip"); }
    std::vector<std::string> lines;

private:
    // %g drops trailing zeros and %.2g keeps two significant digits, so tiny float errors do not
    // break the string comparison. The name is joined outside the fixed buffer, so a long text is
    // not cut.
    void Note(const std::string& what, PixelRect r, float alpha, float border) {
        char buf[160];
        std::snprintf(buf, sizeof buf, " %g,%g %gx%g a%.2g b%g", r.x, r.y, r.w, r.h, alpha, border);
        lines.push_back(what + buf);
    }
};

TEST(RendererTest, DrawsInHierarchyOrderAndSkipsWhatIsInvisible) {
    Scene scene("Draw");
    SceneObject* panel = scene.AddRoot("Panel");  // 540 x 960 window: half a pixel per unit
    // Centred on pixel (270, 480), 400 x 200 units become 200 x 100 pixels: left is 270 - 100 =
    // 170, top is 480 - 50 = 430.
    panel->size = {400, 200};
    panel->clipChildren = true;
    auto* image = panel->Add<Image>();
    image->sprite = Sprite::RoundedRect(20);
    auto* shadow = panel->Add<Shadow>();
    shadow->blur = 0;
    shadow->effectDistance = {0, -10};
    SceneObject* label = panel->AddChild("Label");
    label->size = {200, 100};
    label->Add<Text>()->text = "Hi";
    label->Get<Text>()->fontSize = 40;

    SceneObject* hiddenText = panel->AddChild("Off");
    auto* off = hiddenText->Add<Text>();
    off->text = "off";
    off->SetEnabled(false);
    // Zero alpha leaves nothing to see, so this image must add no line.
    panel->AddChild("Clear")->Add<Image>()->color.a = 0;
    panel->AddChild("Flat")->scale = {0, 1};
    scene.AddRoot("Inactive")->Add<Image>();
    scene.Find("Inactive")->SetActive(false);
    SceneObject* button = scene.AddRoot("Button");
    // With no sprite set, the image reaches the backend as a plain rect.
    button->Add<Image>();
    button->Add<Button>()->interactable = false;

    RecordingBackend b;
    DrawScene(scene, b, 540, 960, Color(0, 0, 0));
    const std::vector<std::string> expected{
        "sprite rounded:20.000000 170,435 200x100 a0.25 b10",  // the shadow, 5 px lower
        "sprite rounded:20.000000 170,430 200x100 a1 b10",
        "clip 170,430 200x100 a1 b0",
        "text Hi 20 220,455 100x50 a1 b0",
        "unclip",
        "rect 245,455 50x50 a0.4 b0",  // a button that cannot be pressed is dimmed
    };
    EXPECT_EQ(b.lines, expected);
}

TEST(RendererTest, TheFirstRootScalerDecidesTheMapping) {
    Scene scene("Map");
    scene.AddRoot("Plain");
    auto* scaler = scene.AddRoot("Canvas")->Add<CanvasScaler>();
    // A value of 1 matches the height: 1620 / 1920 = 0.84375. Matching the width would give 1080 /
    // 1080 = 1, so the result shows which side was used.
    scaler->matchWidthOrHeight = 1;
    CanvasMapping m = CanvasMapping::For(&scene, 1080, 1620);
    EXPECT_FLOAT_EQ(m.scale, 0.84375f);
    // The rect is a centre and a size: its left edge is 100 - 200 / 2 = 0 and its top is 100 + 100
    // / 2 = 150 above the canvas centre.
    const PixelRect r = m.ToPixels({{100, 100}, {200, 100}});
    EXPECT_FLOAT_EQ(r.x, 540 + 0.84375f * 0);
    EXPECT_FLOAT_EQ(r.y, 810 - 0.84375f * 150);
    EXPECT_FLOAT_EQ(r.w, 0.84375f * 200);
    const Vec2 back = m.ToCanvas(r.x, r.y);
    EXPECT_NEAR(back.x, 0, 1e-3f);
    EXPECT_NEAR(back.y, 150, 1e-3f);
    EXPECT_FLOAT_EQ(CanvasMapping::For(nullptr, 540, 960).scale, 0.5f);  // match width without a scaler
}

}  // namespace
}  // namespace tess
