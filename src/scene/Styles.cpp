/*
 * Builds the list of colour styles once and paints five wallpapers by arithmetic, with no image
 * files. Each painter fills a w by h buffer of packed pixels, row after row from the top. Colours
 * are worked on as floats from 0 to 1: a pixel is unpacked, mixed with a new colour and packed
 * again, so what is drawn later lies over what was drawn earlier. BuiltInStyles runs MakeStyles on
 * its first call, and the styles with a wallpaper hand their painter to a custom sprite there.
 */
#include "scene/Styles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "state/StyleColors.h"

namespace tess {

namespace {

// ---- painting helpers ----------------------------------------------------------

struct Rgb {
    float r, g, b;
};

constexpr Rgb FromBytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

// Moves from a at t = 0 to b at t = 1. t is not limited here, so a value outside that range
// overshoots and is cut off only when Pack clamps it.
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Clamps, rounds to the nearest byte and sets alpha to 255, so each painted pixel is opaque. Red
// 1, green 0.5, blue 0 gives 255, 128 (from 127.5) and 0, which is 0xFFFF8000.
uint32_t Pack(Rgb c) {
    auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return 0xFF000000u | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

// Drops the alpha byte. For an opaque pixel Pack gives back exactly the same value, so a blend of
// strength 0 changes nothing.
Rgb Unpack(uint32_t p) {
    return {float((p >> 16) & 0xFF) / 255.0f, float((p >> 8) & 0xFF) / 255.0f, float(p & 0xFF) / 255.0f};
}

// An S-shaped step from 0 to 1 that starts and ends flat, so fades show no hard ring. A quarter of
// the way in gives 0.0625 * 2.5 = 0.156, halfway gives 0.5. The edges must differ, as their
// distance is the divisor.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Wallpapers must look the same on every run and must not take numbers from
// the game's random engine, so they draw from their own small generator.
class Dice {
public:
    // The shifts in Next turn a zero state into zero again for good; the + 1 keeps seed 0 away
    // from that. Each draw changes the state, so an added or removed draw moves everything placed
    // after it.
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float Next() {  // 0..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Uses the low 24 bits, which a float holds exactly. Both 0 and 1 can come out, so a
        // position may fall right on the far edge of the picture; the shapes clip themselves to
        // the buffer.
        return float(state_ & 0xFFFFFF) / float(0xFFFFFF);
    }
    float Between(float a, float b) { return a + (b - a) * Next(); }

private:
    uint32_t state_;
};

// A vertical gradient through three colours (top, middle, bottom).
void Gradient(uint32_t* px, int w, int h, Rgb top, Rgb middle, Rgb bottom) {
    for (int y = 0; y < h; ++y) {
        // Samples the middle of the row. With h = 4, t is 0.125, 0.375, 0.625 and 0.875: the first
        // two rows are 25% and 75% of the way from top to middle, the last two 25% and 75% from
        // middle to bottom.
        const float t = (float(y) + 0.5f) / float(h);
        const Rgb c = t < 0.5f ? Mix(top, middle, t * 2) : Mix(middle, bottom, t * 2 - 1);
        const uint32_t p = Pack(c);
        std::fill(px + size_t(y) * size_t(w), px + size_t(y + 1) * size_t(w), p);
    }
}

// Blends `colour` over a soft disc (centre and radius in pixels); `softness`
// is the share of the radius that fades out.
void SoftDisc(uint32_t* px, int w, int h, float cx, float cy, float radius, Rgb colour, float alpha,
              float softness) {
    // Limits the work to the disc's bounding box inside the picture. For a disc wholly outside,
    // the end comes before the start and the loops do not run.
    const int x0 = std::max(0, int(cx - radius)), x1 = std::min(w - 1, int(cx + radius));
    const int y0 = std::max(0, int(cy - radius)), y1 = std::min(h - 1, int(cy + radius));
    const float inner = radius * (1 - softness);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= radius) continue;
            // Full strength up to `inner`, then a smooth fade to nothing at the rim. Radius 100
            // with softness 0.35 is solid up to 65 and at half strength at 82.5.
            const float a = alpha * (1 - Smooth(inner, radius, d));
            uint32_t& p = px[size_t(y) * size_t(w) + size_t(x)];
            p = Pack(Mix(Unpack(p), colour, a));
        }
    }
}

