/*
 * Converts HSV to RGB and measures how well two colours contrast. ContrastRatio rests on
 * RelativeLuminance, which clamps each channel and undoes the sRGB curve before weighting it.
 */
#include "platform/Math.h"

#include <algorithm>
#include <cmath>

namespace tess {

Color HSVToRGB(float h, float s, float v) {
    s = std::clamp(s, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    if (!std::isfinite(h)) h = 0;
    h -= std::floor(h);  // wraps: 1 and -1 are red again
    if (s == 0) return {v, v, v, 1};
    const float h6 = h * 6.0f;
    // A tiny negative hue can round to exactly 1 when wrapped, giving h6 = 6; held to sector 5, f
    // is 1 and q equals p, which is still red.
    const int sector = std::min(int(std::floor(h6)), 5);
    const float f = h6 - float(sector);
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

float RelativeLuminance(Color c) {
    auto linear = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float ContrastRatio(Color a, Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // Black and white give 1.05 / 0.05 = 21, in either order.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace tess
