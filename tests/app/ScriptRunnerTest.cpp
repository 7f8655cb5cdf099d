/*
 * Feeds short command scripts to ScriptRunner while the demo scene runs, then compares the return
 * code and the exact text of the output and error streams. A script that runs through or quits
 * gives 0, a check or tap the game's state refuses gives 1, a bad line or unreadable file gives 2,
 * and a failed screenshot gives 3. Whole scripts, files and single lines are each tried, through
 * separate entry points. The runner is short-lived but the game behind it lives for the whole
 * test, and later steps often count on the taps of earlier ones.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/System.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// Runs scripts against the demo scene.
class ScriptRunnerTest : public ::testing::Test {
protected:
    // Both streams are emptied first, which leaves a test only the last run's text to compare. The
    // game and the list of shots are not reset: two calls that each tap once leave a count of two.
    int Run(const std::string& script) {
        out.str("");
        err.str("");
        ScriptRunner runner(play.GetRuntime(), out, err);
        // Stands in for writing a picture: it records the path and reports failure for one chosen
        // name, letting code 3 be tested without touching the disk.
        runner.SetScreenshot([this](const std::string& path) {
            shots.push_back(path);
            return path != "unwritable.png";
        });
        // The second argument is only the label put before an error, as in "s.txt:2: "; no such
        // file is opened.
        return runner.Run(script, "s.txt");
    }
    // Built anew with the fixture for each test, hence no store values from another test's taps in
    // the expectations.
    PlayHarness play{{.scene = "Demo"}};
    std::ostringstream out, err;
    // Every path asked for, the refused one included.
    std::vector<std::string> shots;
};

TEST_F(ScriptRunnerTest, PlaysActionsChecksAndPrints) {
    // Blank lines, comments and stray spaces must be passed over. Down, move and up on the button
    // make one click, which the print of DemoClicks confirms. The text to expect is the rest of
    // the line, inner space included ("Taps: 2").
    const int code = Run(
        "# two taps on one empty cell, then the button\n"
        "\n"
        "tap Game/Board/Zone2/Cell08\n"
        "  tap   Game/Board/Zone2/Cell08  \n"
        "down Game/PlayButton\n"
        "move Game/PlayButton\n"
        "up\n"
        "wait 0.25\n"
        "expect-store DemoTaps 2\n"
        "expect-store DemoLastCell 0 8 2\n"
        "expect-text GameDataTxt Taps: 2\n"
        "expect-text Game/PlayButton Animate\n"
        "print-store DemoClicks\n"
        "print-store Nothing\n"
        "print-text GameDataTxt\n"
        "screenshot shot.png\n"
        "key shift+5\n"
        "key ctrl+z\n");
    EXPECT_EQ(code, 0) << err.str();
    // A key that is not in the store prints as "missing" and does not fail the script, unlike
    // expect-store on such a key.
    EXPECT_EQ(out.str(), "DemoClicks=1\nNothing missing\nGameDataTxt=Taps: 2\n");
    EXPECT_EQ(shots, std::vector<std::string>{"shot.png"});
    EXPECT_EQ(err.str(), "");
}

TEST_F(ScriptRunnerTest, QuitOrTheGameQuittingEndsTheScriptWithSuccess) {
    // DemoClicks is 1 here, and the last line would end with code 1 if it ran; code 0 proves that
    // quit stopped the script before it.
    EXPECT_EQ(Run("tap Game/PlayButton\nquit\nexpect-store DemoClicks 99\n"), 0) << err.str();
    EXPECT_EQ(play.StoreInt("DemoClicks"), 1);

    // Registration is static, not tied to one runner: the runner that Run creates afterwards
    // already knows the command. The handler returns Ok, leaving the quit request as the only
    // thing that can end the script.
    ScriptRunner::RegisterCommand("game-quits", {0, 0, false, "game-quits", [](ScriptContext&, const auto&) {
                                                     Application::Quit();
                                                     return ScriptResult::Ok();
                                                 }});
    EXPECT_EQ(Run("game-quits\ntap Game/PlayButton\n"), 0) << err.str();
    // Still the one click from the first script, since the tap after game-quits was not played.
    EXPECT_EQ(play.StoreInt("DemoClicks"), 1);
}

// One failing script with the code and message it must end in.
struct BadScript {
    const char* script;
    int code;
    const char* error;  // the whole error output
};

// Joins the scene fixture to the table of cases; each case starts with a fresh game, and the first
// one can therefore count on its single tap giving DemoClicks=1.
class ScriptRunnerErrors : public ScriptRunnerTest, public ::testing::WithParamInterface<BadScript> {};

TEST_P(ScriptRunnerErrors, StopWithTheCodeAndNameTheLine) {
    EXPECT_EQ(Run(GetParam().script), GetParam().code);
    // Compares the whole stream, which also catches a second message after the first error.
    EXPECT_EQ(err.str(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptRunnerErrors,
    ::testing::Values(
        BadScript{"tap Game/PlayButton\nexpect-store DemoClicks 2\n", 1,
                  "s.txt:2: expect-store: expected DemoClicks=2, got 1\n"},
        BadScript{"expect-store DemoTaps 1\n", 1, "s.txt:1: expect-store: expected DemoTaps=1, but it is missing\n"},
        BadScript{"expect-text GameDataTxt Taps: 9\n", 1,
                  "s.txt:1: expect-text: expected GameDataTxt to show \"Taps: 9\", it shows \"Taps: 0\"\n"},
        BadScript{"# fine\n\njump Game\n", 2, "s.txt:3: unknown command 'jump'\n"},
        BadScript{"tap Game/Board/Nowhere\n", 2, "s.txt:1: tap: no object at path 'Game/Board/Nowhere'\n"},
        BadScript{"print-text Game/Nope\n", 2, "s.txt:1: print-text: no object at path 'Game/Nope'\n"},
        BadScript{"tap\n", 2, "s.txt:1: usage: tap PATH\n"},
        BadScript{"up now\n", 2, "s.txt:1: usage: up\n"},
        BadScript{"wait soon\n", 2, "s.txt:1: wait: wait wants seconds from 0 to 3600, got 'soon'\n"},
        BadScript{"wait -1\n", 2, "s.txt:1: wait: wait wants seconds from 0 to 3600, got '-1'\n"},
        BadScript{"key ctrl+q\n", 2,
                  "s.txt:1: key: unknown key 'ctrl+q' (1-9, shift+1..9, up, down, left, right, backspace, delete, "
                  "escape, enter, ctrl+z, ctrl+y, ctrl+v, h, shift+h, alt+r, alt+c, alt+b, alt+n)\n"},
        BadScript{"print-text GameMaster\n", 2, "s.txt:1: print-text: GameMaster has no text\n"},
        BadScript{"screenshot unwritable.png\n", 3, "s.txt:1: screenshot: cannot write the screenshot unwritable.png\n"}));

TEST_F(ScriptRunnerTest, AMalformedLineStopsTheScriptBeforeAnythingRuns) {
    // The first line is valid and would click the button. The extra word on the second must be
    // found before the first is played.
    EXPECT_EQ(Run("tap Game/PlayButton\ntap Game/PlayButton extra\n"), 2);
    EXPECT_EQ(err.str(), "s.txt:2: usage: tap PATH\n");
    // Asks whether the key exists at all, because a click would have created it.
    EXPECT_FALSE(play.StoreHas("DemoClicks"));
}

TEST_F(ScriptRunnerTest, AnObjectThatIsNotShownCannotBeTapped) {
    // The object stays in the scene and its path still resolves, which is why the result is 1 and
    // not the 2 of an unknown path.
    play.Find("Game/PlayButton")->SetActive(false);
    EXPECT_EQ(Run("tap Game/PlayButton\n"), 1);
    EXPECT_EQ(err.str(), "s.txt:1: tap: Game/PlayButton is not shown\n");
}

TEST_F(ScriptRunnerTest, OtherModulesAddCommands) {
    const bool added = ScriptRunner::RegisterCommand(
        "expect-taps-below", {1, 1, false, "expect-taps-below N", [](ScriptContext&, const std::vector<std::string>& a) {
                                  // A handler picks the code through its result: Malformed ends
                                  // the script with 2, Fail with 1.
                                  auto n = ScriptContext::ParseInt(a[0]);
                                  if (!n) return ScriptResult::Malformed("not a number: " + a[0]);
                                  return PreferenceStore::GetInt("DemoTaps") < *n ? ScriptResult::Ok()
                                                                                  : ScriptResult::Fail("too many");
                              }});
    EXPECT_TRUE(added);
    // A name already taken is refused. The built-in tap must survive, or the counts below would
    // not rise.
    EXPECT_FALSE(ScriptRunner::RegisterCommand("tap", {0, 0, false, "tap", [](ScriptContext&, const auto&) {
                                                            return ScriptResult::Ok();
                                                        }}));
    EXPECT_EQ(Run("tap Game/Board/Zone2/Cell08\nexpect-taps-below 2\n"), 0) << err.str();
    // The tap from the line above still counts: the first run compares 1 < 2 and passes, this one
    // compares 2 < 2 and fails.
    EXPECT_EQ(Run("tap Game/Board/Zone2/Cell08\nexpect-taps-below 2\n"), 1);
    EXPECT_EQ(err.str(), "s.txt:2: expect-taps-below: too many\n");
    EXPECT_EQ(Run("expect-taps-below two\n"), 2);
}

TEST_F(ScriptRunnerTest, WhatIsNoScriptIsABadArgumentWithOneLine) {
    // The process id keeps test processes running side by side out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tess-scripts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string big = (dir / "big.txt").string(), longLine = (dir / "long.txt").string();
    // One byte over the limit. As the text is a single comment, its content gives no other command
    // error to report.
    std::ofstream(big) << std::string(ScriptRunner::kMaxScriptBytes + 1, '#');
    // The "# " makes the second line two bytes too long, while the valid first line shows that the
    // message counts lines.
    std::ofstream(longLine) << "wait 0\n# " << std::string(ScriptRunner::kMaxLineBytes, 'x') << "\n";
    const std::string fifo = (dir / "fifo.txt").string();  // no writer: opening it for reading would block
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path, line;
    } cases[] = {
        {"/nonexistent/script.txt", "/nonexistent/script.txt: cannot read the script"},
        {dir.string(), dir.string() + ": a folder, not a script"},
        {"/dev/zero", "/dev/zero: not a regular file (a FIFO, socket or device), not a script"},
        {fifo, fifo + ": not a regular file (a FIFO, socket or device), not a script"},
        {big, big + ": longer than 1 MB, not a script"},
        {longLine, longLine + ":2: a line longer than 4 KB"},
    };
    // RunFile is called directly, without the clearing that Run does, so the error stream is
    // emptied for each case.
    for (const auto& c : cases) {
        err.str("");
        ScriptRunner runner(play.GetRuntime(), out, err);
        EXPECT_EQ(runner.RunFile(c.path), 2) << c.path;
        EXPECT_EQ(err.str(), c.line + "\n");
    }
    std::filesystem::remove_all(dir);
}

// The live game's command handle runs one line at a time against the same
// runtime: state carries over from line to line, errors name no file.
TEST_F(ScriptRunnerTest, OneLineAtATimeAgainstTheLiveGame) {
    // One runner serves all the lines, and nothing clears the streams between them: the texts
    // compared below are the sum of several calls.
    ScriptRunner runner(play.GetRuntime(), out, err);
    EXPECT_EQ(runner.RunLine("tap Game/Board/Zone2/Cell08"), 0);
    EXPECT_EQ(runner.RunLine("  tap Game/Board/Zone2/Cell08  "), 0);
    EXPECT_EQ(runner.RunLine("# a comment"), 0);
    EXPECT_EQ(runner.RunLine("print-store DemoTaps"), 0);
    EXPECT_EQ(out.str(), "DemoTaps=2\n");
    EXPECT_EQ(runner.RunLine("expect-store DemoTaps 3"), 1);
    EXPECT_EQ(runner.RunLine("jump"), 2);
    EXPECT_EQ(runner.RunLine("tap"), 2);
    EXPECT_EQ(err.str(),
              "expect-store: expected DemoTaps=3, got 2\nunknown command 'jump'\nusage: tap PATH\n");
}

// rect gives where the object is on the screen: a pointer at its centre hits
// it, and the numbers are window points (pixels over the pixel ratio).
TEST_F(ScriptRunnerTest, RectIsWhereTheObjectIsOnTheScreen) {
    // Runs rect and reads the printed numbers back, so the checks below test the text a caller
    // would get.
    auto rectOf = [&](const std::string& path, float pixelsPerPoint) {
        out.str("");
        ScriptRunner runner(play.GetRuntime(), out, err);
        runner.SetPixelsPerPoint(pixelsPerPoint);
        EXPECT_EQ(runner.RunLine("rect " + path), 0) << err.str();
        float x = 0, y = 0, w = 0, h = 0;
        const std::string prefix = path + " x=%f y=%f w=%f h=%f";
        // Four means that every number was read. sscanf would also take an exponent, which is why
        // the format is checked separately.
        EXPECT_EQ(std::sscanf(out.str().c_str(), prefix.c_str(), &x, &y, &w, &h), 4) << out.str();
        // Plain decimals with one place, never an exponent.
        EXPECT_TRUE(std::regex_search(out.str(), std::regex(R"( x=-?\d+\.\d y=-?\d+\.\d w=\d+\.\d h=\d+\.\d\n$)")))
            << out.str();
        return PixelRect{x, y, w, h};
    };
    for (const std::string path : {"Game/PlayButton", "Game/Board/Zone2/Cell08"}) {
        const PixelRect r = rectOf(path, 1);
        EXPECT_GT(r.w, 0) << path;
        // With a ratio of 1 the printed points are pixels, the unit the mapping to the canvas
        // takes.
        const Vec2 centre = play.GetRuntime().Mapping().ToCanvas(r.x + r.w / 2, r.y + r.h / 2);
        EXPECT_EQ(play.GetRuntime().HitTest(centre), play.Find(path)) << path;
        const PixelRect half = rectOf(path, 2);
        // Both sides were rounded to one decimal: up to 0.05 off in the halved value and 0.025 in
        // half of the full one, together 0.075 and within the tolerance.
        EXPECT_NEAR(half.x, r.x / 2, 0.1f);
        EXPECT_NEAR(half.h, r.h / 2, 0.1f);
    }
    play.Find("Game/PlayButton")->SetActive(false);
    ScriptRunner runner(play.GetRuntime(), out, err);
    // The same split as for tap: a hidden object gives 1, an unknown path 2.
    EXPECT_EQ(runner.RunLine("rect Game/PlayButton"), 1);
    EXPECT_EQ(runner.RunLine("rect Game/Nowhere"), 2);
}

}  // namespace
}  // namespace tess