// A leaf: an ellipse pointed at both ends, rotated by `angle`, with a paler midrib.
void Leaf(uint32_t* px, int w, int h, float cx, float cy, float length, float width, float angle, Rgb colour,
          Rgb rib) {
    const float ca = std::cos(angle), sa = std::sin(angle);
    const float reach = length * 0.5f;
    // The box reaches half a length each way whatever the angle. That is enough while a leaf is
    // clearly longer than it is wide; the caller keeps the width at 30% to 42% of the length.
    const int x0 = std::max(0, int(cx - reach)), x1 = std::min(w - 1, int(cx + reach));
    const int y0 = std::max(0, int(cy - reach)), y1 = std::min(h - 1, int(cy + reach));
    const float aa = 1.5f;  // edge softening, pixels
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            const float u = (dx * ca + dy * sa) / reach;       // along the leaf, -1..1
            const float v = (-dx * sa + dy * ca);              // across, pixels
            if (u <= -1 || u >= 1) continue;
            // The squared term closes the leaf to a point at both ends, and the last factor makes
            // the half with negative u fuller. With width 40 the half width is about 16.9 at u =
            // -0.5 but 13.1 at u = 0.5.
            const float halfWidth = width * 0.5f * (1 - u * u) * (1 - 0.25f * u);
            const float edge = halfWidth - std::fabs(v);
            if (edge <= -aa) continue;
            // The edge fades over three pixels: 0 at 1.5 pixels outside the outline, 0.5 on it and
            // 1 at 1.5 pixels inside.
            const float cover = std::clamp((edge + aa) / (2 * aa), 0.0f, 1.0f);
            // Darkens one side to about 0.70 and leaves the other near 1, which makes the leaf
            // look curved. The lower limit of 1 keeps the division tame at the tips, where the
            // half width goes to 0.
            const float shade = 0.85f + 0.15f * (v / std::max(1.0f, halfWidth));
            Rgb c{colour.r * shade, colour.g * shade, colour.b * shade};
            // The rib is at least a pixel wide to each side, so it survives on small leaves, and
            // it stops short of the tips.
            if (std::fabs(v) < std::max(1.0f, width * 0.03f) && std::fabs(u) < 0.92f) c = Mix(c, rib, 0.6f);
            uint32_t& p = px[size_t(y) * size_t(w) + size_t(x)];
            p = Pack(Mix(Unpack(p), c, cover * 0.92f));
        }
    }
}

// ---- the wallpapers ------------------------------------------------------------

// Violet night fading into teal, crossed by two slow, glowing curtains of light.
void PaintAurora(uint32_t* px, int w, int h) {
    Gradient(px, w, h, FromBytes(38, 24, 82), FromBytes(88, 54, 150), FromBytes(24, 140, 160));
    const Rgb glowA = FromBytes(120, 255, 200), glowB = FromBytes(255, 160, 230);
    for (int y = 0; y < h; ++y) {
        const float fy = (float(y) + 0.5f) / float(h);
        for (int x = 0; x < w; ++x) {
            const float fx = (float(x) + 0.5f) / float(w);
            const float a = 0.22f + 0.06f * std::sin(fx * 9.0f);
            // A bell curve around a wavy centre line: 1 on the line, 0.37 at a distance of 0.06 of
            // the height and 0.02 at twice that. The sine of fx bends the line by up to 0.10 of
            // the height.
            const float band1 = std::exp(-std::pow((fy - a - 0.10f * std::sin(fx * 5.2f + 0.7f)) / 0.06f, 2.0f));
            const float b = 0.62f + 0.05f * std::sin(fx * 7.0f + 2.0f);
            const float band2 = std::exp(-std::pow((fy - b - 0.08f * std::sin(fx * 4.1f)) / 0.05f, 2.0f));
            uint32_t& p = px[size_t(y) * size_t(w) + size_t(x)];
            Rgb c = Unpack(p);
            c = Mix(c, glowA, 0.35f * band1);
            c = Mix(c, glowB, 0.22f * band2);
            p = Pack(c);
        }
    }
    Dice dice(3);
    // Sizes follow the shorter side, so shapes keep their proportion in portrait and landscape. At
    // 1000 pixels a star has a radius of 2 to 6.
    const float unit = float(std::min(w, h));
    for (int i = 0; i < 70; ++i) {  // a few faint stars in the upper half
        const float x = dice.Next() * float(w), y = dice.Next() * float(h) * 0.55f;
        SoftDisc(px, w, h, x, y, unit * dice.Between(0.002f, 0.006f), FromBytes(255, 255, 255),
                 dice.Between(0.3f, 0.8f), 0.7f);
    }
}

