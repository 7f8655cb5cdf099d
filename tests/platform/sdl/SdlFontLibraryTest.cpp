/*
 * Opens real font files through SdlFontLibrary and checks which face comes back, at what size, and
 * what is logged when none does. Each test builds its own library over a list of folders, so
 * nothing opened in one test serves the next. The chosen default face and the fetcher are static
 * and outlive a library, so they have to be reset: the face in TearDown, the fetcher by the test
 * that sets it. The library is a local of the test body and is gone before TearDown shuts SDL_ttf
 * down.
 */
#include "platform/sdl/SdlFontLibrary.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "platform/Icons.h"
#include "platform/Log.h"
#include "platform/Utf8.h"

namespace tess {
namespace {

// Keeps its closing slash because file names are appended to it directly.
const std::string kBuiltFonts = TESS_BINARY_DIR "/fonts/";

class SdlFontLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override {
        Font::ChooseDefaultFace(nullptr);
        TTF_Quit();
    }
};

TEST_F(SdlFontLibraryTest, EveryIconIsAGlyphOfTheIconFont) {
    SdlFontLibrary fonts({kBuiltFonts});
    TTF_Font* font = fonts.Get(Font::Icons(), 24);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(std::string(TTF_FontFaceFamilyName(font)), "Material Icons");
    std::set<std::string> names;
    for (const icons::Entry& icon : icons::kAll) {
        // The text must decode to exactly one code point, the listed one; a stray extra character
        // fails too.
        EXPECT_EQ(CodePoints(icon.utf8), std::u32string(1, icon.codePoint)) << icon.name;
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, Uint32(icon.codePoint))) << icon.name;
        EXPECT_TRUE(names.insert(icon.name).second) << "twice: " << icon.name;
    }
    // Without a lower bound an empty table would pass the loop unchecked.
    EXPECT_GE(names.size(), 26u);
}

TEST_F(SdlFontLibraryTest, EachLanguageFaceIsItsOwnFile) {
    SdlFontLibrary fonts({kBuiltFonts});
    // Latin, Bold and Japanese share a family name, so the name alone cannot tell them apart; the
    // count of distinct pointers below does.
    const std::pair<const Font*, const char*> faces[] = {
        {Font::Chinese(), "Noto Sans CJK SC"}, {Font::TraditionalChinese(), "Noto Sans CJK TC"},
        {Font::Japanese(), "Noto Sans CJK JP"}, {Font::Korean(), "Noto Sans CJK KR"},
        {Font::Latin(), "Noto Sans CJK JP"},    {Font::Bold(), "Noto Sans CJK JP"},
    };
    std::set<TTF_Font*> opened;
    for (const auto& [font, family] : faces) {
        TTF_Font* f = fonts.Get(font, 16);
        ASSERT_NE(f, nullptr) << font->file;
        EXPECT_EQ(std::string(TTF_FontFaceFamilyName(f)), family) << font->file;
        opened.insert(f);
    }
    EXPECT_EQ(opened.size(), std::size(faces));
    EXPECT_EQ(std::string(TTF_FontFaceStyleName(fonts.Get(Font::Bold(), 16))), "Bold");
}

TEST_F(SdlFontLibraryTest, OneFacePerFileResizedForEachSize) {
    SdlFontLibrary fonts({kBuiltFonts});
    TTF_Font* small = fonts.Get(Font::Latin(), 10);
    ASSERT_NE(small, nullptr);
    // Read before the next Get, which resizes this same TTF_Font.
    const int smallHeight = TTF_FontHeight(small);
    TTF_Font* large = fonts.Get(Font::Latin(), 40);
    EXPECT_EQ(large, small);
    // From 10 to 40 is four times the size; asking for more than three leaves room for rounded
    // heights.
    EXPECT_GT(TTF_FontHeight(large), 3 * smallHeight);
    EXPECT_EQ(TTF_FontHeight(fonts.Get(Font::Latin(), 10)), smallHeight);
}

