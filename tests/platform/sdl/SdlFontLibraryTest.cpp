#include "platform/sdl/SdlFontLibrary.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/Icons.h"
#include "platform/Log.h"

namespace tess {
namespace {

class SdlFontLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override {
        TTF_Quit();
        SdlFontLibrary::Shutdown();
    }
};

char32_t DecodeUtf8(const char* s) {
    const auto* u = reinterpret_cast<const unsigned char*>(s);
    if (u[0] < 0x80) return u[0];
    if ((u[0] & 0xE0) == 0xC0) return char32_t(u[0] & 0x1F) << 6 | (u[1] & 0x3F);
    if ((u[0] & 0xF0) == 0xE0) return char32_t(u[0] & 0x0F) << 12 | char32_t(u[1] & 0x3F) << 6 | (u[2] & 0x3F);
    return char32_t(u[0] & 0x07) << 18 | char32_t(u[1] & 0x3F) << 12 | char32_t(u[2] & 0x3F) << 6 | (u[3] & 0x3F);
}

TEST_F(SdlFontLibraryTest, EveryIconIsAGlyphOfTheIconFont) {
    SdlFontLibrary fonts;
    TTF_Font* font = fonts.Get(Font::Icons(), 24);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(std::string(TTF_FontFaceFamilyName(font)), "Material Icons");
    std::set<std::string> names;
    for (const icons::Entry& icon : icons::kAll) {
        EXPECT_EQ(DecodeUtf8(icon.utf8), icon.codePoint) << icon.name;
        EXPECT_EQ(std::char_traits<char>::length(icon.utf8), 3u) << icon.name;
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, Uint32(icon.codePoint))) << icon.name;
        EXPECT_TRUE(names.insert(icon.name).second) << "twice: " << icon.name;
    }
    EXPECT_GE(names.size(), 26u);
}

TEST_F(SdlFontLibraryTest, PicksTheFaceOfTheFamilyInACollection) {
    std::set<int> indices;
    for (const char* family : {"Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK JP", "Noto Sans CJK KR"}) {
        auto face = SdlFontLibrary::Locate(std::string(family) + ":style=Regular");
        ASSERT_FALSE(face.path.empty()) << family;
        EXPECT_EQ(face.family, family);
        indices.insert(face.index);
        TTF_Font* f = TTF_OpenFontIndex(face.path.c_str(), 16, face.index);
        ASSERT_NE(f, nullptr) << family;
        EXPECT_EQ(std::string(TTF_FontFaceFamilyName(f)), family);
        TTF_CloseFont(f);
    }
    EXPECT_EQ(indices.size(), 4u);
}

TEST_F(SdlFontLibraryTest, AMissingFontIsLoggedOnceAndUsesTheClosestMatch) {
    LogCapture log;
    SdlFontLibrary fonts;
    const Font missing{"nowhere", "Tessaroo Nowhere Sans:style=Regular"};
    TTF_Font* a = fonts.Get(&missing, 16);
    TTF_Font* b = fonts.Get(&missing, 16);
    EXPECT_EQ(a, b);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("Tessaroo Nowhere Sans"), std::string::npos);
}

TEST_F(SdlFontLibraryTest, KeepsABoundedNumberOfOpenFaces) {
    SdlFontLibrary fonts(2);
    TTF_Font* at10 = fonts.Get(Font::Default(), 10);
    EXPECT_EQ(fonts.Get(Font::Default(), 10), at10);  // the same face while it stays open
    for (int size = 11; size < 20; ++size) EXPECT_NE(fonts.Get(Font::Default(), size), nullptr);
    EXPECT_NE(fonts.Get(Font::Default(), 10), nullptr);  // reopened after eviction
}

}  // namespace
}  // namespace tess
