/*
 * Draws the icon from one list of rounded boxes in units of the icon's side, so the bitmap and the
 * SVG share a single layout. Drawing lists the boxes back to front; Pixels blends them in that
 * order by signed distance, and Svg writes them in that order as rect elements. A change of layout
 * or colour belongs in Drawing.
 */
#include "scene/AppIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Math.h"
#include "state/StyleColors.h"

namespace tess::app_icon {

namespace {

// A rounded rectangle in units of the icon's side (0..1, y down).
struct Box {
    float x, y, w, h, radius;
    Color color;
};

std::vector<Box> Drawing(Shape shape) {
    const bool maskable = shape == Shape::Maskable;
    std::vector<Box> boxes;
    if (maskable) boxes.push_back({0, 0, 1, 1, 0, StyleColors::InitialPanelColor});
    else boxes.push_back({0.06f, 0.06f, 0.88f, 0.88f, 0.2f, StyleColors::InitialPanelColor});
    // The board: inside the safe circle (radius 0.4) when maskable.
    const float side = maskable ? 0.54f : 0.62f, gap = side * 0.06f;
    // Three tiles and two gaps fill the side. Maskable: gap 0.0324, tile 0.1584, origin 0.23; the
    // board's corner is 0.27 * sqrt(2) = 0.382 from the centre, just inside the 0.4.
    const float tile = (side - 2 * gap) / 3, origin = (1 - side) / 2;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const bool centre = r == 1 && c == 1;
            boxes.push_back({origin + float(c) * (tile + gap), origin + float(r) * (tile + gap), tile, tile,
                             tile * 0.24f,
                             centre ? StyleColors::InitialHighLightColor : StyleColors::InitialZoneColor});
        }
    // The selected cell, a dot of the digit colour in the centre tile.
    const float dot = tile * 0.46f;
    boxes.push_back({0.5f - dot / 2, 0.5f - dot / 2, dot, dot, dot / 2, StyleColors::InitialNumColor});
    return boxes;
}

// Signed distance (> 0 outside) from (px, py) to the box, all in pixels.
float Distance(const Box& b, float scale, float px, float py) {
    const float halfW = b.w * scale / 2, halfH = b.h * scale / 2, r = b.radius * scale;
    // q is measured from the inner rectangle left when the radius is taken off each side. With
    // half sides 10 and r 4, a point 12 right of the centre has qx 6 and qy -6: 6 + 0 - 4 = 2 px
    // outside; the centre gives 0 - 6 - 4 = -10.
    const float qx = std::fabs(px - (b.x * scale + halfW)) - (halfW - r);
    const float qy = std::fabs(py - (b.y * scale + halfH)) - (halfH - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

uint8_t Byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::vector<uint32_t> Pixels(int size, Shape shape) {
    size = std::max(1, size);
    const auto boxes = Drawing(shape);
    std::vector<uint32_t> pixels(size_t(size) * size_t(size));
    const float scale = float(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Source-over, box after box, in straight alpha.
            float r = 0, g = 0, b = 0, a = 0;
            for (const Box& box : boxes) {
                // A ramp one pixel wide across the edge: 0.5 when the pixel's centre lies on it, 1
                // from half a pixel inside.
                const float cover =
                    std::clamp(0.5f - Distance(box, scale, float(x) + 0.5f, float(y) + 0.5f), 0.0f, 1.0f) *
                    box.color.a;
                // Also keeps out above 0 for the divisions below: on an empty pixel it equals
                // cover.
                if (cover <= 0) continue;
                const float out = cover + a * (1 - cover);
                // Over an empty pixel a is 0 and the box's colour comes out undimmed, so soft
                // edges get no dark fringe.
                r = (box.color.r * cover + r * a * (1 - cover)) / out;
                g = (box.color.g * cover + g * a * (1 - cover)) / out;
                b = (box.color.b * cover + b * a * (1 - cover)) / out;
                a = out;
            }
            pixels[size_t(y) * size_t(size) + size_t(x)] =
                uint32_t(Byte(a)) << 24 | uint32_t(Byte(r)) << 16 | uint32_t(Byte(g)) << 8 | Byte(b);
        }
    return pixels;
}

std::string Svg(Shape shape) {
    constexpr float kSide = 512;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">\n";
    char line[200];
    for (const Box& b : Drawing(shape)) {
        // rx alone rounds both axes, since SVG takes a missing ry from it.
        std::snprintf(line, sizeof line,
                      "  <rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" rx=\"%.2f\" fill=\"#%02x%02x%02x\"/>\n",
                      b.x * kSide, b.y * kSide, b.w * kSide, b.h * kSide, b.radius * kSide, Byte(b.color.r),
                      Byte(b.color.g), Byte(b.color.b));
        svg += line;
    }
    return svg + "</svg>\n";
}

}  // namespace tess::app_icon
