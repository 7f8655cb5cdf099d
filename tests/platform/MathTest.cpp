/*
 * Compares HSVToRGB with a table of known colours, with h, s and v as fractions of one, including
 * hues that wrap and inputs that are clamped.
 */
#include "platform/Math.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(MathTest, HSVToRGBIsTheStandardConversion) {
    struct Case {
        float h, s, v;
        Color rgb;
    };
    // For {0.1, 0.8, 0.6} the hue times 6 is 0.6, in the sixth from red to yellow: red is v, green
    // is 0.6 * (1 - 0.8 * 0.4) = 0.408 and blue is 0.6 * (1 - 0.8) = 0.12.
    const Case cases[] = {
        {0, 1, 1, {1, 0, 0}},
        {1.0f / 6, 1, 1, {1, 1, 0}},
        {1.0f / 3, 1, 1, {0, 1, 0}},
        {0.5f, 0.5f, 1, {0.5f, 1, 1}},
        {2.0f / 3, 1, 1, {0, 0, 1}},
        {5.0f / 6, 1, 0.5f, {0.5f, 0, 0.5f}},
        {0.1f, 0.8f, 0.6f, {0.6f, 0.408f, 0.12f}},
        {0.95f, 0.3f, 0.9f, {0.9f, 0.63f, 0.711f}},
        {1, 1, 1, {1, 0, 0}},          // the hue wraps
        {-1.0f / 6, 1, 1, {1, 0, 1}},
        {1.25f, 1, 1, {0.5f, 1, 0}},
        {0.3f, 0, 0.4f, {0.4f, 0.4f, 0.4f}},  // no saturation: grey
        {0.7f, 1, 0, {0, 0, 0}},
        {0.5f, 2, -1, {0, 0, 0}},      // s and v are clamped to 0..1
    };
    for (const Case& c : cases) {
        const Color got = HSVToRGB(c.h, c.s, c.v);
        EXPECT_NEAR(got.r, c.rgb.r, 1e-5f) << c.h << " " << c.s << " " << c.v;
        EXPECT_NEAR(got.g, c.rgb.g, 1e-5f) << c.h << " " << c.s << " " << c.v;
        EXPECT_NEAR(got.b, c.rgb.b, 1e-5f) << c.h << " " << c.s << " " << c.v;
        EXPECT_EQ(got.a, 1.0f);
    }
}

}  // namespace
}  // namespace tess
