/*
 * Reduces a style to one readability number. Checks flattens translucent colours onto their
 * backgrounds with Over and pairs each contrast ratio with its minimum, Margin keeps the worst
 * pair, and Readable compares that with 1. Role hands out writable fields, so a caller can fill a
 * style role by role and then measure it, while Current copies the live colours into such a style.
 */
#include "style/Contrast.h"

#include <algorithm>
#include <cmath>

#include "state/StyleColors.h"

namespace tess {

float Contrast::Luminance(Color c) { return RelativeLuminance(c); }

float Contrast::Ratio(Color a, Color b) { return ContrastRatio(a, b); }

// The alpha of the bottom colour is ignored and the result is opaque, so it can be passed on as a
// background. A channel of 0.2 at alpha 0.5 over 0.8 gives 0.1 + 0.4 = 0.5.
Color Contrast::Over(Color top, Color bottom) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a), top.b * a + bottom.b * (1 - a), 1};
}

Color Contrast::Average(const Sprite& sprite, float x0, float y0, float x1, float y1, int w, int h) {
    if (!sprite.paint || w <= 0 || h <= 0) return {0, 0, 0, 1};
    std::vector<uint32_t> px(size_t(w) * size_t(h), 0);
    sprite.paint(px.data(), w, h);
    double r = 0, g = 0, b = 0;
    int n = 0;
    // The band is rounded outwards and clipped to the picture. At the default height of 384,
    // InfoTop to InfoBottom is 13.06 to 31.1, which takes rows 13 to 31.
    for (int y = std::max(0, int(y0 * float(h))); y < std::min(h, int(std::ceil(y1 * float(h)))); ++y)
        for (int x = std::max(0, int(x0 * float(w))); x < std::min(w, int(std::ceil(x1 * float(w)))); ++x, ++n) {
            // Red, green and blue sit in bits 16, 8 and 0; the top byte is not read, so a pixel
            // left at zero counts as black.
            const uint32_t p = px[size_t(y) * size_t(w) + size_t(x)];
            r += double((p >> 16) & 0xFF);
            g += double((p >> 8) & 0xFF);
            b += double(p & 0xFF);
        }
    if (n == 0) return {0, 0, 0, 1};
    return {float(r / n / 255.0), float(g / n / 255.0), float(b / n / 255.0), 1};
}

std::vector<Contrast::Check> Contrast::Checks(const ColorData& s, Color infoBackdrop) {
    // The menu colour enters no check, and the panel colour counts only when the caller passes it
    // as the backdrop. The info line is drawn in the zone colour, so there the zone is the
    // foreground.
    const Color zone = s.zoneColor.WithAlpha(1), high = s.highLightColor.WithAlpha(1);
    const Color conflict = Over(ErrorWash, zone), conflictHigh = Over(ErrorWash, high);
    const Color mark = s.UITextColor.WithAlpha(StyleColors::TagAlpha);
    return {
        {"given digit on the zone", Ratio(s.defaultNumColor, zone), Text},
        {"given digit on the highlight", Ratio(s.defaultNumColor, high), Text},
        {"given digit on a conflict", Ratio(s.defaultNumColor, conflict), Text},
        {"given digit on a highlighted conflict", Ratio(s.defaultNumColor, conflictHigh), Text},
        {"entered digit on the zone", Ratio(s.numColor, zone), Text},
        {"entered digit on the highlight", Ratio(s.numColor, high), Text},
        {"entered digit on a conflict", Ratio(s.numColor, conflict), Text},
        {"entered digit on a highlighted conflict", Ratio(s.numColor, conflictHigh), Text},
        {"game-info line", Ratio(zone, infoBackdrop.WithAlpha(1)), Text},
        // Marks are the smallest text on the board: they need what text needs,
        // on the zone and on the highlight (a related or selected cell, and
        // the disc under the mark of the highlighted digit).
        {"pencil mark on the zone", Ratio(Over(mark, zone), zone), Text},
        {"pencil mark on the highlight", Ratio(Over(mark, high), high), Text},
        {"conflict marker", Ratio(s.defaultNumColor, conflict), Marks},
        {"selection frame on the zone", Ratio(s.numColor, zone), Marks},
        {"selection frame on the highlight", Ratio(s.numColor, high), Marks},
    };
}

ColorData Contrast::Current() {
    ColorData d;
    d.defaultNumColor = StyleColors::DefaultNumColor;
    d.numColor = StyleColors::NumColor;
    d.panelColor = StyleColors::PanelColor;
    d.highLightColor = StyleColors::HighLightColor;
    d.zoneColor = StyleColors::ZoneColor;
    d.menuColor = StyleColors::MenuColor;
    d.UITextColor = StyleColors::UITextColor;
    return d;
}

Color& Contrast::Role(ColorData& s, ColorTypeEnum role) {
    switch (role) {
        case ColorTypeEnum::DefaultNumColor: return s.defaultNumColor;
        case ColorTypeEnum::NumColor: return s.numColor;
        case ColorTypeEnum::PanelColor: return s.panelColor;
        case ColorTypeEnum::HighLightColor: return s.highLightColor;
        case ColorTypeEnum::ZoneColor: return s.zoneColor;
        case ColorTypeEnum::MenuColor: return s.menuColor;
        case ColorTypeEnum::UITextColor: return s.UITextColor;
    }
    // Reached only by a value outside the enum; a write through the result then changes the
    // given-digit colour.
    return s.defaultNumColor;
}

bool Contrast::Readable(const ColorData& style, Color infoBackdrop) { return Margin(style, infoBackdrop) >= 1; }

float Contrast::Margin(const ColorData& style, Color infoBackdrop) {
    float margin = 1e9f;
    for (const Check& c : Checks(style, infoBackdrop)) margin = std::min(margin, c.ratio / c.minimum);
    return margin;
}

}  // namespace tess
