// The play timer: its display in two languages, the ten-second writes and
// resuming from the store.
#include <gtest/gtest.h>

#include "game/TimerManager.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "text/UITextConfig.h"

namespace tess {
namespace {

class TimerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        PreferenceStore::UseMemory();
    }
    void Run(TimerManager& timer, float seconds, float step = 1.0f / 60.0f) {
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5f); ++i) timer.OnFrame(step);
    }
};

TEST_F(TimerManagerTest, DisplayInSimplifiedChineseAndEnglish) {
    struct Case {
        float seconds;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {0.0f, "0秒", "0\""},
        {59.9f, "59秒", "59\""},
        {60.0f, "1分0秒", "1'0\""},
        {65.0f, "1分5秒", "1'5\""},
        {3600.0f, "1时0分0秒", "1:0'0\""},
        {3725.0f, "1时2分5秒", "1:2'5\""},
        {3909.0f, "1时5分9秒", "1:5'9\""},
    };
    for (const Case& c : cases) {
        TimerManager::timer = c.seconds;
        UITextConfig::selectLanguage = static_cast<int>(UITextLanguage::SimpleChinese);
        EXPECT_EQ(TimerManager::GetTimer(), c.chinese) << c.seconds;
        UITextConfig::selectLanguage = static_cast<int>(UITextLanguage::English);
        EXPECT_EQ(TimerManager::GetTimer(), c.english) << c.seconds;
    }
}

TEST_F(TimerManagerTest, StoresTheWholeSecondsOfTheLastTenSecondMark) {
    TimerManager::StartTimer();
    TimerManager timer;
    Run(timer, 25.0f);
    EXPECT_NEAR(TimerManager::timer, 25.0, 1e-4);
    EXPECT_EQ(TimerManager::Timer(), 25);
    EXPECT_EQ(PreferenceStore::GetInt("Timer", -1), 20);
    EXPECT_EQ(timer.TestTimer, static_cast<float>(TimerManager::timer));
}

TEST_F(TimerManagerTest, NoWriteUntilMoreThanTenSeconds) {
    TimerManager::StartTimer();
    TimerManager timer;
    timer.OnFrame(10.0f);
    EXPECT_EQ(PreferenceStore::GetInt("Timer", -1), 0);
    timer.OnFrame(0.5f);
    EXPECT_EQ(PreferenceStore::GetInt("Timer", -1), 10);
}

TEST_F(TimerManagerTest, StartSetsBothTheRunningAndTheStoredTimeToZero) {
    TimerManager::timer = 300;
    PreferenceStore::SetInt("Timer", 290);
    TimerManager::StartTimer();
    EXPECT_EQ(TimerManager::Timer(), 0);
    EXPECT_EQ(PreferenceStore::GetInt("Timer", -1), 0);
}

TEST_F(TimerManagerTest, ResumeFrom125ShowsTwoMinutesFiveAndKeepsCounting) {
    UITextConfig::selectLanguage = static_cast<int>(UITextLanguage::SimpleChinese);
    PreferenceStore::SetInt("Timer", 125);
    TimerManager::ContinueTimer();
    EXPECT_EQ(TimerManager::GetTimer(), "2分5秒");
    TimerManager timer;
    Run(timer, 11.0f);
    EXPECT_EQ(TimerManager::Timer(), 136);
    EXPECT_EQ(PreferenceStore::GetInt("Timer", -1), 135);
}

TEST_F(TimerManagerTest, ResumeFromANegativeStoredTimeStartsAtZero) {
    PreferenceStore::SetInt("Timer", -40);
    TimerManager::ContinueTimer();
    EXPECT_EQ(TimerManager::Timer(), 0);
}

}  // namespace
}  // namespace tess
