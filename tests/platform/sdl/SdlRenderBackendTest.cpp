// The SDL backend drawing into a software renderer on a memory surface.
#include "platform/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/Icons.h"
#include "platform/Log.h"

namespace tess {
namespace {

class SdlRenderBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        backend.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
    }
    SdlRenderBackend& Backend(size_t sprites = 64, size_t texts = 64) {
        backend = std::make_unique<SdlRenderBackend>(renderer, sprites, texts);
        return *backend;
    }
    uint32_t Pixel(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x] & 0xFFFFFFu;
    }
    // Pixels in the rectangle that differ from the colour.
    int Differing(int x0, int y0, int x1, int y1, uint32_t rgb) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Pixel(x, y) != rgb;
        return n;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
    LogCapture log;
};

const Color kWhite{1, 1, 1};

TEST_F(SdlRenderBackendTest, TintsSpritesAndKeepsRoundedCornersOpen) {
    auto& b = Backend();
    auto rounded = Sprite::RoundedRect(20);
    b.Begin(200, 100, kWhite);
    b.DrawSprite(rounded.get(), {10, 10, 120, 80}, Color(1, 0, 0), 20);
    b.DrawSprite(nullptr, {150, 10, 40, 40}, Color(0, 0, 1), 0);  // a plain rectangle
    b.End();
    EXPECT_EQ(Pixel(70, 50), 0xFF0000u);   // the middle, tinted
    EXPECT_EQ(Pixel(12, 12), 0xFFFFFFu);   // inside the corner's curve: nothing drawn
    EXPECT_EQ(Pixel(70, 11), 0xFF0000u);   // an edge away from the corners is filled
    EXPECT_EQ(Pixel(170, 30), 0x0000FFu);
    // The corners once serve every size that holds them; a rectangle too
    // small for two corners is put together once for its size.
    EXPECT_EQ(b.SpriteTextures(), 1u);
    b.Begin(200, 100, kWhite);
    b.DrawSprite(rounded.get(), {10, 10, 120, 80}, Color(0, 1, 0), 20);
    b.DrawSprite(rounded.get(), {10, 10, 90, 50}, Color(0, 1, 0), 20);
    EXPECT_EQ(b.SpriteTextures(), 1u);
    b.DrawSprite(rounded.get(), {10, 10, 60, 30}, Color(0, 1, 0), 20);
    b.End();
    EXPECT_EQ(b.SpriteTextures(), 2u);
}

TEST_F(SdlRenderBackendTest, NineSlicesAtFractionalPixelsHaveNoSeams) {
    auto& b = Backend();
    auto rounded = Sprite::RoundedRect(20);
    // A small one (composed) and a large one (drawn in pieces).
    for (PixelRect r : {PixelRect{10.4f, 10.6f, 150.3f, 70.7f}, PixelRect{5.3f, 5.5f, 390.2f, 389.6f}}) {
        b.Begin(400, 400, kWhite);
        b.DrawSprite(rounded.get(), r, Color(1, 0, 0), 20.3f);
        b.End();
        const int midY = int(r.y + r.h / 2), midX = int(r.x + r.w / 2);
        EXPECT_EQ(Differing(int(r.x) + 2, midY, int(r.x + r.w) - 2, midY + 1, 0xFF0000), 0);
        EXPECT_EQ(Differing(midX, int(r.y) + 2, midX + 1, int(r.y + r.h) - 2, 0xFF0000), 0);
    }
}

