#pragma once
// A QR code of a text (qrcodegen does the encoding) and a sprite that paints
// it, dark modules on white inside the standard quiet zone of four modules.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Sprite.h"

namespace tess {

struct QrModules {
    int size = 0;                // modules per side
    std::vector<uint8_t> dark;   // size * size, row-major, 1 = dark
    bool At(int x, int y) const { return dark[static_cast<size_t>(y * size + x)] != 0; }
};

class QrCode {
public:
    static constexpr int kQuietZone = 4;
    // Longer texts are refused: a link of this game is far shorter.
    static constexpr size_t kMaxText = 1000;

    // Medium error correction (15 %); nullopt for an empty or too long text.
    static std::optional<QrModules> Encode(std::string_view text);
    // The sprite of Encode(text); nullptr when there is none.
    static SpriteRef MakeSprite(std::string_view text);
};

}  // namespace tess
