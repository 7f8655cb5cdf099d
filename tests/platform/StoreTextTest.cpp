// The store as one text (the browser keeps it under one localStorage item):
// every value comes back as it was, and a text this code did not write is
// refused whole rather than read in part.
#include "platform/StoreText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tess {
namespace {

TEST(StoreText, EveryKindAndAwkwardTextComesBackAsItWas) {
    const StoreMap values = {
        {"Level", int32_t(-2147483647 - 1)},
        {"Volume", 0.1f},
        {"Tiny", 1.0e-30f},
        {"Game", std::string("line one\nline two\twith a tab\r\\ and \"quotes\" 数独")},
        {"Empty", std::string()},
        {"key with spaces\tand a tab", int32_t(7)},
    };
    for (bool counted : {false, true}) {
        const std::string text = EncodeStore(values, counted);
        std::string error;
        auto back = DecodeStore(text, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, values);
        EXPECT_EQ(text.find("line two"), text.find("line one") + 10) << "newlines are escaped: " << text;
    }
}

// A float that is no number is still written: it must read back, or the
// whole store (the browser's one item, a backup) would be refused.
TEST(StoreText, FloatsThatAreNoNumberComeBack) {
    const float inf = std::numeric_limits<float>::infinity();
    const StoreMap values = {{"A", inf}, {"B", -inf}, {"C", std::numeric_limits<float>::quiet_NaN()}};
    std::string error;
    auto back = DecodeStore(EncodeStore(values), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(std::get<float>(back->at("A")), inf);
    EXPECT_EQ(std::get<float>(back->at("B")), -inf);
    EXPECT_TRUE(std::isnan(std::get<float>(back->at("C"))));
}

// A file that leaves the game ends with its count: cut at any byte, a line's
// end included, it is refused.
TEST(StoreText, ACountedTextCutAnywhereIsRefused) {
    const std::string text = EncodeStore({{"FirstGame", int32_t(1)}, {"Language", int32_t(1)}, {"Timer", int32_t(7)}}, true);
    for (size_t size = 0; size < text.size(); ++size) {
        std::string error;
        EXPECT_FALSE(DecodeStore(text.substr(0, size), &error)) << size;
    }
    std::string error;
    EXPECT_FALSE(DecodeStore(text + "i Extra\t1\n", &error)) << "a line after the end";
    std::string miscounted = text;
    miscounted.replace(miscounted.rfind("end 3"), 5, "end 4");
    EXPECT_FALSE(DecodeStore(miscounted, &error));
}

TEST(StoreText, AnEmptyStoreIsJustTheHeader) {
    std::string error;
    auto back = DecodeStore(EncodeStore({}), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(back->empty());
}

TEST(StoreText, TextsThisCodeDidNotWriteAreRefusedWhole) {
    const char* bad[] = {
        "",                                     // nothing
        "{\"Level\": 3}",                       // someone else's
        "tessaroo-store 2\n",                   // a newer version
        "tessaroo-store 1\ni Level\t3",         // cut short
        "tessaroo-store 1\ni Level\tthree\n",   // not a number
        "tessaroo-store 1\ni Level\t99999999999\n",
        "tessaroo-store 1\nf Volume\tinfinity\n",
        "tessaroo-store 1\nx Level\t3\n",       // unknown kind
        "tessaroo-store 1\ns Game\tbad \\q escape\n",
        "tessaroo-store 1\ni \t3\n",            // no key
        "tessaroo-store 1\ni Level 3\n",         // no tab
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(DecodeStore(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace tess