// Translucent and soft sprites at fractional rectangles and corner sizes (as
// at 720x1600 or 900x1200): every row and column through the middle is even,
// with no line where two pieces overlap (blended twice) or leave a gap.
TEST_F(SdlRenderBackendTest, TranslucentNineSlicesAtFractionalScalesHaveNoLines) {
    auto& b = Backend();
    const Color backdrop(0.2f, 0.4f, 0.6f);
    struct Case {
        SpriteRef sprite;
        PixelRect rect;
        float border;
        Color tint;
        int inset;  // pixels from the edge to where the picture is even
    };
    const Case cases[] = {
        {Sprite::RoundedRect(10), {20.6f, 30.3f, 52.7f, 52.7f}, 5.3f, Color(0.65f, 0.98f, 1, 0.44f), 1},
        {Sprite::RoundedRect(30), {15.4f, 100.5f, 310.3f, 250.6f}, 15.4f, Color(0, 0.16f, 0.2f, 0.18f), 1},
        {Sprite::RoundedRect(44), {10.5f, 10.5f, 370.5f, 200.5f}, 22.6f, Color(1, 1, 1), 1},
        {Sprite::SoftShadow(30, 26), {2.3f, 93.7f, 380.4f, 290.2f}, 41.4f, Color(0, 0.08f, 0.12f, 0.27f), 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite->name);
        b.Begin(400, 400, backdrop);
        b.DrawSprite(c.sprite.get(), c.rect, c.tint, c.border);
        b.End();
        const int x0 = int(std::ceil(c.rect.x)) + c.inset, x1 = int(c.rect.x + c.rect.w) - c.inset;
        const int y0 = int(std::ceil(c.rect.y)) + c.inset, y1 = int(c.rect.y + c.rect.h) - c.inset;
        const int midX = int(c.rect.x + c.rect.w / 2), midY = int(c.rect.y + c.rect.h / 2);
        const uint32_t middle = Pixel(midX, midY);
        EXPECT_NE(middle, Pixel(1, 399));  // it was drawn
        EXPECT_EQ(Differing(x0, midY, x1, midY + 1, middle), 0);
        EXPECT_EQ(Differing(midX, y0, midX + 1, y1, middle), 0);
        // Each edge row is the same all along: no piece ends inside it.
        for (int y = int(c.rect.y); y < y0; ++y)
            EXPECT_EQ(Differing(midX - 20, y, midX + 20, y + 1, Pixel(midX, y)), 0) << "row " << y;
        for (int x = int(c.rect.x); x < x0; ++x)
            EXPECT_EQ(Differing(x, midY - 20, x + 1, midY + 20, Pixel(x, midY)), 0) << "column " << x;
    }
}

// The edges and middle are filled rather than copied; on every side they
// must match the sprite painted as one square (outer line first).
TEST_F(SdlRenderBackendTest, FilledNineSlicesMatchThePaintedPicture) {
    auto& b = Backend();
    auto sprite = Sprite::SoftShadow(10, 8);  // a soft edge: many different lines
    const int corner = 26, side = 2 * corner + Sprite::kNineSliceMiddlePx;
    const int w = side + 100, h = side + 60;
    std::vector<uint32_t> painted(size_t(side) * side);
    sprite->paint(painted.data(), side, side);
    auto texel = [&](int x, int y) { return painted[size_t(y) * side + size_t(x)]; };
    for (Color tint : {Color(1, 1, 1), Color(0.3f, 0.6f, 0.9f, 0.5f)}) {
        b.Begin(400, 400, kWhite);
        b.DrawSprite(sprite.get(), {0, 0, float(w), float(h)}, tint, float(corner));
        b.End();
        // The red channel of a texel drawn over white.
        auto expected = [&](uint32_t t) {
            const float alpha = float(t >> 24) / 255 * tint.a;
            return (float((t >> 16) & 0xFF) / 255 * tint.r * alpha + (1 - alpha)) * 255;
        };
        auto red = [&](int x, int y) { return float((Pixel(x, y) >> 16) & 0xFF); };
        const int m = side / 2;
        for (int i = 0; i < corner; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(red(i, h / 2), expected(texel(i, m)), 2.5f);                   // left
            EXPECT_NEAR(red(w - 1 - i, h / 2), expected(texel(side - 1 - i, m)), 2.5f);  // right
            EXPECT_NEAR(red(w / 2, i), expected(texel(m, i)), 2.5f);                   // top
            EXPECT_NEAR(red(w / 2, h - 1 - i), expected(texel(m, side - 1 - i)), 2.5f);  // bottom
        }
    }
}

