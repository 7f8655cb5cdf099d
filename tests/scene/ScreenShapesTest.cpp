// Every window shape shows the whole game: the board and every pad button lie
// inside the window and apart, at start and after the window changes shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Renderer.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

struct Shape {
    int w, h;
};
// Phones, tall phones, tablets, a laptop window, a wide desktop, a short and a tiny window.
const Shape kShapes[] = {{390, 844}, {540, 960}, {720, 1600}, {900, 1200},
                         {1200, 700}, {2400, 1080}, {540, 500}, {200, 300}};

// The digit and mark keys and every function button of the pad.
std::vector<std::string> PadButtons(PlayHarness& play) {
    const std::string pad = "Game/SudokuPanel/NewMenu/DoubleNumMenu/";
    std::vector<std::string> paths;
    for (const char* group : {"Nums/", "Tags/"})
        for (int d = 1; d <= 9; ++d) paths.push_back(pad + group + std::to_string(d));
    SceneObject* buttons = play.Find(pad + "Buttons");
    for (size_t i = 0; buttons && i < buttons->ChildCount(); ++i)
        if (buttons->ChildAt(i)->Get<Button>()) paths.push_back(pad + "Buttons/" + buttons->ChildAt(i)->Name());
    EXPECT_GE(paths.size(), 18u + 5u);
    return paths;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The board and the pad buttons, in window pixels, inside the window and apart.
void ExpectWholeGameShown(PlayHarness& play, Shape s) {
    const CanvasMapping map = play.GetRuntime().Mapping();
    std::vector<std::pair<std::string, PixelRect>> parts;
    for (const std::string& path : PadButtons(play)) parts.emplace_back(path, map.ToPixels(play.Find(path)->WorldRect()));
    parts.emplace_back("board", map.ToPixels(play.Find("Game/SudokuPanel/SudokuGrid")->WorldRect()));
    constexpr float kSlack = 0.5f;  // rounding of a pixel's half
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto& [name, r] = parts[i];
        EXPECT_GT(r.w, 0) << name;
        EXPECT_GE(r.x, -kSlack) << name;
        EXPECT_GE(r.y, -kSlack) << name;
        EXPECT_LE(r.x + r.w, float(s.w) + kSlack) << name;
        EXPECT_LE(r.y + r.h, float(s.h) + kSlack) << name;
        for (size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(Overlap(r, parts[j].second)) << name << " and " << parts[j].first;
    }
}

TEST(ScreenShapes, TheBoardAndThePadFitEveryWindow) {
    for (Shape s : kShapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        PlayHarness play({.store = {{"FirstGame", 1}}, .widthPx = s.w, .heightPx = s.h});
        play.RunFor(3);  // the pad has slid in
        ExpectWholeGameShown(play, s);
        // Wider than 9:16 the layout fits the height and stands in the middle;
        // narrower, it fits the width.
        const float scale = play.GetRuntime().Mapping().scale;
        EXPECT_FLOAT_EQ(scale, std::min(float(s.w) / 1080, float(s.h) / 1920));
    }
}

TEST(ScreenShapes, ARotationOrResizeIsFollowed) {
    PlayHarness play({.store = {{"FirstGame", 1}}});
    play.RunFor(3);
    for (Shape s : kShapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        play.GetRuntime().SetWindowSize(s.w, s.h);
        play.RunFrames(1);
        ExpectWholeGameShown(play, s);
    }
}

}  // namespace
}  // namespace tess
