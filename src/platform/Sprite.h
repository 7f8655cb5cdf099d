#pragma once
// Sprites are made by code: a painter fills RGBA pixels at the pixel size the
// renderer needs, so every sprite is sharp at any window size. Nine-slice
// sprites keep their corners (`border`, in canvas units) unscaled.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// A font is one face file of the game's own font folder (subsets cut at build
// time, see cmake/Fonts.cmake). Default() stands for the face of the chosen
// language: the text subsystem names that face with ChooseDefaultFace.
struct Font {
    std::string name;  // for logs
    std::string file;  // e.g. "tessaroo-sc.otf"; empty for Default()

    // The face that draws this font now: itself, or the chosen one for Default().
    const Font& Face() const;

    static const Font* Default();  // the chosen language's face; a Text's nullptr font means this
    static void ChooseDefaultFace(const Font* face);  // nullptr: back to Chinese()
    static const Font* Chinese();  // Simplified Chinese (Noto Sans CJK SC)
    static const Font* TraditionalChinese();
    static const Font* Japanese();
    static const Font* Korean();
    static const Font* Latin();  // English, Spanish, French, Portuguese
    static const Font* Bold();   // digits and Latin letters
    static const Font* Icons();  // Material Icons; text is the glyph's UTF-8
    // Every face file, Default() left out.
    static const std::vector<const Font*>& Faces();
};

// Icon code points live in platform/Icons.h (checked against the font).

}  // namespace tess