TEST_F(SdlRenderBackendTest, DrawsCjkLatinAndIconTextAndCachesEachOnce) {
    auto& b = Backend();
    b.Begin(200, 100, kWhite);
    b.DrawText("数独 新的游戏", Font::Chinese(), 20, {0, 0, 200, 30}, TextAlign::Center, false, Color(0, 0, 0));
    b.DrawText("Português", Font::Latin(), 20, {0, 30, 200, 30}, TextAlign::Left, false, Color(0, 0, 0));
    b.DrawText(icons::Undo, Font::Icons(), 30, {0, 60, 40, 40}, TextAlign::Center, false, Color(0, 0, 0));
    b.End();
    EXPECT_GT(Differing(0, 0, 200, 30, 0xFFFFFF), 40);
    EXPECT_GT(Differing(0, 30, 100, 60, 0xFFFFFF), 40);
    EXPECT_EQ(Differing(110, 30, 200, 60, 0xFFFFFF), 0);  // left aligned: the right half stays empty
    EXPECT_GT(Differing(0, 60, 40, 100, 0xFFFFFF), 40);
    EXPECT_EQ(b.TextTextures(), 3u);

    // Another colour reuses the texture; another size is another texture.
    b.Begin(200, 100, kWhite);
    b.DrawText("Português", Font::Latin(), 20, {0, 30, 200, 30}, TextAlign::Left, false, Color(1, 0, 0));
    b.DrawText("Português", Font::Latin(), 24, {0, 30, 200, 30}, TextAlign::Left, false, Color(1, 0, 0));
    b.End();
    EXPECT_EQ(b.TextTextures(), 4u);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(SdlRenderBackendTest, TheTextCacheDropsTheLeastRecentlyUsed) {
    auto& b = Backend(8, 2);
    b.Begin(200, 100, kWhite);
    for (const char* t : {"one", "two", "three", "two"})
        b.DrawText(t, Font::Default(), 16, {0, 0, 200, 30}, TextAlign::Center, false, Color(0, 0, 0));
    b.End();
    EXPECT_EQ(b.TextTextures(), 2u);
}

TEST_F(SdlRenderBackendTest, MeasuresTextAtItsPixelSize) {
    auto& b = Backend();
    float w10 = 0, h10 = 0, w20 = 0, h20 = 0, w2 = 0, h2 = 0;
    b.MeasureText("Sudoku", Font::Default(), 10, &w10, &h10);
    b.MeasureText("Sudoku", Font::Default(), 20, &w20, &h20);
    b.MeasureText("Sudoku\nSudoku", Font::Default(), 20, &w2, &h2);
    EXPECT_GT(w10, 10);
    EXPECT_NEAR(w20, 2 * w10, 3);
    EXPECT_GT(h20, h10);
    EXPECT_FLOAT_EQ(w2, w20);
    EXPECT_GT(h2, 1.5f * h20);
}

TEST_F(SdlRenderBackendTest, NestedClipsIntersect) {
    auto& b = Backend();
    b.Begin(200, 100, kWhite);
    b.PushClip({0, 0, 100, 100});
    b.PushClip({50, 0, 100, 50});  // only 50..100 x 0..50 remains
    b.DrawRect({0, 0, 200, 100}, Color(0, 0, 0));
    b.PopClip();
    b.DrawRect({0, 60, 200, 40}, Color(0, 1, 0));  // back to the first clip
    b.PopClip();
    b.End();
    EXPECT_EQ(Pixel(75, 25), 0x000000u);
    EXPECT_EQ(Pixel(25, 25), 0xFFFFFFu);
    EXPECT_EQ(Pixel(125, 25), 0xFFFFFFu);
    EXPECT_EQ(Pixel(25, 80), 0x00FF00u);
    EXPECT_EQ(Pixel(125, 80), 0xFFFFFFu);
}

TEST_F(SdlRenderBackendTest, SavesWhatItDrewAsAnOpaquePng) {
    auto& b = Backend();
    b.Begin(400, 400, Color(0.2f, 0.4f, 0.6f));
    b.DrawRect({0, 0, 50, 50}, Color(1, 0, 0, 0.5f));
    b.End();
    const auto path = (std::filesystem::path(::testing::TempDir()) / "tess-backend.png").string();
    ASSERT_TRUE(b.SavePng(path));
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 400);
    EXPECT_EQ(png->h, 400);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    const uint32_t far = static_cast<const uint32_t*>(argb->pixels)[399 * (argb->pitch / 4) + 399];
    EXPECT_EQ(far, 0xFF336699u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);

    EXPECT_FALSE(b.SavePng("/nonexistent-folder/x.png"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace tess
