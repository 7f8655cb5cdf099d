#include "platform/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace tess {
namespace {

int Alpha(const std::vector<uint32_t>& px, int w, int x, int y) { return int(px[size_t(y * w + x)] >> 24); }

TEST(SpriteTest, PaintersMakeAntialiasedWhiteShapes) {
    // A rounded rectangle painted as the nine-slice square for 10-pixel corners.
    const int side = 2 * 10 + Sprite::kNineSliceMiddlePx;
    std::vector<uint32_t> px(size_t(side * side));
    auto rounded = Sprite::RoundedRect(20);
    EXPECT_EQ(rounded->border, 20);
    rounded->paint(px.data(), side, side);
    EXPECT_EQ(Alpha(px, side, 0, 0), 0);                // outside the corner arc
    EXPECT_EQ(Alpha(px, side, side / 2, 0), 255);       // the straight edge
    EXPECT_EQ(Alpha(px, side, side / 2, side / 2), 255);
    EXPECT_EQ(px[size_t(side / 2)] & 0xFFFFFFu, 0xFFFFFFu);
    const int edge = Alpha(px, side, 3, 2);  // on the arc: partly covered
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);

    const int n = 40;
    std::vector<uint32_t> disc(size_t(n * n));
    Sprite::Circle()->paint(disc.data(), n, n);
    EXPECT_EQ(Alpha(disc, n, 0, 0), 0);
    EXPECT_EQ(Alpha(disc, n, n / 2, n / 2), 255);
    Sprite::Ring(0.2f)->paint(disc.data(), n, n);
    EXPECT_EQ(Alpha(disc, n, n / 2, n / 2), 0);  // hollow
    EXPECT_EQ(Alpha(disc, n, n / 2, 1), 255);

    auto shadow = Sprite::SoftShadow(10, 5);
    EXPECT_EQ(shadow->border, 20);
    std::vector<uint32_t> soft(size_t(side * side));
    shadow->paint(soft.data(), side, side);
    EXPECT_LT(Alpha(soft, side, side / 2, 0), 8);  // fades out at the edge
    EXPECT_GT(Alpha(soft, side, side / 2, side / 2), 247);
    EXPECT_GT(Alpha(soft, side, side / 2, 5), 64);
}

}  // namespace
}  // namespace tess
