// The text table: the texts as they stand (the ones code composes, and those
// corrected from index names or wrong words), every cell filled, and the
// about texts speaking for the team.
#include <gtest/gtest.h>

#include "state/UITextDefine.h"

namespace tess {
namespace {

using L = UITextLanguage;
using I = UITextIndex;

// Checks the static text table, whose rows are languages and whose columns are texts, at three
// depths: exact wording for a chosen list of cells, no empty string in any cell, and a few content
// rules for the about text in every language. Cell turns a pair of enumerators into a table
// position and returns a reference to the string there; the emptiness test walks the same table by
// plain numbers instead. The tests only read the table, so they can run in any order.
const std::string& Cell(L lang, I index) {
    // The enumerators' numeric values are the table positions, so the order of both enums must
    // match the order of rows and columns. A text inserted in the table without its enumerator, or
    // the reverse, shifts every later text in that row by one, and the exact comparisons below
    // then fail for several neighbours at once.
    return UITextDefine::UIText[static_cast<size_t>(lang)][static_cast<size_t>(index)];
}

// The list starts with English and Simplified Chinese side by side, then takes a smaller set of
// texts through the other languages, and ends with a few single cells. A text that is not listed
// can be reworded without failing here; the other two tests then ask only that it is not empty,
// or, for the about text, that it keeps a few features. A deliberate change to a listed text has
// to be made in both places.
TEST(UITextDefineTest, TextsStandExactly) {
    struct Case {
        L lang;
        I index;
        // Compared with a std::string, so the contents count and not the pointers. The comparison
        // goes byte by byte: an accented letter stored as one code point does not equal the same
        // letter built from a base and a combining accent, though both look alike on screen.
        const char* text;
    };
    // Spaces are part of the expected text: the Chinese Start label has four between its two
    // characters, and most of the CreatingSlow texts end in one while the Korean does not. The
    // Traditional Chinese CreatingSlow text also uses full-width brackets where the Simplified one
    // uses plain ones. Equal English texts are not duplicates to merge: RandomAll and Random both
    // read "Random" but differ in Chinese, so each keeps its own cell.
    const Case cases[] = {
        {L::English, I::NewGame, "New Game"},
        {L::SimpleChinese, I::NewGame, "新的 游戏"},
        {L::English, I::CompletedCount, "Completed"},
        {L::SimpleChinese, I::CompletedCount, "已完成"},
        {L::English, I::AverageTime, "Average time"},
        {L::SimpleChinese, I::AverageTime, "平均时长"},
        {L::English, I::ShortestTime, "Best time"},
        {L::SimpleChinese, I::ShortestTime, "最快时长"},
        {L::English, I::Star1, "1 star"},
        {L::SimpleChinese, I::Star1, "1星"},
        {L::English, I::Star2, "2 stars"},
        {L::SimpleChinese, I::Star2, "2星"},
        {L::English, I::Star3, "3 stars"},
        {L::SimpleChinese, I::Star3, "3星"},
        {L::English, I::Star4, "4 stars"},
        {L::SimpleChinese, I::Star4, "4星"},
        {L::English, I::Star5, "5 stars"},
        {L::SimpleChinese, I::Star5, "5星"},
        {L::English, I::Total, "Total"},
        {L::SimpleChinese, I::Total, "总计"},
        {L::English, I::CustomColor, "Custom colours"},
        {L::SimpleChinese, I::CustomColor, "自定 颜色"},
        {L::English, I::RandomAll, "Random"},
        {L::SimpleChinese, I::RandomAll, "随机 (慎点)"},
        {L::English, I::Wallpaper, "Wallpaper"},
        {L::SimpleChinese, I::Wallpaper, "背景"},
        {L::English, I::SudokuMap, "Board"},
        {L::SimpleChinese, I::SudokuMap, "宫格"},
        {L::English, I::HighLight, "Highlight"},
        {L::SimpleChinese, I::HighLight, "高亮"},
        {L::English, I::Num1, "Given digits"},
        {L::SimpleChinese, I::Num1, "数字1"},
        {L::English, I::Num2, "Your digits"},
        {L::SimpleChinese, I::Num2, "数字2"},
        {L::English, I::Text, "Text"},
        {L::SimpleChinese, I::Text, "文本"},
        {L::English, I::Menu, "Menu"},
        {L::SimpleChinese, I::Menu, "菜单"},
        {L::English, I::Random, "Random"},
        {L::SimpleChinese, I::Random, "随机"},
        {L::English, I::GenerateMode, "Random mode"},
        {L::SimpleChinese, I::GenerateMode, "随机模式"},
        {L::English, I::DragThereDelete, "Slide here to clear"},
        {L::SimpleChinese, I::DragThereDelete, "划至此处清除"},
        {L::English, I::Tips, "Long press to input"},
        {L::SimpleChinese, I::Tips, "可以长按输入哦"},
        {L::English, I::Start, "Start"},
        {L::SimpleChinese, I::Start, "开    始"},
        {L::English, I::Hint, "Hint"},
        {L::SimpleChinese, I::Hint, "辅助"},
        {L::English, I::UnlockRandomMode, "Complete 50 games to unlock random mode"},
        {L::SimpleChinese, I::UnlockRandomMode, "完成任意50关解锁随机模式"},
        {L::English, I::Hour, ":"},
        {L::SimpleChinese, I::Hour, "时"},
        {L::English, I::Minute, "'"},
        {L::SimpleChinese, I::Minute, "分"},
        {L::English, I::Second, "\""},
        {L::SimpleChinese, I::Second, "秒"},
        {L::English, I::Loading, "Loading"},
        {L::SimpleChinese, I::Loading, "加载中"},
        {L::English, I::Creating, "Creating"},
        {L::SimpleChinese, I::Creating, "算法生成数独中"},
        {L::English, I::CreatingSlow, "Creating (slow) "},
        {L::SimpleChinese, I::CreatingSlow, "算法生成数独中 (生成慢) "},
        {L::English, I::StandardMode, "Standard mode"},
        {L::SimpleChinese, I::StandardMode, "关卡模式"},
        {L::English, I::Level, "Level"},
        {L::SimpleChinese, I::Level, "关"},
        {L::TraditionalChinese, I::Star1, "1星"},
        {L::Japanese, I::Star1, "1つ星"},
        {L::Korean, I::Star1, "1성"},
        {L::Spanish, I::Star1, "1 estrella"},
        {L::French, I::Star1, "1 étoile"},
        {L::Portuguese, I::Star1, "1 estrela"},
        {L::TraditionalChinese, I::Star2, "2星"},
        {L::Japanese, I::Star2, "2つ星"},
        {L::Korean, I::Star2, "2성"},
        {L::Spanish, I::Star2, "2 estrellas"},
        {L::French, I::Star2, "2 étoiles"},
        {L::Portuguese, I::Star2, "2 estrelas"},
        {L::TraditionalChinese, I::Star3, "3星"},
        {L::Japanese, I::Star3, "3つ星"},
        {L::Korean, I::Star3, "3성"},
        {L::Spanish, I::Star3, "3 estrellas"},
        {L::French, I::Star3, "3 étoiles"},
        {L::Portuguese, I::Star3, "3 estrelas"},
        {L::TraditionalChinese, I::Star4, "4星"},
        {L::Japanese, I::Star4, "4つ星"},
        {L::Korean, I::Star4, "4성"},
        {L::Spanish, I::Star4, "4 estrellas"},
        {L::French, I::Star4, "4 étoiles"},
        {L::Portuguese, I::Star4, "4 estrelas"},
        {L::TraditionalChinese, I::Star5, "5星"},
        {L::Japanese, I::Star5, "5つ星"},
        {L::Korean, I::Star5, "5성"},
        {L::Spanish, I::Star5, "5 estrellas"},
        {L::French, I::Star5, "5 étoiles"},
        {L::Portuguese, I::Star5, "5 estrelas"},
        {L::TraditionalChinese, I::GenerateMode, "隨機模式"},
        {L::Japanese, I::GenerateMode, "ランダム モード"},
        {L::Korean, I::GenerateMode, "랜덤 모드"},
        {L::Spanish, I::GenerateMode, "Modo aleatorio"},
        {L::French, I::GenerateMode, "Mode aléatoire"},
        {L::Portuguese, I::GenerateMode, "Modo aleatório"},
        {L::TraditionalChinese, I::Hour, "時"},
        {L::Japanese, I::Hour, "時"},
        {L::Korean, I::Hour, "시"},
        {L::Spanish, I::Hour, ":"},
        {L::French, I::Hour, ":"},
        {L::Portuguese, I::Hour, ":"},
        {L::TraditionalChinese, I::Minute, "分"},
        {L::Japanese, I::Minute, "分"},
        {L::Korean, I::Minute, "분"},
        {L::Spanish, I::Minute, "'"},
        {L::French, I::Minute, "'"},
        {L::Portuguese, I::Minute, "'"},
        {L::TraditionalChinese, I::Second, "秒"},
        {L::Japanese, I::Second, "秒"},
        {L::Korean, I::Second, "초"},
        {L::Spanish, I::Second, "\""},
        {L::French, I::Second, "\""},
        {L::Portuguese, I::Second, "\""},
        {L::TraditionalChinese, I::Loading, "載入中"},
        {L::Japanese, I::Loading, "ロード中"},
        {L::Korean, I::Loading, "불러오는 중"},
        {L::Spanish, I::Loading, "Cargando"},
        {L::French, I::Loading, "Chargement"},
        {L::Portuguese, I::Loading, "Carregando"},
        {L::TraditionalChinese, I::Creating, "演算法生成數獨中"},
        {L::Japanese, I::Creating, "数独を生成中"},
        {L::Korean, I::Creating, "스도쿠 생성 중"},
        {L::Spanish, I::Creating, "Creando"},
        {L::French, I::Creating, "Création"},
        {L::Portuguese, I::Creating, "Criando"},
        {L::TraditionalChinese, I::CreatingSlow, "演算法產生數獨中 （產生慢） "},
        {L::Japanese, I::CreatingSlow, "数独を生成中(生成が遅い) "},
        {L::Korean, I::CreatingSlow, "스도쿠 생성 중 (느림)"},
        {L::Spanish, I::CreatingSlow, "Creando (lento) "},
        {L::French, I::CreatingSlow, "Création (lente) "},
        {L::Portuguese, I::CreatingSlow, "Criando (lento) "},
        {L::TraditionalChinese, I::StandardMode, "關卡模式"},
        {L::Japanese, I::StandardMode, "ステージ モード"},
        {L::Korean, I::StandardMode, "단계 모드"},
        {L::Spanish, I::StandardMode, "Modo estándar"},
        {L::French, I::StandardMode, "Mode standard"},
        {L::Portuguese, I::StandardMode, "Modo padrão"},
        {L::TraditionalChinese, I::Level, "關"},
        {L::Japanese, I::Level, "ステージ"},
        {L::Korean, I::Level, "단계"},
        {L::Spanish, I::Level, "Nivel"},
        {L::French, I::Level, "Niveau"},
        {L::Portuguese, I::Level, "Nível"},
        {L::TraditionalChinese, I::Start, "開    始"},
        {L::Japanese, I::Start, "スタート"},
        {L::Korean, I::Start, "게임 시작"},
        {L::Spanish, I::Start, "Empezar"},
        {L::French, I::Start, "Commencer"},
        {L::Portuguese, I::Start, "Iniciar"},
        {L::French, I::NewGame, "Nouvelle partie"},
        {L::French, I::Hint, "Indices"},
        {L::Spanish, I::Hint, "Pistas"},
        {L::Korean, I::ShortestTime, "최단 시간"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every wrong cell. On a
    // failure the test framework shows the two strings but not which row of the list they came
    // from, hence the language and text numbers added to the message; they are the enumerators'
    // values and so also the table position to look at.
    for (const Case& c : cases)
        EXPECT_EQ(Cell(c.lang, c.index), c.text)
            << "language " << static_cast<int>(c.lang) << ", text " << static_cast<int>(c.index);
}

// Covers the cells that the exact list leaves out. In C++ a fixed-size array of strings given too
// few initialisers still compiles and leaves the rest empty, so a language that lacks a text can
// go unnoticed until it is shown. Only emptiness is tested: a cell holding a single space, or a
// text in the wrong language, passes.
TEST(UITextDefineTest, EveryCellIsFilled) {
    // The bounds come from the table's own class, so a new language or text is covered as soon as
    // its count is raised, with no change here.
    for (int lang = 0; lang < UITextDefine::LanguageCount; ++lang)
        for (int i = 0; i < UITextDefine::TextCount; ++i)
            EXPECT_FALSE(UITextDefine::UIText[static_cast<size_t>(lang)][static_cast<size_t>(i)].empty())
                << "language " << lang << ", text " << i;
}

TEST(UITextDefineTest, AboutTextsSpeakForTheTeamWithoutAMailAddress) {
    // The cast from a plain number to the enum works because the languages are numbered from 0 in
    // row order, as Cell also requires. The number is streamed into each check, since the about
    // text alone may not tell which row failed.
    for (int lang = 0; lang < UITextDefine::LanguageCount; ++lang) {
        const std::string& about = Cell(static_cast<L>(lang), I::About);
        // The search is case-sensitive and wants the same Latin spelling in every language, so a
        // translated or transliterated name fails.
        EXPECT_NE(about.find("Tessaroo"), std::string::npos) << lang;
        // Here npos is the wanted result: a single "@" anywhere fails, whether or not it belongs
        // to an address.
        EXPECT_EQ(about.find('@'), std::string::npos) << lang;
        // Asks for at least one blank line between paragraphs, written with carriage returns.
        // "A\r\n\r\nB" is found at position 1, while "A\n\nB" gives npos and fails, so converting
        // the table's line ends would break this check.
        EXPECT_NE(about.find("\r\n\r\n"), std::string::npos) << lang;
    }
}

}  // namespace
}  // namespace tess
