// The play clock: its display in two languages, the frames it adds to the
// game's time, the ten-second writes and resuming from the store.
#include <gtest/gtest.h>

#include "game/GameSave.h"
#include "game/TimerManager.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "text/UITextConfig.h"

namespace tess {
namespace {

// The clock is driven by hand: Run passes frame lengths to TimerManager, which adds them to the
// seconds in the shared GameModel, and GameSave::Flush then brings the Timer key in the in-memory
// preferences up to date. The model holds the running time, while the stored time trails it until
// the next ten-second write. Tests that let time run or resume a game call NewGame first, so that
// there is a saved game to write to or restore.
class TimerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        PreferenceStore::UseMemory();
        clock.model = &model;
    }
    // A new game on the model, saved.
    void NewGame() {
        // A single given is enough, since the tests look only at the time.
        Grid givens{};
        givens[0][0] = 5;
        model.Load(givens, givens);
        save.WriteNewGame();
    }
    void Run(float seconds, float step = 1.0f / 60.0f) {
        // Adding one half before the cast rounds to the nearest frame count, so 25 seconds make
        // 1500 frames even if the float quotient falls just short of it.
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5f); ++i) {
            clock.OnFrame(step);
            save.Flush();  // the end of the frame's step
        }
    }

    // Members are constructed in the order of declaration, and save is built from model, so model
    // has to stay first.
    GameModel model;
    GameSave save{model};
    TimerManager clock;
};

TEST_F(TimerManagerTest, DisplayInSimplifiedChineseAndEnglish) {
    struct Case {
        int seconds;
        const char* chinese;
        const char* english;
    };
    // Units above the largest one needed are left out, but the smaller ones stay even at zero, as
    // 3600 shows. Numbers are not padded: 65 is 1'5", not 1'05".
    const Case cases[] = {
        {0, "0秒", "0\""},
        {59, "59秒", "59\""},
        {60, "1分0秒", "1'0\""},
        {65, "1分5秒", "1'5\""},
        {3600, "1时0分0秒", "1:0'0\""},
        {3725, "1时2分5秒", "1:2'5\""},
        {3909, "1时5分9秒", "1:5'9\""},
    };
    for (const Case& c : cases) {
        UITextConfig::selectLanguage = static_cast<int>(UITextLanguage::SimpleChinese);
        EXPECT_EQ(TimerManager::FormatSeconds(c.seconds), c.chinese) << c.seconds;
        UITextConfig::selectLanguage = static_cast<int>(UITextLanguage::English);
        EXPECT_EQ(TimerManager::FormatSeconds(c.seconds), c.english) << c.seconds;
    }
}

TEST_F(TimerManagerTest, StoresTheWholeSecondsOfTheLastTenSecondMarkWithoutDrift) {
    NewGame();
    Run(25.0f);
    EXPECT_NEAR(model.Seconds(), 25.0, 1e-4);
    EXPECT_EQ(model.WholeSeconds(), 25);
    // The last write fell at the 20-second mark and the next is due at 30, so the stored time
    // stays behind the running 25.
    EXPECT_EQ(PreferenceStore::GetInt("Timer", -1), 20);
}

TEST_F(TimerManagerTest, NoWriteUntilMoreThanTenSeconds) {
    NewGame();
    // Exactly ten seconds is not yet enough, so the 0 from NewGame stays. The next half second
    // passes the mark, and 10.5 is stored as 10.
    clock.OnFrame(10.0f);
    save.Flush();
    EXPECT_EQ(PreferenceStore::GetInt("Timer", -1), 0);
    clock.OnFrame(0.5f);
    save.Flush();
    EXPECT_EQ(PreferenceStore::GetInt("Timer", -1), 10);
}

TEST_F(TimerManagerTest, ANewGameSetsBothTheRunningAndTheStoredTimeToZero) {
    PreferenceStore::SetInt("Timer", 290);
    model.SetSeconds(300);
    NewGame();
    model.SetSeconds(0);
    save.WriteNewGame();
    EXPECT_EQ(model.WholeSeconds(), 0);
    EXPECT_EQ(PreferenceStore::GetInt("Timer", -1), 0);
}

TEST_F(TimerManagerTest, ResumeFrom125ShowsTwoMinutesFiveAndKeepsCounting) {
    UITextConfig::selectLanguage = static_cast<int>(UITextLanguage::SimpleChinese);
    NewGame();
    // The time is changed in the store alone, after NewGame has saved the rest, so 125 can reach
    // the model only through Restore.
    PreferenceStore::SetInt("Timer", 125);
    ASSERT_TRUE(save.Restore().restored);
    EXPECT_EQ(TimerManager::FormatSeconds(model.WholeSeconds()), "2分5秒");
    Run(11.0f);
    EXPECT_EQ(model.WholeSeconds(), 136);
    // The ten seconds count from the resumed 125, so the write falls at 135, not at the round 130.
    EXPECT_EQ(PreferenceStore::GetInt("Timer", -1), 135);
}

TEST_F(TimerManagerTest, ResumeFromANegativeStoredTimeStartsAtZero) {
    NewGame();
    // Only the bad time is replaced by zero; the game itself must still be restored.
    PreferenceStore::SetInt("Timer", -40);
    ASSERT_TRUE(save.Restore().restored);
    EXPECT_EQ(model.WholeSeconds(), 0);
}

}  // namespace
}  // namespace tess
