// The language menu as a player meets it from the main menu: a choice
// relabels the interface, rewrites the game-info line, is stored and closes
// the menu; back changes nothing.
#include "text/LanguageMenu.h"

#include <gtest/gtest.h>

#include "menus/Menu.h"
#include "platform/Sprite.h"
#include "platform/Widgets.h"
#include "scene/Clips.h"
#include "support/MenuFixture.h"
#include "support/PlayHarness.h"
#include "text/UITextConfig.h"

namespace tess {
namespace {

const std::string kMenu = "Game/SudokuPanel/NewMenu/";
const std::string kMain = kMenu + "MainMenu/";
const std::string kHint = kMain + "HintBtn/Text";
const std::string kInfo = "GameDataTxt";

class LanguageMenuTest : public MenuFixture {
protected:
    void Open() {
        OpenMainMenu();
        play_->Tap(kMain + "LanguageBtn");
        ASSERT_EQ(menu_->Top(), menu_->LanguageMenu);
        play_->ClearPlayed();
    }
    Text* Label(const std::string& path) const { return play_->Get<Text>(path); }
};

struct ChoiceCase {
    const char* button;
    int language;
    const char* hint;       // a label of the list in the main menu
    const char* newGame;    // the main menu's caption shared with the win menu
    const char* infoLine;   // the game-info line of the first Easy puzzle
    bool chineseFont;
};

class LanguageMenuChoice : public LanguageMenuTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageMenuChoice, RelabelsStoresAndReturnsToTheMainMenu) {
    const ChoiceCase& p = GetParam();
    Open();
    play_->Tap(kMenu + "LanguageMenu/" + p.button);
    EXPECT_EQ(play_->PlayedNames(),
              (std::vector<std::string>{Clips().menuBtnClip->name, Clips().menuChangeOutClip->name}));
    EXPECT_EQ(play_->StoreInt("Language", -1), p.language);
    EXPECT_EQ(UITextConfig::SelectLanguage(), p.language);
    EXPECT_EQ(menu_->Top(), menu_->MainMenu);
    // Opened again, the menu marks the chosen language, and only it.
    play_->Tap(kMain + "LanguageBtn");
    for (const char* b : {"SCBtn", "ENBtn", "TCBtn", "JPBtn", "KRBtn", "SPBtn", "FRBtn", "POBtn"})
        EXPECT_EQ(play_->Find(kMenu + "LanguageMenu/" + b + "/Current")->ActiveInHierarchy(),
                  std::string(b) == p.button)
            << b;
    play_->Tap(kMenu + "LanguageMenu/BackBtn");
    EXPECT_EQ(Label(kHint)->text, p.hint);
    EXPECT_EQ(Label(kHint)->font, p.chineseFont ? Font::Chinese() : Font::Default());
    EXPECT_EQ(Label(kMenu + "WinMenu/GameModeBtn/Text")->text, p.newGame);
    EXPECT_EQ(Label(kMain + "NewGameBtn/Text")->text, p.newGame);
    EXPECT_EQ(Label(kInfo)->text, p.infoLine);
    // Texts composed in code follow on the next show.
    play_->Tap(kMain + "NewGameBtn");
    EXPECT_EQ(Label(kMenu + "NewGameMenu/StandardSelect/IndexImg/IndexTxt")->text,
              UITextConfig::Fill(UITextConfig::GetText(UITextIndex::LevelOfCount), {{"{n}", "1"}, {"{m}", "100"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageMenuChoice,
    ::testing::Values(ChoiceCase{"FRBtn", 6, "Indices", "Nouvelle partie", "Standard · 1 étoile · Niveau 1", false},
                      ChoiceCase{"KRBtn", 4, "도움", "새 게임", "단계 모드 · 1성 · 1번", false},
                      ChoiceCase{"SCBtn", 0, "辅助", "新的 游戏", "标准 · 1星 · 第1关", true},
                      ChoiceCase{"POBtn", 7, "Dicas", "Novo jogo", "Padrão · 1 estrela · Nível 1", false}),
    [](const auto& info) { return std::string(info.param.button); });

TEST_F(LanguageMenuTest, TheLanguageInUseIsStoredAgainWithoutRelabellingButTheInfoLineIsRewritten) {
    Open();
    Label(kHint)->text = "unchanged";
    Label(kInfo)->text = "stale";
    play_->Tap(kMenu + "LanguageMenu/ENBtn");
    EXPECT_EQ(play_->StoreInt("Language", -1), 1);
    EXPECT_EQ(Label(kHint)->text, "unchanged");
    EXPECT_EQ(Label(kInfo)->text, "Standard · 1 star · Level 1");
    EXPECT_EQ(menu_->Top(), menu_->MainMenu);
}

TEST_F(LanguageMenuTest, BackClosesWithoutChangeOrButtonSound) {
    Open();
    play_->Tap(kMenu + "LanguageMenu/BackBtn");
    EXPECT_EQ(play_->PlayedNames(), std::vector<std::string>{Clips().menuChangeOutClip->name});
    EXPECT_EQ(menu_->Top(), menu_->MainMenu);
    EXPECT_EQ(UITextConfig::SelectLanguage(), 1);
    EXPECT_EQ(Label(kHint)->text, "Hint");
    // Shown again, every button answers exactly once.
    play_->Tap(kMain + "LanguageBtn");
    play_->ClearPlayed();
    play_->Tap(kMenu + "LanguageMenu/FRBtn");
    EXPECT_EQ(play_->PlayedNames().size(), 2u);
    EXPECT_EQ(menu_->Top(), menu_->MainMenu);
}

}  // namespace
}  // namespace tess
