// Where two frames' pictures can differ, from their draw commands.
#include "platform/DrawList.h"

#include <gtest/gtest.h>

#include <functional>

namespace tess {
namespace {

// A frame: a backdrop, then a rectangle at each of `xs` (10 x 10 at y 20).
DrawList Frame(std::vector<float> xs, int width = 800) {
    DrawList list;
    list.Begin(width, 300, Color(0, 0, 0));
    list.DrawRect({0, 0, float(width), 300}, Color(0, 0, 1));
    for (float x : xs) list.DrawRect({x, 20, 10, 10}, Color(1, 0, 0));
    list.End();
    return list;
}

bool Covers(const std::vector<PixelRect>& areas, float x, float y) {
    for (const PixelRect& a : areas)
        if (x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h) return true;
    return false;
}

double Pixels(const std::vector<PixelRect>& areas) {
    double n = 0;
    for (const PixelRect& a : areas) n += double(a.w) * double(a.h);
    return n;
}

TEST(DrawListTest, DamageCoversWhatChangedAndLittleElse) {
    struct Case {
        const char* what;
        DrawList before, after;
        std::vector<std::pair<float, float>> covered;  // pixels that must be drawn again
        double mostPixels;
    };
    const Case cases[] = {
        {"nothing changed", Frame({100, 300}), Frame({100, 300}), {}, 0},
        // Both where it was and where it is.
        {"one moved", Frame({100, 300}), Frame({104, 300}), {{100, 25}, {113, 25}}, 20 * 20},
        // Far apart: two small areas, not the span between them.
        {"two moved apart", Frame({10, 100, 700}), Frame({12, 100, 702}), {{10, 25}, {711, 25}}, 2 * 20 * 20},
        // What both lists begin and end with is not drawn again.
        {"one added", Frame({100, 300}), Frame({100, 200, 300}), {{205, 25}}, 20 * 20},
        {"another size", Frame({100}), Frame({100}, 500), {{0, 0}, {499, 299}}, 500 * 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto areas = DrawList::Damage(c.before, c.after);
        EXPECT_LE(areas.size(), DrawList::kMaxAreas);
        for (auto [x, y] : c.covered) EXPECT_TRUE(Covers(areas, x, y)) << x << "," << y;
        EXPECT_LE(Pixels(areas), c.mostPixels);
    }
    // Scattered changes are joined into a few areas that still cover them all.
    std::vector<float> xs, moved;
    for (int i = 0; i < 12; ++i) {
        xs.push_back(float(i * 32));
        moved.push_back(float(i * 32 + 1));
    }
    const auto areas = DrawList::Damage(Frame(xs), Frame(moved));
    EXPECT_LE(areas.size(), DrawList::kMaxAreas);
    for (float x : moved) EXPECT_TRUE(Covers(areas, x + 5, 25)) << x;
}

TEST(DrawListTest, ACommandInsideAClipTouchesOnlyWhatTheClipLetsThrough) {
    DrawList list;
    list.Begin(400, 300, Color(0, 0, 0));
    list.PushClip({50, 50, 100.5f, 100});
    list.DrawRect({0, 0, 400, 300}, Color(1, 0, 0));
    list.PopClip();
    list.End();
    const PixelRect b = list.Commands()[1].bounds;
    // The clip's whole pixels, as a scissor takes them.
    EXPECT_EQ(b.x, 50);
    EXPECT_EQ(b.y, 50);
    EXPECT_EQ(b.w, 101);
    EXPECT_EQ(b.h, 100);
}

}  // namespace
}  // namespace tess
