/*
 * Feeds FrameStats a hundred frame times whose order is known and checks its counts, percentiles
 * and summary line against them.
 */
#include "platform/FrameStats.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(FrameStats, PercentilesAndTheWorstFrame) {
    FrameStats s;
    EXPECT_EQ(s.Line(), "frames=0 drawn=0 screens=0.00 idle_ms=0 p50_ms=0.00 p99_ms=0.00 max_ms=0.00");
    for (int i = 0; i < 97; ++i) s.AddFrame(1.0, i % 2 == 0);
    s.AddFrame(5.0, true);
    s.AddFrame(12.0, true);
    s.AddFrame(250.0, true, 0.25);  // beyond the buckets: still the exact worst; a quarter of the screen
    s.AddIdle(400.4);
    EXPECT_EQ(s.Frames(), 100);
    EXPECT_EQ(s.Drawn(), 49 + 3);
    EXPECT_NEAR(s.Percentile(0.5), 1.0, 0.03);
    EXPECT_NEAR(s.Percentile(0.98), 5.0, 0.03);
    EXPECT_NEAR(s.Percentile(0.99), 12.0, 0.03);
    EXPECT_DOUBLE_EQ(s.Percentile(1.0), 250.0);
    // Of the 97 short frames the 49 with even i are drawn, then two whole screens and a quarter:
    // 51.25. The compared prefix ends before the percentiles, which are only approximate.
    EXPECT_EQ(s.Line().substr(0, 46), "frames=100 drawn=52 screens=51.25 idle_ms=400 ");
    EXPECT_NE(s.Line().find(" max_ms=250.00"), std::string::npos) << s.Line();
    s.Reset();
    EXPECT_EQ(s.Frames(), 0);
}

}  // namespace
}  // namespace tess
