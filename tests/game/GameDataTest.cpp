// Mode, levels and bank progress: the load mappings, the save, the first-start
// lowering of G26, the unlock count and the level conversions.
#include <gtest/gtest.h>

#include "game/GameController.h"
#include "game/GameData.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "text/UITextConfig.h"

namespace tess {
namespace {

// Checks how the mode, the levels and the bank positions pass between the preference store and the
// static fields of GameData. Load tests write keys, call LoadData and read the fields; save tests
// set the fields, call SaveData and read the keys. No scene is needed, only a store in memory. The
// fields belong to the whole process, so the state is reset before each test, and loops over
// several cases must empty the store themselves.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        PreferenceStore::UseMemory();
    }
};

TEST_F(GameDataTest, FreshInstallLoadsStandardEasyG36AtTheStart) {
    GameData::LoadData();
    EXPECT_EQ(GameData::mode, GameMode::Standard);
    EXPECT_EQ(GameData::standardLevel, StandardLevel::Easy);
    EXPECT_EQ(GameData::generateLevel, GenerateLevel::G36);
    EXPECT_EQ(GameData::maxBankIndex, 0);
    EXPECT_EQ(GameData::currentBankIndex, 0);
}

TEST_F(GameDataTest, LoadMapsStoredValues) {
    // Each case stores a single key, so the other two values must come out as their defaults.
    struct Case {
        const char* key;
        int stored;
        GameMode mode;
        StandardLevel standard;
        GenerateLevel generate;
    };
    using enum StandardLevel;
    using enum GenerateLevel;
    // Any Mode shown here other than 0 means Generate, even -1. A standard level outside 1 to 5
    // falls back to Easy and a generate level outside 1 to 4 to G36. The stored 4, G26, is left to
    // a test of its own because the first load may lower it.
    const Case cases[] = {
        {"Mode", 7, GameMode::Generate, Easy, G36},  {"Mode", -1, GameMode::Generate, Easy, G36},
        {"Mode", 0, GameMode::Standard, Easy, G36},  {"StandardLevel", 0, GameMode::Standard, Easy, G36},
        {"StandardLevel", 6, GameMode::Standard, Easy, G36},
        {"StandardLevel", 2, GameMode::Standard, Medium, G36},
        {"StandardLevel", 5, GameMode::Standard, Extreme, G36},
        {"GenerateLevel", 0, GameMode::Standard, Easy, G36},
        {"GenerateLevel", 5, GameMode::Standard, Easy, G36},
        {"GenerateLevel", 1, GameMode::Standard, Easy, G42},
        {"GenerateLevel", 3, GameMode::Standard, Easy, G30},
    };
    for (const Case& c : cases) {
        // Without this the key of the case before would still be stored and change the result.
        PreferenceStore::DeleteAll();
        PreferenceStore::SetInt(c.key, c.stored);
        GameData::LoadData();
        EXPECT_EQ(GameData::mode, c.mode) << c.key << " " << c.stored;
        EXPECT_EQ(GameData::standardLevel, c.standard) << c.key << " " << c.stored;
        EXPECT_EQ(GameData::generateLevel, c.generate) << c.key << " " << c.stored;
    }
}

// An odd value is accepted on load but not written back: the save puts the plain 1 in its place.
TEST_F(GameDataTest, StoredMode7SavesAs1) {
    PreferenceStore::SetInt("Mode", 7);
    GameData::LoadData();
    GameData::SaveData();
    EXPECT_EQ(PreferenceStore::GetInt("Mode", -1), 1);
}

TEST_F(GameDataTest, LoadReadsTheIndicesOfTheStoredLevel) {
    PreferenceStore::SetInt("StandardLevel", 3);
    PreferenceStore::SetInt("MaxBankIndex3", 12);
    PreferenceStore::SetInt("CurrentBankIndex3", 4);
    // Belongs to another level; it would show up as 99 below if the load read the wrong key.
    PreferenceStore::SetInt("MaxBankIndex1", 99);
    GameData::LoadData();
    EXPECT_EQ(GameData::standardLevel, StandardLevel::Hard);
    EXPECT_EQ(GameData::maxBankIndex, 12);
    EXPECT_EQ(GameData::currentBankIndex, 4);
}

TEST_F(GameDataTest, NegativeStoredIndexReadsAsZero) {
    PreferenceStore::SetInt("MaxBankIndex1", -3);
    PreferenceStore::SetInt("CurrentBankIndex1", -1);
    LogCapture log;
    GameData::LoadData();
    EXPECT_EQ(GameData::maxBankIndex, 0);
    EXPECT_EQ(GameData::currentBankIndex, 0);
    // One line for each of the two negative indices.
    EXPECT_EQ(log.Lines().size(), 2u);
    // The count treats the stored -3 as 0 too, so a bad value cannot lower the total.
    EXPECT_EQ(GameData::GetAlreadyPlayGameCountInLevel(StandardLevel::Easy), 0);
}

