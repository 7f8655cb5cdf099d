// A target that keeps its picture (the browser's canvas) gets each frame drawn
// only where it changed. Played through the intro, taps, an entry, marks, the
// picker, the menu and the clock, the kept picture must equal the same scene
// drawn whole, pixel for pixel. Both draw with SDL's software renderer into
// memory, at a phone's size.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/Renderer.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

constexpr int kWidth = 390, kHeight = 844;

struct Target {
    Target() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (renderer) backend = std::make_unique<SdlRenderBackend>(renderer);
    }
    ~Target() {
        backend.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    uint32_t Pixel(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x] & 0xFFFFFFu;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
};

class PartialRedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        ASSERT_TRUE(kept.backend && whole.backend) << SDL_GetError();
        kept.backend->SetKeepsPicture(true);
    }
    void TearDown() override { TTF_Quit(); }

    // A frame as the browser's loop draws it: only when the picture changed.
    void Draw(PlayHarness& play) {
        Runtime& rt = play.GetRuntime();
        if (rt.NeedsRedraw()) {
            rt.Render(*kept.backend);
            drawnShare += rt.LastDrawnPixels() / double(kWidth * kHeight);
            ++draws;
        }
    }
    void Frames(PlayHarness& play, int n) {
        for (int i = 0; i < n; ++i) {
            play.RunFrames(1);
            Draw(play);
        }
    }
    // The kept picture against the scene drawn whole now.
    void ExpectSamePicture(PlayHarness& play, const std::string& when) {
        DrawScene(*play.CurrentScene(), *whole.backend, kWidth, kHeight, play.GetRuntime().clearColor);
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (kept.Pixel(x, y) != whole.Pixel(x, y) && differing++ == 0) firstX = x, firstY = y;
        EXPECT_EQ(differing, 0) << when << ": first at " << firstX << "," << firstY;
    }

    Target kept, whole;
    double drawnShare = 0;  // screens drawn, in all
    int draws = 0;
};

TEST_F(PartialRedrawTest, TheKeptPictureEqualsTheWholeOneThroughPlay) {
    PlayHarness play({.store = BoardDriver::SavedGame(), .widthPx = kWidth, .heightPx = kHeight});
    BoardDriver board(play);
    // The intro: the cover fades, the zones grow in, the info line fades in and out.
    for (int step = 0; step < 12; ++step) {
        Frames(play, 15);
        ExpectSamePicture(play, "intro frame " + std::to_string(step * 15));
    }
    Frames(play, 60 * 5);
    ExpectSamePicture(play, "after the intro");
    const double introScreens = drawnShare;

    const CellPos cell = board.FirstEmpty();
    board.TapCell(cell.row, cell.col);
    Draw(play);
    ExpectSamePicture(play, "a cell selected");
    board.PadDigit(board.FreeDigit(cell.row, cell.col));
    Frames(play, 30);
    ExpectSamePicture(play, "a digit entered");
    const CellPos other = board.EmptyCells().back();
    board.TapCell(other.row, other.col);
    board.PadTag(3);
    board.PadTag(7);
    Frames(play, 30);
    ExpectSamePicture(play, "marks");
    board.LongPressCell(other.row, other.col);
    Frames(play, 20);
    ExpectSamePicture(play, "the picker open");
    board.Lift();
    Frames(play, 30);
    ExpectSamePicture(play, "the picker closed");
    board.PadButton("MenuBtn");
    Frames(play, 40);
    ExpectSamePicture(play, "the menu open");
    play.PressKey(Key::Escape);
    Frames(play, 40);
    ExpectSamePicture(play, "the menu closed");

    // Once the info line has faded again, the clock's tick draws its own few
    // pixels, not the screen.
    Frames(play, 60 * 8);
    const double before = drawnShare;
    const int drawsBefore = draws;
    Frames(play, 60 * 3);
    ExpectSamePicture(play, "three seconds of the clock");
    EXPECT_GE(draws - drawsBefore, 2);
    EXPECT_LE(draws - drawsBefore, 4);
    EXPECT_LT(drawnShare - before, 0.1) << "the clock's ticks drew " << drawnShare - before << " screens";
    EXPECT_LT(introScreens, 12 * 15 * 0.5) << "the intro drew whole frames";
}

TEST_F(PartialRedrawTest, AResizeOrAnInvalidatedWindowIsDrawnWhole) {
    PlayHarness play({.store = BoardDriver::SavedGame(), .widthPx = kWidth, .heightPx = kHeight});
    Frames(play, 60 * 8);
    Runtime& rt = play.GetRuntime();
    rt.Invalidate();
    ASSERT_TRUE(rt.NeedsRedraw());
    rt.Render(*kept.backend);
    EXPECT_DOUBLE_EQ(rt.LastDrawnPixels(), double(kWidth * kHeight));
    // Unchanged: nothing is drawn at all.
    ASSERT_FALSE(rt.NeedsRedraw());
    rt.Render(*kept.backend);
    EXPECT_EQ(rt.LastDrawnPixels(), 0);
    ExpectSamePicture(play, "after an unchanged frame");
}

}  // namespace
}  // namespace tess
