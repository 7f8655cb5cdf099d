#include "platform/Math.h"

#include <algorithm>

namespace tess {

Color HSVToRGB(float h, float s, float v) {
    s = std::clamp(s, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    if (!std::isfinite(h)) h = 0;
    h -= std::floor(h);  // wraps: 1 and -1 are red again
    if (s == 0) return {v, v, v, 1};
    const float h6 = h * 6.0f;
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

}  // namespace tess
