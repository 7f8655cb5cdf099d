#pragma once
// Drawing: the platform walks the active tree in hierarchy order (parents
// before children, children in order) and sends draw commands, in window
// pixels, to a RenderBackend. The SDL backend rasterises sprites and text
// (cached by sprite and pixel size, by text, font and pixel size); the null
// backend only counts commands.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/Sprite.h"
#include "platform/TextLayout.h"
#include "platform/Widgets.h"

namespace tess {

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left origin, y down
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Begin(int widthPx, int heightPx, Color clear) = 0;
    // A frame drawn only inside `area` (whole pixels): what lies outside is
    // kept from the frame before. Only for a backend that KeepsPicture(); the
    // others draw the whole frame.
    virtual void BeginArea(int widthPx, int heightPx, Color clear, PixelRect area) {
        (void)area;
        Begin(widthPx, heightPx, clear);
    }
    // The target holds the last frame's picture until the next is drawn.
    virtual bool KeepsPicture() const { return false; }
    // A backdrop: the picture of a frame's first commands (what stays while
    // cells change beneath nothing), kept off screen by a backend that
    // KeepsPicture(), so that a frame drawn in areas copies it in place of
    // drawing those layers again. BeginBackdrop starts drawing into it (false
    // when the backend keeps none); the commands and EndBackdrop follow.
    // DrawBackdrop, right after BeginArea, puts the area's part of it (false
    // when there is none: the area is drawn from the clear up).
    virtual bool BeginBackdrop(int /*widthPx*/, int /*heightPx*/, Color /*clear*/) { return false; }
    virtual void EndBackdrop() {}
    virtual bool DrawBackdrop(PixelRect /*area*/) { return false; }
    virtual void DrawSprite(const Sprite* sprite, PixelRect dst, Color tint, float borderPx) = 0;  // sprite may be null
    virtual void DrawRect(PixelRect dst, Color color) = 0;
    virtual void DrawText(const std::string& utf8, const Font* font, float pixelSize, PixelRect box, TextAlign align,
                          bool wrap, Color color) = 0;
    // Width and height in pixels of a text drawn at pixelSize (for wrapping and layout).
    virtual void MeasureText(const std::string& utf8, const Font* font, float pixelSize, float* w, float* h) = 0;
    virtual void PushClip(PixelRect clip) = 0;
    virtual void PopClip() = 0;
    virtual void End() = 0;

    // How a label drawn at pixelSize goes into its box (TextLayout.h); kept
    // per text, font, size and box, since labels rarely change.
    const TextLayout& LayOut(const Text& text, float pixelSize, PixelRect box);

protected:
    void ForgetLayouts() { layouts_.clear(); }

private:
    std::unordered_map<std::string, TextLayout> layouts_;
    std::string layoutKey_;
};

class NullRenderBackend : public RenderBackend {
public:
    void Begin(int, int, Color) override { commands = 0; }
    void DrawSprite(const Sprite*, PixelRect, Color, float) override { ++commands; }
    void DrawRect(PixelRect, Color) override { ++commands; }
    void DrawText(const std::string&, const Font*, float, PixelRect, TextAlign, bool, Color) override { ++commands; }
    void MeasureText(const std::string& utf8, const Font*, float pixelSize, float* w, float* h) override {
        *w = float(utf8.size()) * pixelSize * 0.5f;
        *h = pixelSize * 1.2f;
    }
    void PushClip(PixelRect) override {}
    void PopClip() override {}
    void End() override {}
    int commands = 0;
};

// Draws a scene: Shadow, then Image or Text of each object, then its children.
// Invisible things (alpha 0, zero scale, disabled Text) are skipped. A Shadow
// with blur draws Sprite::SoftShadow under an Image (a copy of the text under a
// Text); with blur 0 a tinted copy of the graphic.
void DrawScene(const class Scene& scene, RenderBackend& backend, int widthPx, int heightPx, Color clear);

// Every label as the scene would draw it now: active, enabled, with text and
// a non-zero scale (its alpha is not asked: a label faded out still has to
// fit once it fades in). In hierarchy order.
struct LabelLayout {
    const Text* text = nullptr;
    PixelRect box;
    TextLayout layout;
    float pixelsPerUnit = 1;  // window pixels per canvas unit
};
std::vector<LabelLayout> LayOutLabels(const class Scene& scene, RenderBackend& backend, int widthPx, int heightPx);

// Canvas <-> window pixels for the current window, from the first root
// CanvasScaler (match width when there is none).
struct CanvasMapping {
    float scale = 0.5f;        // pixels per canvas unit
    float widthPx = 540, heightPx = 960;
    Vec2 VisibleSize() const { return {widthPx / scale, heightPx / scale}; }  // canvas units
    Vec2 ToCanvas(float px, float py) const;  // window pixels -> canvas world
    PixelRect ToPixels(const Rect& r) const;
    static CanvasMapping For(const class Scene* scene, int widthPx, int heightPx);
};

}  // namespace tess