TEST_F(SdlFontLibraryTest, DefaultDrawsWithTheChosenFace) {
    SdlFontLibrary fonts({kBuiltFonts});
    // A null font means the default, which is the Chinese face while none is chosen.
    EXPECT_EQ(fonts.Get(nullptr, 16), fonts.Get(Font::Chinese(), 16));
    Font::ChooseDefaultFace(Font::Korean());
    EXPECT_EQ(fonts.Get(Font::Default(), 16), fonts.Get(Font::Korean(), 16));
    EXPECT_EQ(fonts.Get(nullptr, 16), fonts.Get(Font::Korean(), 16));
}

TEST_F(SdlFontLibraryTest, AMissingFileIsLoggedOnceWithTheFoldersTried) {
    LogCapture log;
    SdlFontLibrary fonts({"/nonexistent/a", kBuiltFonts});
    const Font missing{"nowhere", "tessaroo-nowhere.otf"};
    EXPECT_EQ(fonts.Get(&missing, 16), nullptr);
    // Another size of the same file must not log a second line.
    EXPECT_EQ(fonts.Get(&missing, 20), nullptr);
    EXPECT_NE(fonts.Get(Font::Latin(), 16), nullptr);  // found in the second folder
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("tessaroo-nowhere.otf"), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find("/nonexistent/a/"), std::string::npos);
}

TEST_F(SdlFontLibraryTest, ADamagedFileIsLoggedAndTheNextFolderTried) {
    const std::string dir = ::testing::TempDir() + "tess-damaged-fonts/";
    std::filesystem::create_directories(dir);
    { std::ofstream(dir + Font::Latin()->file) << "not a font"; }
    LogCapture log;
    // The stream above was a temporary, so the file is already written and closed here.
    SdlFontLibrary fonts({dir, kBuiltFonts});
    EXPECT_NE(fonts.Get(Font::Latin(), 16), nullptr);
    // A file that exists but will not open is logged even though the next folder supplies the
    // face.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("cannot open " + dir), std::string::npos);
}

// The browser fetches a language's face when it is first shown: until it
// arrives its text waits, unlogged, and the fetch is asked for once.
TEST_F(SdlFontLibraryTest, AFaceFetchedLaterOpensOnceItArrived) {
    const std::string dir = ::testing::TempDir() + "tess-fetched-fonts/";
    // A copy left by an earlier run would be found too soon, and copy_file refuses to overwrite.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const Font late{"fetched", "tessaroo-fetched.otf"};
    const Font refused{"refused", "tessaroo-refused.otf"};
    std::vector<std::string> asked;
    // True means the file is on its way, false that it will not come; only the second counts as an
    // error.
    SdlFontLibrary::SetFetcher([&](const std::string& file) {
        asked.push_back(file);
        return file == late.file;
    });
    LogCapture log;
    SdlFontLibrary fonts({dir});
    EXPECT_EQ(fonts.Get(&late, 16), nullptr);
    EXPECT_EQ(fonts.Get(&late, 20), nullptr);
    EXPECT_EQ(fonts.Get(&refused, 16), nullptr);
    // Three calls make two requests, since the second size of the late face does not ask again.
    EXPECT_EQ(asked, (std::vector<std::string>{late.file, refused.file}));
    using States = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(fonts.States(), (States{{late.file, "waiting"}, {refused.file, "missing"}}));
    std::vector<std::string> errors;
    for (const LogLine& l : log.Lines())
        if (l.level == LogLevel::Error) errors.push_back(l.text);
    ASSERT_EQ(errors.size(), 1u);  // the refused file only
    EXPECT_NE(errors[0].find(refused.file), std::string::npos);

    std::filesystem::copy_file(kBuiltFonts + Font::Latin()->file, dir + late.file);
    // The file is on disk by now, but the library does not look again until FileArrived names it.
    EXPECT_EQ(fonts.Get(&late, 16), nullptr) << "opened before it was said to have arrived";
    SdlFontLibrary::FileArrived(late.file);
    EXPECT_NE(fonts.Get(&late, 16), nullptr);
    EXPECT_EQ(fonts.States(), (States{{late.file, "open"}, {refused.file, "missing"}}));
    // The static fetcher refers to this test's locals and must not outlive them.
    SdlFontLibrary::SetFetcher(nullptr);
}

}  // namespace
}  // namespace tess
