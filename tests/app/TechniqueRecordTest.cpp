// The record of techniques found and taught, through the scripts as a
// player's session would leave it; practice by technique.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "board/HintGuide.h"
#include "engine/Hint.h"
#include "game/Travel.h"
#include "platform/PreferenceStore.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

constexpr float kStartUp = 1.6f;

// A position whose next step is pointing (grid string): the 4s of zone 3 lie in row 3.
constexpr const char* kPointing =
    "000602907076900805900070000137269548459000762862700193704006251000007080010520079";

class TechniqueRecordTest : public ::testing::Test {
protected:
    void Start(std::string_view givens) {
        board_.reset();
        play_.reset();
        play_ = std::make_unique<PlayHarness>(PlayOptions{.store = BoardDriver::SavedGame(givens)});
        board_ = std::make_unique<BoardDriver>(*play_);
        guide_ = play_->Get<HintGuide>("Game/SudokuPanel/HintBand");
        play_->RunFor(kStartUp);
    }
    void PressH() {
        play_->PressKey(Key::H);
        play_->RunFrames(1);
    }
    // Runs script lines; their output.
    std::string Run(const std::string& script) {
        std::ostringstream out, err;
        ScriptRunner runner(play_->GetRuntime(), out, err);
        EXPECT_EQ(runner.Run(script), 0) << err.str();
        return out.str();
    }

    std::unique_ptr<PlayHarness> play_;
    std::unique_ptr<BoardDriver> board_;
    HintGuide* guide_ = nullptr;
};

// The record: a digit placed by hand where the position needed pointing
// counts pointing as found; a hint climbed to its why counts its techniques
// as taught, once; a hand placement right after a hint press counts nothing.
// It survives a restart, and a backup restored brings back its own.
TEST_F(TechniqueRecordTest, TheRecordCountsFoundAndTaughtAcrossARestartAndARestore) {
    Start(kPointing);
    auto lines = [&] {
        std::map<std::string, std::string> byName;
        std::istringstream in(Run("print-techniques\n"));
        for (std::string line; std::getline(in, line);) byName[line.substr(10, line.find(' ', 10) - 10)] = line;
        return byName;
    };
    EXPECT_EQ(lines()["pointing"], "technique pointing found=0 taught=0");
    EXPECT_EQ(lines().size(), static_cast<size_t>(HintTechnique::Trial));
    board_->TapCell(0, 1);
    board_->PadDigit(4);
    EXPECT_EQ(lines()["pointing"], "technique pointing found=1 taught=0");

    const Hint next = guide_->Current();
    ASSERT_EQ(next.kind, Hint::Kind::Place);
    PressH();
    PressH();
    PressH();  // where, why, and on: taught once
    const std::string name(Hints::Name(next.technique));
    EXPECT_EQ(lines()[name].substr(lines()[name].find("taught=")), "taught=1") << lines()[name];
    const std::string foundBefore = lines()[name];
    board_->TapCell(next.Row(), next.Col());
    board_->PadDigit(next.digit);
    EXPECT_EQ(lines()[name], foundBefore) << "the hint was asked for it";

    const auto kept = lines();
    const std::string backup = Travel::ExportSave();
    play_->Restart();
    play_->RunFor(kStartUp);
    EXPECT_EQ(lines(), kept);
    PreferenceStore::SetString("TechniqueRecord", "x-wing 3 4\nnot a line\n");
    EXPECT_EQ(lines()["x-wing"], "technique x-wing found=3 taught=4");
    EXPECT_EQ(lines()["pointing"], "technique pointing found=0 taught=0");
    ASSERT_TRUE(Travel::ImportSave(backup));
    EXPECT_EQ(lines(), kept);
}

}  // namespace
}  // namespace tess
