#pragma once
// Small value types shared by every layer: 2-D vectors in canvas units and
// RGBA colours with float channels in 0..1.
#include <cmath>
#include <cstdint>

namespace tess {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr bool operator==(const Vec2&) const = default;
};

// An axis-aligned rectangle given by its centre and full size.
struct Rect {
    Vec2 centre;
    Vec2 size;
    bool Contains(Vec2 p) const {
        return std::fabs(p.x - centre.x) <= size.x * 0.5f && std::fabs(p.y - centre.y) <= size.y * 0.5f;
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

// The standard HSV to RGB conversion; h, s, v in 0..1 (h wraps), result opaque.
Color HSVToRGB(float h, float s, float v);

// The WCAG relative luminance (alpha ignored) and contrast ratio, 1 to 21.
float RelativeLuminance(Color c);
float ContrastRatio(Color a, Color b);

}  // namespace tess