// G26 is lowered to G30 only at the first scene load of the process and only
// without a game in progress.
TEST_F(GameDataTest, G26LoweredOnlyAtTheFirstLoadWithoutAGameInProgress) {
    struct Case {
        bool gameInProgress;
        int gameNum;
        GenerateLevel loaded;
        int saved;
    };
    // The first row meets both conditions and is lowered from 4 to 3. The second has a game in
    // progress, the third is a later scene load, and either is enough to keep G26.
    const Case cases[] = {
        {false, 0, GenerateLevel::G30, 3},
        {true, 0, GenerateLevel::G26, 4},
        {false, 1, GenerateLevel::G26, 4},
    };
    for (const Case& c : cases) {
        PreferenceStore::DeleteAll();
        PreferenceStore::SetInt("GenerateLevel", 4);
        // A grid of 81 zeros has no digit in it and still counts as a game in progress.
        if (c.gameInProgress) PreferenceStore::SetString("DrawSudoku", std::string(81, '0'));
        // Set by hand, since no scene is loaded here that would count it up.
        GameController::gameNum = c.gameNum;
        GameData::LoadData();
        EXPECT_EQ(GameData::generateLevel, c.loaded) << c.gameInProgress << " " << c.gameNum;
        EXPECT_EQ(PreferenceStore::GetInt("GenerateLevel", 0), 4) << "only in memory until the next save";
        GameData::SaveData();
        EXPECT_EQ(PreferenceStore::GetInt("GenerateLevel", 0), c.saved);
    }
}

TEST_F(GameDataTest, SaveWritesOnlyTheCurrentLevelsIndicesAndLogs) {
    // Progress in a level other than the one being saved; it must still be 30 afterwards.
    PreferenceStore::SetInt("MaxBankIndex1", 30);
    GameData::mode = GameMode::Standard;
    GameData::standardLevel = StandardLevel::Medium;
    GameData::generateLevel = GenerateLevel::G42;
    GameData::maxBankIndex = 7;
    GameData::currentBankIndex = 3;
    GameData::SaveData();
    EXPECT_EQ(PreferenceStore::GetInt("Mode", -1), 0);
    EXPECT_EQ(PreferenceStore::GetInt("StandardLevel", -1), 2);
    EXPECT_EQ(PreferenceStore::GetInt("GenerateLevel", -1), 1);
    EXPECT_EQ(PreferenceStore::GetInt("MaxBankIndex2", -1), 7);
    EXPECT_EQ(PreferenceStore::GetInt("CurrentBankIndex2", -1), 3);
    EXPECT_EQ(PreferenceStore::GetInt("MaxBankIndex1", -1), 30);
    // Saving Medium must not create keys for Easy either.
    EXPECT_FALSE(PreferenceStore::HasKey("CurrentBankIndex1"));
}

TEST_F(GameDataTest, UpdateDataRefreshesOnlyTheFurthestIndex) {
    // Unfair is level number 4, hence this key.
    PreferenceStore::SetInt("MaxBankIndex4", 20);
    GameData::standardLevel = StandardLevel::Unfair;
    GameData::currentBankIndex = 5;
    GameData::UpdateData();
    EXPECT_EQ(GameData::maxBankIndex, 20);
    // No current index is stored, so reading it again would have given 0 instead of 5.
    EXPECT_EQ(GameData::currentBankIndex, 5);
}

TEST_F(GameDataTest, ThirtyEasyAndTwentyMediumUnlockGenerateMode) {
    PreferenceStore::SetInt("MaxBankIndex1", 30);
    PreferenceStore::SetInt("MaxBankIndex2", 20);
    // The sum over the levels, 30 + 20. It comes from the store, as nothing was loaded into the
    // fields before.
    EXPECT_EQ(GameData::GetAlreadyPlayGameCount(), 50);
    EXPECT_EQ(GameData::GetAlreadyPlayGameCountInLevel(StandardLevel::Medium), 20);
}

TEST_F(GameDataTest, LevelNumbersAndTheirFallbacks) {
    // The levels have the values 0 to 4, so 5 is the first one past Extreme.
    const auto outside = static_cast<StandardLevel>(5);
    LogCapture log;
    EXPECT_EQ(GameData::StandardToInt(StandardLevel::Easy), 1);
    EXPECT_EQ(GameData::StandardToInt(StandardLevel::Extreme), 5);
    // Checked before the bad values are tried, to show that valid levels log nothing.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(GameData::StandardToInt(outside), 1);
    EXPECT_TRUE(log.Contains("输入的level有误", LogLevel::Error));
    EXPECT_EQ(GameData::StandardToInt(static_cast<StandardLevel>(-1)), 1);

    GameData::standardLevel = outside;
    EXPECT_EQ(GameData::StandardLevelToInt(), 1);
    GameData::generateLevel = static_cast<GenerateLevel>(4);
    // An unknown generate level counts as 2, the number of G36, while an unknown standard level
    // counts as 1.
    EXPECT_EQ(GameData::GenerateLevelToInt(), 2);
    GameData::generateLevel = GenerateLevel::G26;
    EXPECT_EQ(GameData::GenerateLevelToInt(), 4);
}

TEST_F(GameDataTest, LevelTextsFollowTheLanguage) {
    // The language is a static setting read at each call, so changing it is enough to get the
    // other texts.
    UITextConfig::selectLanguage = static_cast<int>(UITextLanguage::SimpleChinese);
    EXPECT_EQ(GameData::StandardToString(StandardLevel::Easy), "1星");
    EXPECT_EQ(GameData::StandardToString(StandardLevel::Extreme), "5星");
    EXPECT_EQ(GameData::GenerateToString(GenerateLevel::G26), "4星");
    UITextConfig::selectLanguage = static_cast<int>(UITextLanguage::Japanese);
    EXPECT_EQ(GameData::StandardToString(StandardLevel::Hard), "3つ星");
    EXPECT_EQ(GameData::GenerateToString(GenerateLevel::G42), "1つ星");
    // Unlike the numbers, the texts have no fallback level: an unknown value gives an empty
    // string.
    EXPECT_EQ(GameData::StandardToString(static_cast<StandardLevel>(5)), "");
    EXPECT_EQ(GameData::GenerateToString(static_cast<GenerateLevel>(4)), "");
}

}  // namespace
}  // namespace tess
