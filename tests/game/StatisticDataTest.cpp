// The win record: totals, shortest and average per group, and the view's texts.
#include <gtest/gtest.h>

#include "game/StatisticData.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "style/StyleManager.h"
#include "text/UITextConfig.h"

namespace tess {
namespace {

// Each test resets the process state, switches the preferences to memory, feeds wins to
// StatisticData::RecordedData and reads the keys back from the store. One win lands in two groups
// of keys: the bare names hold the overall total, and the names with a suffix, the level's value
// plus one, hold that level. The last tests turn seconds into text and let a StatisticData
// component draw the same record into Text widgets. The record, the language and the style colours
// are static members, so the reset in SetUp has to run before a test sets them.
class StatisticDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        PreferenceStore::UseMemory();
    }
    // The fallback -1 marks an absent key, so an expected 0 proves that a zero was really stored.
    static int Stored(const char* key) { return PreferenceStore::GetInt(key, -1); }
};

TEST_F(StatisticDataTest, TwoMediumWinsUpdateTheLevelAndTheTotal) {
    StatisticData::RecordedData(100, StandardLevel::Medium);
    StatisticData::RecordedData(50, StandardLevel::Medium);
    // The empty suffix is the overall total and 2 is Medium. Both groups saw the same two wins, so
    // both hold 100 + 50 = 150, the smaller time 50 and the average 150 / 2 = 75.
    for (const char* suffix : {"", "2"}) {
        const std::string s = suffix;
        EXPECT_EQ(Stored(("CompletedCount" + s).c_str()), 2) << s;
        EXPECT_EQ(Stored(("TotalTime" + s).c_str()), 150) << s;
        EXPECT_EQ(Stored(("ShortestTime" + s).c_str()), 50) << s;
        EXPECT_EQ(Stored(("AverageTime" + s).c_str()), 75) << s;
    }
    // Levels without a win are written as 0 too; an absent key would read as -1 here.
    EXPECT_EQ(Stored("CompletedCount1"), 0);
    EXPECT_EQ(Stored("CompletedCount3"), 0);
    EXPECT_EQ(StatisticData::CompletedCount2, 2);
}

TEST_F(StatisticDataTest, AverageDropsTheFraction) {
    StatisticData::RecordedData(10, StandardLevel::Extreme);
    StatisticData::RecordedData(11, StandardLevel::Extreme);
    // 10 + 11 = 21 seconds over two wins is 10.5, stored as 10.
    EXPECT_EQ(Stored("AverageTime5"), 10);
    EXPECT_EQ(Stored("ShortestTime5"), 10);
}

TEST_F(StatisticDataTest, ZeroSecondWinCountsButLeavesNoShortestTime) {
    StatisticData::RecordedData(0, StandardLevel::Easy);
    EXPECT_EQ(Stored("CompletedCount1"), 1);
    EXPECT_EQ(Stored("TotalTime1"), 0);
    EXPECT_EQ(Stored("ShortestTime1"), 0);
    EXPECT_EQ(StatisticData::TimeToString(StatisticData::ShortestTime1), "×");
    // A plain minimum of 0 and 30 would stay at 0, so the first win that took time has to replace
    // the zero.
    StatisticData::RecordedData(30, StandardLevel::Easy);
    EXPECT_EQ(Stored("ShortestTime1"), 30);  // 0 means "none yet"
}

TEST_F(StatisticDataTest, RecordStartsFromTheStoreNotFromMemory) {
    PreferenceStore::SetInt("CompletedCount4", 3);
    PreferenceStore::SetInt("TotalTime4", 300);
    PreferenceStore::SetInt("ShortestTime4", 80);
    StatisticData::CompletedCount4 = 50;  // stale memory must not count
    StatisticData::RecordedData(60, StandardLevel::Unfair);
    // The stored 3 wins and 300 seconds become 4 and 360, which gives the average 360 / 4 = 90.
    // Starting from memory would give a count of 51.
    EXPECT_EQ(Stored("CompletedCount4"), 4);
    EXPECT_EQ(Stored("TotalTime4"), 360);
    EXPECT_EQ(Stored("ShortestTime4"), 60);
    EXPECT_EQ(Stored("AverageTime4"), 90);
}

TEST_F(StatisticDataTest, LevelOutsideTheEnumerationUpdatesOnlyTheTotal) {
    // The levels have the values 0 to 4, so 9 matches no group of its own, yet the win still
    // counts in the total.
    StatisticData::RecordedData(40, static_cast<StandardLevel>(9));
    EXPECT_EQ(Stored("CompletedCount"), 1);
    for (const char* key : {"CompletedCount1", "CompletedCount2", "CompletedCount3", "CompletedCount4",
                            "CompletedCount5"})
        EXPECT_EQ(Stored(key), 0) << key;
}

TEST_F(StatisticDataTest, TimeTexts) {
    UITextConfig::selectLanguage = static_cast<int>(UITextLanguage::SimpleChinese);
    EXPECT_EQ(StatisticData::TimeToString(0), "×");
    EXPECT_EQ(StatisticData::TimeToString(59), "59秒");
    EXPECT_EQ(StatisticData::TimeToString(65), "1分5秒");
    EXPECT_EQ(StatisticData::TimeToString(3725), "1时2分5秒");
    UITextConfig::selectLanguage = static_cast<int>(UITextLanguage::Korean);
    // 3909 is 3600 + 5 * 60 + 9.
    EXPECT_EQ(StatisticData::TimeToString(3909), "1시5분9초");
}

TEST_F(StatisticDataTest, ViewShowsCrossesWithoutWinsAndTheRecordAfter) {
    SceneObject panel("StatisticsPanel");
    auto* image = panel.Add<Image>();
    auto* heading = panel.AddChild("Heading")->Add<Text>();
    auto* count = panel.AddChild("Count")->Add<Text>();
    auto* average = panel.AddChild("Average")->Add<Text>();
    auto* shortest2 = panel.AddChild("Shortest2")->Add<Text>();
    auto* view = panel.Add<StatisticData>();  // shown at once: the object is active
    // Only three of the view's text fields are assigned, so drawing has to cope with the others.
    view->completedCountTxt = count;
    view->averageTimeTxt = average;
    view->shortestTimeTxt2 = shortest2;
    view->DrawStatisticField();
    EXPECT_EQ(count->text, "×");
    EXPECT_EQ(average->text, "×");
    EXPECT_EQ(shortest2->text, "×");

    UITextConfig::selectLanguage = static_cast<int>(UITextLanguage::English);
    StatisticData::RecordedData(100, StandardLevel::Medium);
    StatisticData::RecordedData(50, StandardLevel::Medium);
    StyleManager::ZoneColor = Color(0.1f, 0.2f, 0.3f);
    StyleManager::DefaultNumColor = Color(0.4f, 0.5f, 0.6f);
    // The colours changed after the view was first shown, so showing it again has to apply them as
    // well as redraw the numbers. The average of 75 seconds reads 1'15".
    view->OnShown();
    EXPECT_EQ(count->text, "2");
    EXPECT_EQ(average->text, "1'15\"");
    EXPECT_EQ(shortest2->text, "50\"");
    EXPECT_EQ(image->color, StyleManager::ZoneColor);
    // Heading, Count, Average and Shortest2 make four. Heading is assigned to no field of the
    // view, so the list cannot come from the assigned fields alone.
    EXPECT_EQ(view->StatisticTexts().size(), 4u);
    EXPECT_EQ(heading->color, StyleManager::DefaultNumColor);
    EXPECT_EQ(shortest2->color, StyleManager::DefaultNumColor);
}

}  // namespace
}  // namespace tess
