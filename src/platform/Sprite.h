#pragma once
// Sprites are made by code: a painter fills RGBA pixels at the pixel size the
// renderer needs, so every sprite is sharp at any window size. Nine-slice
// sprites keep their corners (`border`, in canvas units) unscaled.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Math.h"

namespace tess {

struct Sprite {
    std::string name;
    // Paints w x h pixels, row-major from the top, premultiplied = false, 0xAARRGGBB.
    std::function<void(uint32_t* pixels, int w, int h)> paint;
    // Nine-slice: corner size in canvas units (0 = plain stretch). When set, the
    // painter is asked for a small square of 2 * b + kNineSliceMiddlePx pixels,
    // b being the corner size in pixels: corners of b pixels around a middle
    // that is stretched.
    float border = 0;
    static constexpr int kNineSliceMiddlePx = 4;
    // Painted once at this size (canvas units) when not 9-sliced and `fixedSize` is set,
    // e.g. a wallpaper; 0 = follow the drawn size.
    Vec2 fixedSize{0, 0};

    // Ready-made shapes (white; the Image colour tints them).
    static std::shared_ptr<const Sprite> RoundedRect(float radius);
    static std::shared_ptr<const Sprite> Circle();
    static std::shared_ptr<const Sprite> Ring(float thicknessFraction);  // of the radius
    // A rounded rectangle of `radius` blurred by `blur` (canvas units), drawn over
    // the shadowed rectangle grown by `blur` on every side.
    static std::shared_ptr<const Sprite> SoftShadow(float radius, float blur);
    static std::shared_ptr<const Sprite> Custom(std::string name, std::function<void(uint32_t*, int, int)> paint,
                                                float border = 0);
};

using SpriteRef = std::shared_ptr<const Sprite>;

// Fonts are looked up by fontconfig pattern in the SDL backend. `ttcIndex`
// picks a face in a collection (Noto Sans CJK: SC, TC, JP, KR).
struct Font {
    std::string name;     // for logs and caches
    std::string pattern;  // fontconfig pattern, e.g. "Noto Sans CJK SC:style=Regular"
    static const Font* Chinese();  // Simplified Chinese face
    static const Font* Default();  // the face used for every other language
    static const Font* Bold();
    static const Font* Icons();    // Material Icons; text is the glyph's UTF-8
};

// Icon code points live in platform/Icons.h (checked against the font).

}  // namespace tess
