// The store as one text (the browser keeps it under one localStorage item):
// every value comes back as it was, and a text this code did not write is
// refused whole rather than read in part.
#include "platform/StoreText.h"

#include <gtest/gtest.h>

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
    const std::string text = EncodeStore(values);
    std::string error;
    auto back = DecodeStore(text, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, values);
    EXPECT_EQ(text.find("line two"), text.find("line one") + 10) << "newlines are escaped: " << text;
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
        "tessaroo-store 1\nf Volume\tinf\n",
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
