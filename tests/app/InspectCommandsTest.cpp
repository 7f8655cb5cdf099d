// The script commands that check what is not text: sounds played, objects
// shown, empty labels.
#include <gtest/gtest.h>

#include <sstream>

#include "app/ScriptRunner.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

const std::string kPad = "Game/SudokuPanel/NewMenu/DoubleNumMenu";
const std::string kMain = "Game/SudokuPanel/NewMenu/MainMenu";

class InspectCommandsTest : public ::testing::Test {
protected:
    InspectCommandsTest() { play.RunFor(1.0f); }
    int Run(const std::string& script) {
        out.str("");
        err.str("");
        ScriptRunner runner(play.GetRuntime(), out, err);
        return runner.Run(script, "s.txt");
    }
    PlayHarness play{{.store = {{"FirstGame", 1}}}};
    std::ostringstream out, err;
};

TEST_F(InspectCommandsTest, PrintSoundsListsEffectsSinceTheLastCallThenTheMusic) {
    ASSERT_EQ(Run("print-sounds\n"), 0) << err.str();
    // The music started with the scene; what came before is printed once.
    EXPECT_NE(out.str().find("sounds:"), std::string::npos);
    ASSERT_EQ(Run("print-sounds\n"), 0);
    EXPECT_EQ(out.str(), "sounds:\n");

    ASSERT_EQ(Run("tap " + kPad + "/Buttons/MenuBtn\nwait 0.6\ntap " + kMain + "/HintBtn\ntap " + kMain +
                  "/SoundMuteBtn\ntap " + kMain + "/HintBtn\nprint-sounds\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "sounds: menuChangeInClip menuBtnClip menuBtnClip(muted)\n");

    play.Restart();  // a new process starts a music clip at 0.7 of full volume
    play.RunFor(0.5f);
    ASSERT_EQ(Run("print-sounds\n"), 0);
    EXPECT_NE(out.str().find("\nmusic: "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("(vol 0.70)"), std::string::npos) << out.str();
}

TEST_F(InspectCommandsTest, ShownAndEmptyTextCanBeExpected) {
    EXPECT_EQ(Run("print-shown " + kMain + "\nprint-shown " + kPad + "\nexpect-shown " + kMain +
                  " 0\nexpect-shown " + kPad + " 1\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(), kMain + " shown=0\n" + kPad + " shown=1\n");

    EXPECT_EQ(Run("expect-shown " + kMain + " 1\n"), 1);
    EXPECT_EQ(err.str(), "s.txt:1: expect-shown: expected " + kMain + " shown, it is hidden\n");
    EXPECT_EQ(Run("expect-shown " + kMain + " yes\n"), 2);
    EXPECT_EQ(Run("print-shown Game/Nothing\n"), 2);

    // The win card's time is empty until a win.
    const std::string timer = "Game/SudokuPanel/NewMenu/WinMenu/WinImg/TimerTxt";
    EXPECT_EQ(Run("expect-text " + timer + " \"\"\n"), 0) << err.str();
    EXPECT_EQ(Run("expect-text " + kMain + "/HintBtn/Text \"\"\n"), 1);
}

}  // namespace
}  // namespace tess