// Warm evening blur: soft discs of light on a deep amber gradient.
void PaintBokeh(uint32_t* px, int w, int h) {
    Gradient(px, w, h, FromBytes(64, 30, 44), FromBytes(132, 62, 52), FromBytes(196, 118, 64));
    const Rgb lights[] = {FromBytes(255, 214, 150), FromBytes(255, 170, 120), FromBytes(255, 236, 200),
                          FromBytes(250, 140, 150)};
    Dice dice(4);
    const float unit = float(std::min(w, h));
    for (int i = 0; i < 46; ++i) {
        const float x = dice.Next() * float(w), y = dice.Next() * float(h);
        const float r = unit * dice.Between(0.03f, 0.14f);
        // Takes the four light colours in turn instead of drawing one, so they appear in nearly
        // equal numbers.
        const Rgb c = lights[i % 4];
        SoftDisc(px, w, h, x, y, r, c, dice.Between(0.10f, 0.28f), dice.Between(0.25f, 0.6f));
    }
}

// Soft triangles: a lattice of slightly different slate and mint shades.
void PaintMosaic(uint32_t* px, int w, int h) {
    const float cell = float(std::max(w, h)) / 12.0f;
    // The factor is half the square root of 3, the height of an equilateral triangle of side 1. A
    // picture 2400 pixels on its longer side has cells 200 wide and rows 173.2 high.
    const float rowH = cell * 0.8660254f;
    const Rgb top = FromBytes(44, 62, 80), bottom = FromBytes(30, 120, 118);
    for (int y = 0; y < h; ++y) {
        const float fy = (float(y) + 0.5f);
        const int row = int(fy / rowH);
        const float ty = fy / rowH - float(row);  // 0..1 down the row
        const Rgb base = Mix(top, bottom, fy / float(h));
        for (int x = 0; x < w; ++x) {
            // Odd rows are shifted by half a cell, so the triangle tips of one row meet the base
            // corners of the row above.
            const float fx = (float(x) + 0.5f) / cell + (row % 2 ? 0.5f : 0.0f);
            const int col = int(std::floor(fx));
            const float tx = fx - float(col);
            // Each parallelogram of the row splits into an upward and a downward triangle.
            const bool upper = tx < 0.5f ? (ty > 1 - 2 * tx) : (ty > 2 * tx - 1);
            // A hash of row, column and side, so the shade needs no stored table and does not
            // change within one id. Row 0, column 0 gives id 0 and shade 0 for the lower value;
            // the upper one gives 10368889, so shade 0.889.
            const uint32_t id = uint32_t(row * 73 + col * 2 + (upper ? 1 : 0)) * 2654435761u >> 8;
            const float shade = float(id % 1000) / 1000.0f;  // 0..1
            // A high shade adds more mint (5% to 21%) and the next line adds less dark (10% down
            // to 0), so both push the same way and widen the contrast.
            Rgb c = Mix(base, FromBytes(120, 220, 190), 0.05f + 0.16f * shade);
            c = Mix(c, FromBytes(20, 30, 40), 0.10f * (1 - shade));
            px[size_t(y) * size_t(w) + size_t(x)] = Pack(c);
        }
    }
}

