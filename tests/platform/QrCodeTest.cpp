/*
 * Encodes a link, checks the module grid by its size and finder patterns, then paints the same
 * link as a sprite and samples two pixels.
 */
#include "platform/QrCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tess {
namespace {

TEST(QrCodeTest, EncodesALinkWithFinderPatternsAndPaintsTheQuietZone) {
    const std::string link = "https://tessaroo.example/#p=P1USjwUsAKggwoAMLgCouAqAkmC4kCCwCICoqAIrgCaDAKAC4LMA";
    const auto qr = QrCode::Encode(link);
    ASSERT_TRUE(qr);
    // The smallest code has 21 modules a side, and each version adds 4.
    EXPECT_EQ((qr->size - 17) % 4, 0);  // 17 + 4 * version modules
    // The three finder patterns: a dark 7 x 7 ring with a light ring inside.
    for (auto [x0, y0] : {std::pair{0, 0}, std::pair{qr->size - 7, 0}, std::pair{0, qr->size - 7}}) {
        EXPECT_TRUE(qr->At(x0, y0));
        EXPECT_TRUE(qr->At(x0 + 6, y0 + 6));
        EXPECT_FALSE(qr->At(x0 + 1, y0 + 1));
        EXPECT_TRUE(qr->At(x0 + 3, y0 + 3));
    }
    EXPECT_FALSE(QrCode::Encode(""));
    EXPECT_FALSE(QrCode::Encode(std::string(QrCode::kMaxText + 1, 'a')));

    const SpriteRef sprite = QrCode::MakeSprite(link);
    ASSERT_TRUE(sprite);
    // The buffer gives each module 3 x 3 pixels, with the quiet zone on both sides.
    const int span = qr->size + 2 * QrCode::kQuietZone, px = 3 * span;
    std::vector<uint32_t> pixels(static_cast<size_t>(px * px));
    sprite->paint(pixels.data(), px, px);
    EXPECT_EQ(pixels[0], 0xFFFFFFFFu);  // quiet zone
    // Skips the quiet zone, then one pixel more to land in the middle of the first module's three.
    const int corner = 3 * QrCode::kQuietZone + 1;
    EXPECT_EQ(pixels[static_cast<size_t>(corner * px + corner)], 0xFF000000u);  // the finder's corner
}

}  // namespace
}  // namespace tess
