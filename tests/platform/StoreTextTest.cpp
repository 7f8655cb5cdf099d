// The store as one text (the browser keeps it under one localStorage item):
// every value comes back as it was, and a text this code did not write is
// refused whole rather than read in part.
#include "platform/StoreText.h"

#include <gtest/gtest.h>

#include "platform/MemoryStore.h"

namespace tess {
namespace {

TEST(StoreText, EveryKindAndAwkwardTextComesBackAsItWas) {
    MemoryStore store;
    store.Set("Level", int32_t(-2147483647 - 1));
    store.Set("Volume", 0.1f);
    store.Set("Tiny", 1.0e-30f);
    store.Set("Game", std::string("line one\nline two\twith a tab\r\\ and \"quotes\" 数独"));
    store.Set("Empty", std::string());
    store.Set("key with spaces\tand a tab", int32_t(7));
    const std::string text = EncodeStore(store);
    std::string error;
    auto back = DecodeStore(text, &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->size(), 6u);
    for (const std::string& key : store.Keys()) EXPECT_EQ(back->at(key), *store.Get(key)) << key;
    EXPECT_EQ(text.find("line two"), text.find("line one") + 10) << "newlines are escaped: " << text;
}

TEST(StoreText, AnEmptyStoreIsJustTheHeader) {
    MemoryStore store;
    std::string error;
    auto back = DecodeStore(EncodeStore(store), &error);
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
