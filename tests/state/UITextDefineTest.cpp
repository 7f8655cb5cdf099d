// The text table: the texts given as they stand, every cell filled, and the
// about texts speaking for the team.
#include <gtest/gtest.h>

#include "state/UITextDefine.h"

namespace tess {
namespace {

using L = UITextLanguage;
using I = UITextIndex;

const std::string& Cell(L lang, I index) {
    return UITextDefine::UIText[static_cast<size_t>(lang)][static_cast<size_t>(index)];
}

TEST(UITextDefineTest, GivenTextsStandExactly) {
    struct Case {
        L lang;
        I index;
        const char* text;
    };
    const Case cases[] = {
        {L::English, I::NewGame, "New Game"},
        {L::SimpleChinese, I::NewGame, "新的 游戏"},
        {L::English, I::CompletedCount, "CompletedCount"},
        {L::SimpleChinese, I::CompletedCount, "已完成"},
        {L::English, I::AverageTime, "AverageTime"},
        {L::SimpleChinese, I::AverageTime, "平均时长"},
        {L::English, I::ShortestTime, "ShortestTime"},
        {L::SimpleChinese, I::ShortestTime, "最快时长"},
        {L::English, I::Star1, "Star1"},
        {L::SimpleChinese, I::Star1, "1星"},
        {L::English, I::Star2, "Star2"},
        {L::SimpleChinese, I::Star2, "2星"},
        {L::English, I::Star3, "Star3"},
        {L::SimpleChinese, I::Star3, "3星"},
        {L::English, I::Star4, "Star4"},
        {L::SimpleChinese, I::Star4, "4星"},
        {L::English, I::Star5, "Star5"},
        {L::SimpleChinese, I::Star5, "5星"},
        {L::English, I::Total, "Total"},
        {L::SimpleChinese, I::Total, "总计"},
        {L::English, I::CustomColor, "CustomColor"},
        {L::SimpleChinese, I::CustomColor, "自定 颜色"},
        {L::English, I::RandomAll, "Random"},
        {L::SimpleChinese, I::RandomAll, "随机 (慎点)"},
        {L::English, I::Wallpaper, "Wallpaper"},
        {L::SimpleChinese, I::Wallpaper, "背景"},
        {L::English, I::SudokuMap, "SudokuMap"},
        {L::SimpleChinese, I::SudokuMap, "宫格"},
        {L::English, I::HighLight, "HighLight"},
        {L::SimpleChinese, I::HighLight, "高亮"},
        {L::English, I::Num1, "Num1"},
        {L::SimpleChinese, I::Num1, "数字1"},
        {L::English, I::Num2, "Num2"},
        {L::SimpleChinese, I::Num2, "数字2"},
        {L::English, I::Text, "Text"},
        {L::SimpleChinese, I::Text, "文本"},
        {L::English, I::Menu, "Menu"},
        {L::SimpleChinese, I::Menu, "菜单"},
        {L::English, I::Random, "Random"},
        {L::SimpleChinese, I::Random, "随机"},
        {L::English, I::GenerateMode, "GenerateMode"},
        {L::SimpleChinese, I::GenerateMode, "随机模式:"},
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
        {L::English, I::CreatingSlow, "Creating (Slow) "},
        {L::SimpleChinese, I::CreatingSlow, "算法生成数独中 (生成慢) "},
        {L::English, I::StandardMode, "StandardMode"},
        {L::SimpleChinese, I::StandardMode, "关卡模式"},
        {L::English, I::Level, "Level"},
        {L::SimpleChinese, I::Level, "关"},
        {L::TraditionalChinese, I::Star1, "1星"},
        {L::Japanese, I::Star1, "1つ星"},
        {L::Korean, I::Star1, "1성"},
        {L::Spanish, I::Star1, "Estrella1"},
        {L::French, I::Star1, "Étoile1"},
        {L::Portuguese, I::Star1, "Estrela1"},
        {L::TraditionalChinese, I::Star2, "2星"},
        {L::Japanese, I::Star2, "2つ星"},
        {L::Korean, I::Star2, "2성"},
        {L::Spanish, I::Star2, "Estrella2"},
        {L::French, I::Star2, "Étoile2"},
        {L::Portuguese, I::Star2, "Estrela2"},
        {L::TraditionalChinese, I::Star3, "3星"},
        {L::Japanese, I::Star3, "3つ星"},
        {L::Korean, I::Star3, "3성"},
        {L::Spanish, I::Star3, "Estrella3"},
        {L::French, I::Star3, "Étoile3"},
        {L::Portuguese, I::Star3, "Estrela3"},
        {L::TraditionalChinese, I::Star4, "4星"},
        {L::Japanese, I::Star4, "4つ星"},
        {L::Korean, I::Star4, "4성"},
        {L::Spanish, I::Star4, "Estrella4"},
        {L::French, I::Star4, "Étoile4"},
        {L::Portuguese, I::Star4, "Estrela4"},
        {L::TraditionalChinese, I::Star5, "5星"},
        {L::Japanese, I::Star5, "5つ星"},
        {L::Korean, I::Star5, "5성"},
        {L::Spanish, I::Star5, "Estrella5"},
        {L::French, I::Star5, "Étoile5"},
        {L::Portuguese, I::Star5, "Estrela5"},
        {L::TraditionalChinese, I::GenerateMode, "隨機模式"},
        {L::Japanese, I::GenerateMode, "ランダム モード"},
        {L::Korean, I::GenerateMode, "랜덤모드"},
        {L::Spanish, I::GenerateMode, "Modo aleatorio"},
        {L::French, I::GenerateMode, "Mode aléatoire"},
        {L::Portuguese, I::GenerateMode, "Modo Aleatório"},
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
        {L::Japanese, I::Loading, "口一卜中"},
        {L::Korean, I::Loading, "로드중"},
        {L::Spanish, I::Loading, "Carga"},
        {L::French, I::Loading, "Chargement"},
        {L::Portuguese, I::Loading, "Carregamento"},
        {L::TraditionalChinese, I::Creating, "演演算法生成數獨中"},
        {L::Japanese, I::Creating, "数独を生成中"},
        {L::Korean, I::Creating, "알고리즘생성중"},
        {L::Spanish, I::Creating, "Crear"},
        {L::French, I::Creating, "Créer"},
        {L::Portuguese, I::Creating, "Criação"},
        {L::TraditionalChinese, I::CreatingSlow, "演算法產生數獨中 （產生慢） "},
        {L::Japanese, I::CreatingSlow, "数独を生成中(生成が遅い) "},
        {L::Korean, I::CreatingSlow, "계산법생성중(생성이느리다)"},
        {L::Spanish, I::CreatingSlow, "Creación (lenta) "},
        {L::French, I::CreatingSlow, "Création (Lente) "},
        {L::Portuguese, I::CreatingSlow, "Criação (Lenta) "},
        {L::TraditionalChinese, I::StandardMode, "關卡模式"},
        {L::Japanese, I::StandardMode, "レベル モード"},
        {L::Korean, I::StandardMode, "관문모드"},
        {L::Spanish, I::StandardMode, "Modo estándar"},
        {L::French, I::StandardMode, "Standard Mode"},
        {L::Portuguese, I::StandardMode, "Modo Padrão"},
        {L::TraditionalChinese, I::Level, "關"},
        {L::Japanese, I::Level, "オフ"},
        {L::Korean, I::Level, "관문"},
        {L::Spanish, I::Level, "Nivel"},
        {L::French, I::Level, "Niveau"},
        {L::Portuguese, I::Level, "Nível"},
        {L::TraditionalChinese, I::Start, "開    始"},
        {L::Japanese, I::Start, "かいし"},
        {L::Korean, I::Start, "게임 시작"},
        {L::Spanish, I::Start, "Empieza"},
        {L::French, I::Start, "commencer"},
        {L::Portuguese, I::Start, "iniciativa"},
        {L::French, I::NewGame, "New game"},
        {L::French, I::Hint, "AUX"},
        {L::Spanish, I::Hint, "ayudar"},
        {L::Korean, I::ShortestTime, "가장빠르고긴시간."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cell(c.lang, c.index), c.text)
            << "language " << static_cast<int>(c.lang) << ", text " << static_cast<int>(c.index);
}

TEST(UITextDefineTest, EveryCellIsFilled) {
    for (int lang = 0; lang < UITextDefine::LanguageCount; ++lang)
        for (int i = 0; i < UITextDefine::TextCount; ++i)
            EXPECT_FALSE(UITextDefine::UIText[static_cast<size_t>(lang)][static_cast<size_t>(i)].empty())
                << "language " << lang << ", text " << i;
}

TEST(UITextDefineTest, AboutTextsSpeakForTheTeamWithoutAMailAddress) {
    for (int lang = 0; lang < UITextDefine::LanguageCount; ++lang) {
        const std::string& about = Cell(static_cast<L>(lang), I::About);
        EXPECT_NE(about.find("Tessaroo"), std::string::npos) << lang;
        EXPECT_EQ(about.find('@'), std::string::npos) << lang;
        EXPECT_NE(about.find("\r\n\r\n"), std::string::npos) << lang;
    }
}

}  // namespace
}  // namespace tess