// Layers of leaves over deep forest green.
void PaintJungle(uint32_t* px, int w, int h) {
    Gradient(px, w, h, FromBytes(16, 58, 36), FromBytes(28, 88, 50), FromBytes(12, 46, 30));
    const Rgb greens[] = {FromBytes(30, 110, 58), FromBytes(48, 140, 70), FromBytes(70, 160, 80),
                          FromBytes(24, 92, 52), FromBytes(96, 176, 92)};
    Dice dice(6);
    const float unit = float(std::min(w, h));
    for (int layer = 0; layer < 3; ++layer) {
        // 26, 20 and then 14 leaves. Each layer is larger (factors 1, 1.25, 1.5) and less darkened
        // (35%, 20%, 5%) than the one before, so the last painted looks nearest.
        const int count = 26 - layer * 6;
        for (int i = 0; i < count; ++i) {
            const float x = dice.Next() * float(w), y = dice.Next() * float(h);
            const float len = unit * dice.Between(0.22f, 0.42f) * (1 + 0.25f * float(layer));
            const float angle = dice.Between(0, 6.2831853f);
            const Rgb c = Mix(greens[(i + layer) % 5], FromBytes(8, 30, 20), 0.35f - 0.15f * float(layer));
            Leaf(px, w, h, x, y, len, len * dice.Between(0.30f, 0.42f), angle, c, FromBytes(170, 220, 150));
        }
    }
    // Light through the canopy.
    for (int i = 0; i < 10; ++i)
        SoftDisc(px, w, h, dice.Next() * float(w), dice.Next() * float(h), unit * dice.Between(0.08f, 0.2f),
                 FromBytes(230, 255, 170), 0.10f, 0.9f);
}

// Sunset over the sea: layered waves under a sky from deep rose (behind the
// game-info line) to peach.
void PaintDusk(uint32_t* px, int w, int h) {
    Gradient(px, w, h, FromBytes(128, 50, 92), FromBytes(236, 120, 116), FromBytes(90, 60, 130));
    const float unit = float(std::min(w, h));
    // The sun comes before the waves, so any part of it that reaches below a crest is covered.
    SoftDisc(px, w, h, float(w) * 0.7f, float(h) * 0.28f, unit * 0.22f, FromBytes(255, 236, 190), 0.9f, 0.35f);
    const Rgb waves[] = {FromBytes(200, 90, 130), FromBytes(150, 70, 130), FromBytes(104, 56, 124),
                         FromBytes(64, 40, 104)};
    for (int i = 0; i < 4; ++i) {
        // The crests lie around 0.46, 0.59, 0.72 and 0.85 of the height. Each wave fills
        // everything below its crest, so they must be painted from the highest to the lowest; in
        // reverse the first would hide the others.
        const float level = 0.46f + 0.13f * float(i);
        const float amp = 0.018f + 0.006f * float(i), freq = 6.0f + 2.5f * float(i), phase = 1.3f * float(i);
        for (int x = 0; x < w; ++x) {
            const float fx = (float(x) + 0.5f) / float(w);
            const float crest = (level + amp * std::sin(fx * freq + phase)) * float(h);
            const int from = std::max(0, int(crest));
            for (int y = from; y < h; ++y) {
                // Softens the crest by the share of the pixel below it. With the crest at 100.3,
                // row 100 is covered by 0.2 and row 101 fully.
                const float cover = std::clamp(float(y) + 0.5f - crest, 0.0f, 1.0f);
                uint32_t& p = px[size_t(y) * size_t(w) + size_t(x)];
                p = Pack(Mix(Unpack(p), waves[i], cover));
            }
        }
    }
}

// Takes a plain function pointer, so a painter can capture nothing and must work from the buffer
// and its size alone.
SpriteRef Wallpaper(const char* name, void (*paint)(uint32_t*, int, int)) {
    auto sprite = Sprite::Custom(name, paint);
    return sprite;
}

ColorData Style(const char* name, Color defaultNum, Color num, Color panel, Color highLight, Color zone, Color menu,
                Color uiText, SpriteRef wallpaper = nullptr, bool jungle = false) {
    ColorData d;
    d.styleName = name;
    d.defaultNumColor = defaultNum;
    d.numColor = num;
    d.panelColor = panel;
    d.highLightColor = highLight;
    d.zoneColor = zone;
    d.menuColor = menu;
    d.UITextColor = uiText;
    // Must be read before the next line moves the sprite away; afterwards the parameter may be
    // empty and the flag would be wrong.
    d.hasWallpaper = wallpaper != nullptr;
    d.wallpaper = std::move(wallpaper);
    d.isJungle = jungle;
    return d;
}

