// Reals as text, the same in every build (the browser's C++ library has no
// floating-point from_chars): what FloatText writes, ParseFloat reads back exactly.
#include "platform/Number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tess {
namespace {

TEST(Number, FloatTextIsShortAndReadsBackExactly) {
    EXPECT_EQ(FloatText(0.25f), "0.25");
    EXPECT_EQ(FloatText(0.1f), "0.1");
    EXPECT_EQ(FloatText(3.0f), "3");
    EXPECT_EQ(FloatText(-1.5f), "-1.5");
    for (float v : {0.1f, 1.0f / 3.0f, 123456.789f, 1e-30f, -7e20f, std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::denorm_min()}) {
        auto back = ParseFloat(FloatText(v));
        ASSERT_TRUE(back) << FloatText(v);
        EXPECT_EQ(*back, v) << FloatText(v);
    }
}

TEST(Number, OneDecimalIsPlain) {
    EXPECT_EQ(OneDecimal(10.0f), "10.0");
    EXPECT_EQ(OneDecimal(340.04f), "340.0");
    EXPECT_EQ(OneDecimal(12345678.0f), "12345678.0");
    EXPECT_EQ(OneDecimal(0.25f), "0.3");
    EXPECT_EQ(OneDecimal(-0.01f), "0.0");
    EXPECT_EQ(OneDecimal(-2.46f), "-2.5");
}

TEST(Number, ParseFloatTakesOnlyAWholeFiniteNumber) {
    EXPECT_EQ(ParseFloat("2.5"), 2.5f);
    EXPECT_EQ(ParseFloat("-3"), -3.0f);
    EXPECT_EQ(ParseFloat("1e-3"), 1e-3f);
    for (const char* bad : {"", " 1", "1 ", "1.5x", "abc", "inf", "nan", "0x10", "1e99", "--1"})
        EXPECT_FALSE(ParseFloat(bad)) << bad;
}

}  // namespace
}  // namespace tess
