/*
 * Turns a text into a grid of dark and light modules and that grid into a sprite; the sprite's
 * painter shares ownership of the grid, so it can still run after MakeSprite has returned.
 */
#include "platform/QrCode.h"

#include <qrcodegen.hpp>

#include <memory>

namespace tess {

std::optional<QrModules> QrCode::Encode(std::string_view text) {
    if (text.empty() || text.size() > kMaxText) return std::nullopt;
    // Medium fits any link of kMaxText bytes (version 40 holds 2331), so the
    // library's only exception, data too long, cannot arise here.
    const std::string copy(text);
    const qrcodegen::QrCode qr = qrcodegen::QrCode::encodeText(copy.c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
    QrModules m;
    m.size = qr.getSize();
    m.dark.resize(static_cast<size_t>(m.size * m.size));
    for (int y = 0; y < m.size; ++y)
        for (int x = 0; x < m.size; ++x) m.dark[static_cast<size_t>(y * m.size + x)] = qr.getModule(x, y) ? 1 : 0;
    return m;
}

SpriteRef QrCode::MakeSprite(std::string_view text) {
    auto modules = Encode(text);
    if (!modules) return nullptr;
    auto shared = std::make_shared<const QrModules>(std::move(*modules));
    return Sprite::Custom("qr:" + std::string(text), [shared](uint32_t* px, int w, int h) {
        const int span = shared->size + 2 * kQuietZone;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Integer division finds the module under each pixel, so w need not be a multiple
                // of span: for 21 modules span is 29, and at w = 290 pixel 45 gives 45 * 29 / 290
                // - 4 = 0, the first column.
                const int mx = x * span / w - kQuietZone, my = y * span / h - kQuietZone;
                const bool dark = mx >= 0 && my >= 0 && mx < shared->size && my < shared->size && shared->At(mx, my);
                px[y * w + x] = dark ? 0xFF000000u : 0xFFFFFFFFu;
            }
    });
}

}  // namespace tess
