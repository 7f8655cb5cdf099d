/*
 * Creates each sprite on the first call that needs it and keeps it in a function-local static, so
 * later calls return the same one. Plain shapes come from the platform's Sprite factories, while
 * the two pad-group backgrounds are painted pixel by pixel through SidedRect.
 */
#include "scene/Sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tess::sprites {

namespace {

constexpr float kButtonRadius = 26;
constexpr float kPillRadius = 48;
constexpr float kGroupRadius = 40;
constexpr float kGroupInnerShare = 0.35f;  // inner corners of a group, relative to the outer ones

// A rounded rectangle whose left and right corners have their own radius
// (pixels), for the nine-slice square the backend asks for.
SpriteRef SidedRect(const char* name, bool roundLeft) {
    return Sprite::Custom(
        name,
        [roundLeft](uint32_t* px, int w, int h) {
            // The corners get what the nine-slice middle leaves over: a square 80 pixels larger
            // than the middle has a big radius of 40 and a small one of 14. With nothing left
            // over, the radius is 0 and the corners stay square.
            const float corner = std::max(0.0f, float(std::min(w, h) - Sprite::kNineSliceMiddlePx) * 0.5f);
            const float big = corner, small = corner * kGroupInnerShare;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
                    const bool left = fx < w * 0.5f;
                    const float r = (left == roundLeft) ? big : small;
                    // Distance to the corner circle, when the point lies in that corner's box.
                    const float cx = left ? r : float(w) - r;
                    const float cy = fy < h * 0.5f ? r : float(h) - r;
                    // Pixels outside the corner boxes keep full coverage, which leaves the
                    // straight edges solid.
                    const bool inCornerBox = (left ? fx < cx : fx > cx) && (fy < h * 0.5f ? fy < cy : fy > cy);
                    float coverage = 1;
                    if (inCornerBox) {
                        const float d = std::sqrt((fx - cx) * (fx - cx) + (fy - cy) * (fy - cy)) - r;
                        // `d` is negative inside the arc, so coverage fades over one pixel: 1 at
                        // -0.5, 0.5 on the arc itself, 0 at 0.5.
                        coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
                    }
                    const uint32_t a = uint32_t(std::lround(coverage * 255.0f));
                    // Only alpha varies; the colour stays white even where the pixel is fully
                    // transparent.
                    px[y * w + x] = (a << 24) | 0x00FFFFFFu;
                }
            }
        },
        kGroupRadius);
}

}  // namespace

SpriteRef Card() {
    static const SpriteRef s = Sprite::RoundedRect(kCardRadius);
    return s;
}
SpriteRef Button() {
    static const SpriteRef s = Sprite::RoundedRect(kButtonRadius);
    return s;
}
SpriteRef Pill() {
    static const SpriteRef s = Sprite::RoundedRect(kPillRadius);
    return s;
}
SpriteRef Circle() {
    static const SpriteRef s = Sprite::Circle();
    return s;
}
SpriteRef RoundButton() {
    // Half of 132 is a radius of 66, at which the corner arcs meet and a square of that size looks
    // like a disc.
    static const SpriteRef s = Sprite::RoundedRect(kRoundButtonSize * 0.5f);
    return s;
}
SpriteRef TagOn() { return Circle(); }
SpriteRef TagOff() {
    static const SpriteRef s = Sprite::Ring(0.3f);
    return s;
}
SpriteRef GroupLeft() {
    static const SpriteRef s = SidedRect("pad-group-left", true);
    return s;
}
SpriteRef GroupRight() {
    static const SpriteRef s = SidedRect("pad-group-right", false);
    return s;
}

}  // namespace tess::sprites
