/*
 * Makes sprites whose painters write white pixels and carry the shape in alpha alone. A factory
 * runs before any pixel size is known, so its lambda captures only a flag or a ratio, and pixel
 * measures are worked out from w and h at paint time. The built-in shapes turn a distance to their
 * outline into coverage and pass it through Fill, which visits the pixels, to White, which packs
 * them.
 */
#include "platform/Sprite.h"

#include <algorithm>
#include <cmath>

namespace tess {

namespace {

uint32_t White(float coverage) {
    // The clamp lets painters pass raw values such as 0.5 - d, which leave 0..1 away from an edge.
    // Coverage 0.25 gives 63.75, rounded to alpha 64.
    const uint32_t a = uint32_t(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255.0f));
    return (a << 24) | 0x00FFFFFFu;
}

// Signed distance (pixels, > 0 outside) from p to a rounded rectangle centred at c.
float RoundedRectDistance(float px, float py, float cx, float cy, float halfW, float halfH, float r) {
    // Measured from the rectangle shrunk by r, so rounding is a plain distance to its corner. With
    // half sizes 10 and r 4, the offset (9, 9) gives q = (3, 3) and 4.24 - 4 = 0.24, just outside.
    const float qx = std::fabs(px - cx) - (halfW - r);
    const float qy = std::fabs(py - cy) - (halfH - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// The corner size in pixels of a nine-slice square painted by the backend.
float CornerPx(int w, int h) { return std::max(0.0f, float(std::min(w, h) - Sprite::kNineSliceMiddlePx) * 0.5f); }

template <class Coverage> void Fill(uint32_t* pixels, int w, int h, Coverage coverage) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[y * w + x] = White(coverage(float(x) + 0.5f, float(y) + 0.5f));
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::RoundedRect(float radius) {
    auto s = std::make_shared<Sprite>();
    s->name = "rounded:" + std::to_string(radius);
    s->border = std::max(0.0f, radius);
    const bool sliced = s->border > 0;
    s->paint = [sliced](uint32_t* pixels, int w, int h) {
        // The radius need not be captured: a sliced square of 28 pixels leaves (28 - 4) / 2 = 12
        // for each corner.
        const float r = sliced ? CornerPx(w, h) : 0.0f;
        Fill(pixels, w, h, [&](float x, float y) {
            return 0.5f - RoundedRectDistance(x, y, w * 0.5f, h * 0.5f, w * 0.5f, h * 0.5f, r);
        });
    };
    return s;
}

std::shared_ptr<const Sprite> Sprite::Circle() {
    auto s = std::make_shared<Sprite>();
    s->name = "circle";
    s->paint = [](uint32_t* pixels, int w, int h) {
        const float rx = w * 0.5f, ry = h * 0.5f, rpx = std::min(rx, ry);
        Fill(pixels, w, h, [&](float x, float y) {
            // Dividing by each half size makes the outline length 1, an ellipse when w and h
            // differ; rpx turns the excess back into pixels, exactly so only for a square.
            const float nx = (x - rx) / rx, ny = (y - ry) / ry;
            return 0.5f - (std::sqrt(nx * nx + ny * ny) - 1.0f) * rpx;
        });
    };
    return s;
}

std::shared_ptr<const Sprite> Sprite::Ring(float thicknessFraction) {
    auto s = std::make_shared<Sprite>();
    const float th = std::clamp(thicknessFraction, 0.0f, 1.0f);
    s->name = "ring:" + std::to_string(th);
    s->paint = [th](uint32_t* pixels, int w, int h) {
        const float rx = w * 0.5f, ry = h * 0.5f, rpx = std::min(rx, ry);
        Fill(pixels, w, h, [&](float x, float y) {
            const float nx = (x - rx) / rx, ny = (y - ry) / ry;
            const float len = std::sqrt(nx * nx + ny * ny);
            // The band is centred half a thickness inside the rim, so the outer edge stays at 1:
            // th 0.2 covers 0.8 to 1.0.
            const float d = (std::fabs(len - (1.0f - th * 0.5f)) - th * 0.5f) * rpx;
            return 0.5f - d;
        });
    };
    return s;
}

std::shared_ptr<const Sprite> Sprite::SoftShadow(float radius, float blur) {
    auto s = std::make_shared<Sprite>();
    radius = std::max(0.0f, radius);
    blur = std::max(0.0f, blur);
    s->name = "shadow:" + std::to_string(radius) + ":" + std::to_string(blur);
    // The corners hold the outer fall-off, the inner fall-off and the rounding.
    s->border = radius + 2 * blur;
    // Radius 10 and blur 5 give border 20 and share 0.25; a 40-pixel corner then splits into blur
    // 10 and rounding 20.
    const float blurShare = s->border > 0 ? blur / s->border : 0.0f;
    s->paint = [blurShare](uint32_t* pixels, int w, int h) {
        const float corner = CornerPx(w, h);
        const float blurPx = corner * blurShare;
        const float r = corner - 2 * blurPx;
        // Pulled in by the blur so that the outer fall-off fits inside the image.
        const float halfW = w * 0.5f - blurPx, halfH = h * 0.5f - blurPx;
        // The floor avoids dividing by zero when blur is 0.
        const float sigma = std::max(blurPx / 2.5f, 0.5f);
        Fill(pixels, w, h, [&](float x, float y) {
            const float d = RoundedRectDistance(x, y, w * 0.5f, h * 0.5f, halfW, halfH, std::max(0.0f, r));
            return 0.5f * std::erfc(d / (sigma * std::sqrt(2.0f)));
        });
    };
    return s;
}

std::shared_ptr<const Sprite> Sprite::Custom(std::string name, std::function<void(uint32_t*, int, int)> paint,
                                             float border) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->paint = std::move(paint);
    s->border = std::max(0.0f, border);
    return s;
}

}  // namespace tess