// The order of the entries matters: the scene's own colours must stay first, because style 0
// stands for them. Putting a style in between shifts the number of each style after it.
std::vector<ColorData> MakeStyles() {
    using C = Color;
    std::vector<ColorData> s;
    // The scene's own colours.
    s.push_back(Style("Lagoon", StyleColors::InitialDefaultNumColor, StyleColors::InitialNumColor,
                      StyleColors::InitialPanelColor, StyleColors::InitialHighLightColor,
                      StyleColors::InitialZoneColor, StyleColors::InitialMenuColor,
                      StyleColors::InitialUITextColor));
    // Every style reaches the contrast minimums of style/Contrast.h: entries
    // deep enough for the highlight, the panel (or the top of the wallpaper)
    // dark enough for the game-info line.
    s.push_back(Style("Coral", C::Bytes(74, 52, 50), C::Bytes(140, 60, 52), C::Bytes(163, 99, 83),
                      C::Bytes(255, 206, 190), C::Bytes(255, 252, 249), C::Bytes(255, 247, 242),
                      C::Bytes(106, 76, 70)));
    // A dark board under a twilight sky: the game-info line is drawn in the
    // board's colour, so the frame around it is the lighter one.
    s.push_back(Style("Midnight", C::Bytes(236, 240, 250), C::Bytes(140, 200, 255), C::Bytes(112, 138, 196),
                      C::Bytes(52, 68, 110), C::Bytes(28, 34, 54), C::Bytes(24, 30, 46), C::Bytes(200, 212, 236)));
    s.push_back(Style("Aurora", C::Bytes(52, 40, 76), C::Bytes(92, 62, 154), C::Bytes(70, 46, 130),
                      C::Bytes(222, 206, 255), C::Bytes(255, 255, 255), C::Bytes(250, 248, 255),
                      C::Bytes(86, 76, 107), Wallpaper("wallpaper-aurora", PaintAurora)));
    s.push_back(Style("Ember", C::Bytes(72, 54, 44), C::Bytes(135, 74, 30), C::Bytes(132, 62, 52),
                      C::Bytes(255, 222, 182), C::Bytes(255, 252, 246), C::Bytes(255, 249, 240),
                      C::Bytes(107, 84, 70), Wallpaper("wallpaper-bokeh", PaintBokeh)));
    s.push_back(Style("Mosaic", C::Bytes(40, 56, 66), C::Bytes(20, 99, 86), C::Bytes(40, 80, 96),
                      C::Bytes(180, 236, 220), C::Bytes(250, 253, 252), C::Bytes(246, 251, 250),
                      C::Bytes(70, 91, 99), Wallpaper("wallpaper-mosaic", PaintMosaic)));
    // The one entry that passes true for the last argument, which marks it as the jungle style.
    s.push_back(Style("Jungle", C::Bytes(36, 56, 38), C::Bytes(40, 102, 49), C::Bytes(28, 88, 50),
                      C::Bytes(204, 238, 182), C::Bytes(250, 255, 244), C::Bytes(244, 251, 238),
                      C::Bytes(69, 96, 69), Wallpaper("wallpaper-jungle", PaintJungle), true));
    s.push_back(Style("Dusk", C::Bytes(72, 48, 80), C::Bytes(142, 58, 83), C::Bytes(150, 70, 130),
                      C::Bytes(255, 208, 214), C::Bytes(255, 251, 250), C::Bytes(255, 246, 244),
                      C::Bytes(102, 72, 95), Wallpaper("wallpaper-dusk", PaintDusk)));
    return s;
}

}  // namespace

// The static is filled on the first call, safely even when threads race for it, and lives until
// the program ends, so callers may keep references into it.
const std::vector<ColorData>& BuiltInStyles() {
    static const std::vector<ColorData> styles = MakeStyles();
    return styles;
}

}  // namespace tess
