// The face files cut at build time must hold every character the game shows:
// each text of the table in its language's face, each label of the scene in
// the face it is drawn with, in every language.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/Utf8.h"
#include "platform/Widgets.h"
#include "platform/sdl/SdlFontLibrary.h"
#include "state/SaveLoad.h"
#include "state/UITextDefine.h"
#include "support/PlayHarness.h"
#include "text/UITextConfig.h"

namespace tess {
namespace {

class FontCoverageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override {
        fonts.reset();
        Font::ChooseDefaultFace(nullptr);
        TTF_Quit();
    }

    // The characters of `utf8` that `font` (as drawn now) lacks, as "U+XXXX c" items.
    std::string Missing(const Font* font, const std::string& utf8) {
        TTF_Font* face = fonts->Get(font, 16);
        if (!face) return "the face file " + (font ? font : Font::Default())->Face().file + " itself";
        std::string missing;
        for (char32_t c : CodePoints(utf8)) {
            if (c < 0x20 || TTF_GlyphIsProvided32(face, Uint32(c))) continue;
            char hex[16];
            std::snprintf(hex, sizeof hex, "U+%04X ", unsigned(c));
            missing += hex;
        }
        return missing;
    }

    std::unique_ptr<SdlFontLibrary> fonts = std::make_unique<SdlFontLibrary>(
        std::vector<std::string>{TESS_BINARY_DIR "/fonts/"});
};

TEST_F(FontCoverageTest, EveryTextOfTheTableIsInItsLanguagesFace) {
    for (int l = 0; l < UITextDefine::LanguageCount; ++l) {
        const Font* face = UITextConfig::FontFor(static_cast<UITextLanguage>(l));
        const auto& texts = UITextDefine::UIText[size_t(l)];
        for (size_t j = 0; j < texts.size(); ++j)
            EXPECT_EQ(Missing(face, texts[j]), "") << "language " << l << ", text " << j << " in " << face->file;
        EXPECT_EQ(Missing(face, UITextDefine::LanguageName[size_t(l)]), "") << "the name of language " << l;
        EXPECT_EQ(Missing(face, "0123456789:/-.,'\"×() "), "") << face->file;
    }
}

// The labels a player sees, in every language, on the way to each menu and
// with the next-step hint shown: scene labels, composed texts, the language
// menu's names.
TEST_F(FontCoverageTest, EveryShownLabelIsInTheFaceItIsDrawnWith) {
    const std::vector<std::vector<std::string>> stops = {
        {},
        {"MenuBtn"},
        {"MenuBtn", "NewGameBtn"},
        {"MenuBtn", "LanguageBtn"},
        {"MenuBtn", "StyleBtn", "CustomBtn"},
        {"MenuBtn", "AboutBtn"},
        {"MenuBtn", "StatisticBtn"},
        {"MenuBtn", "RestartBtn"},
        {"HintBtn"},  // the pad's bulb: the band explains the next step
    };
    for (int l = 0; l < UITextDefine::LanguageCount; ++l)
        for (const auto& clicks : stops) {
            std::string where = "language " + std::to_string(l) + ", after";
            PlayHarness play({.store = {{std::string(SaveLoad::LanguageKey), l}, {"FirstGame", 1}}});
            play.RunFor(1.7f);
            for (const std::string& name : clicks) {
                where += " " + name;
                Button* button = nullptr;
                for (const auto& root : play.CurrentScene()->Roots())
                    for (Button* b : root->GetAllBelow<Button>(false))
                        if (!button && b->Object()->Name() == name) button = b;
                ASSERT_NE(button, nullptr) << where;
                button->onClick.Invoke();
                play.RunFor(1.0f);
            }
            int labels = 0;
            for (const auto& root : play.CurrentScene()->Roots())
                for (const Text* text : root->GetAllBelow<Text>(false)) {
                    labels += !text->text.empty();
                    EXPECT_EQ(Missing(text->font, text->text), "")
                        << where << ": \"" << text->text << "\" in "
                        << (text->font ? text->font : Font::Default())->Face().file << " at " << text->Object()->Path();
                }
            EXPECT_GT(labels, 5) << where;
        }
}

TEST_F(FontCoverageTest, EveryLabelOfTheDemoIsInItsFace) {
    PlayHarness play({.scene = "Demo"});
    for (const auto& root : play.CurrentScene()->Roots())
        for (const Text* text : root->GetAllBelow<Text>())
            EXPECT_EQ(Missing(text->font, text->text), "") << text->Object()->Path();
}

}  // namespace
}  // namespace tess
