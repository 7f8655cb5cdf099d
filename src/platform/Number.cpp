#include "platform/Number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tess {

std::optional<float> ParseFloat(std::string_view word) {
    // strtof skips leading blanks and accepts "inf", "nan" and hex: a word is none of those.
    if (word.empty() || word.size() > 64 || word.find_first_of(" \t\n\r\f\vxXiInN") != std::string_view::npos)
        return std::nullopt;
    const std::string text(word);
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string FloatText(float v) {
    char buf[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, double(v));
        if (std::strtof(buf, nullptr) == v) break;  // 9 significant digits always read back exactly
    }
    return buf;
}

std::string OneDecimal(float v) {
    if (!std::isfinite(v)) return FloatText(v);
    const double tenths = std::round(double(v) * 10.0) / 10.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", tenths == 0 ? 0.0 : tenths);
    return buf;
}

}  // namespace tess
