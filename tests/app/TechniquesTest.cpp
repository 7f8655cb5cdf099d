// The record of techniques found and taught, through the scripts as a
// player's session would leave it; practice by technique.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "board/HintGuide.h"
#include "board/NumButton.h"
#include "engine/Hint.h"
#include "game/TechniqueChart.h"
#include "game/Travel.h"
#include "menus/PracticeMenu.h"
#include "platform/Widgets.h"
#include "platform/PreferenceStore.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

constexpr float kStartUp = 1.6f;

// A position whose next step is pointing (grid string): the 4s of zone 3 lie in row 3.
constexpr const char* kPointing =
    "000602907076900805900070000137269548459000762862700193704006251000007080010520079";

class TechniquesTest : public ::testing::Test {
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

    // The practice panel, through the menus as a player reaches it.
    PracticeMenu* OpenPracticePanel() {
        board_->PadButton("MenuBtn");
        play_->RunFor(0.8f);
        for (const char* b : {"MainMenu/NewGameBtn", "NewGameMenu/TravelBtn", "TravelMenu/PracticeBtn"}) {
            play_->Click(kMenu + b);
            play_->RunFor(0.8f);
        }
        return play_->Get<PracticeMenu>(kMenu + "PracticeMenu");
    }
    // The rungs shown, pressing the hint until it has placed its digit.
    std::vector<std::string> ClimbHint() {
        std::vector<std::string> rungs;
        for (int i = 0; i < 10; ++i) {
            PressH();
            const std::string line = Run("print-hint-rung\n");
            if (line == "rung none\n") break;
            rungs.push_back(line);
        }
        return rungs;
    }

    const std::string kMenu = "Game/SudokuPanel/NewMenu/";
    std::unique_ptr<PlayHarness> play_;
    std::unique_ptr<BoardDriver> board_;
    HintGuide* guide_ = nullptr;
};

// The record: a digit placed by hand where the position needed pointing
// counts pointing as found; a hint climbed to its why counts its techniques
// as taught, once; a hand placement right after a hint press counts nothing.
// It survives a restart, and a backup restored brings back its own.
TEST_F(TechniquesTest, TheRecordCountsFoundAndTaughtAcrossARestartAndARestore) {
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

// `practice TECHNIQUE`: its own mode, a position whose next hint teaches the
// technique; played to the win by the hint alone, it leaves the bank's
// progress and the level statistics as they were. An unknown name is refused.
TEST_F(TechniquesTest, PracticeStartsAPositionForTheTechniqueAndTouchesNoProgress) {
    Start(kPointing);
    // What a win in standard mode would move; a key not written reads as 0.
    auto progress = [&] {
        std::string out = Run("print-store CurrentBankIndex1\nprint-store MaxBankIndex1\nprint-store CompletedCount\n"
                              "print-store CompletedCount1\nprint-store CustomCompletedCount\n");
        for (std::size_t at; (at = out.find(" missing")) != std::string::npos;) out.replace(at, 8, "=0");
        return out;
    };
    const std::string before = progress();
    for (const char* name : {"pointing", "naked-pair", "hidden-single"}) {
        SCOPED_TRACE(name);
        Run(std::string("practice ") + name + "\nexpect-mode practice\n");
        guide_ = play_->Get<HintGuide>("Game/SudokuPanel/HintBand");
        const std::string first = Run("print-hint-steps\n");
        const bool single = std::string(name) == "hidden-single";
        EXPECT_EQ(first.rfind(single ? "place hidden-single " : std::string("step ") + name + " ", 0), 0u) << first;
        EXPECT_NE(play_->Get<Text>("GameDataTxt")->text.find(" · "), std::string::npos);
    }
    for (int i = 0; i < 81 && !board_->Model()->Won(); ++i) {
        play_->PressKey(Key::H, true);
        play_->RunFrames(1);
    }
    ASSERT_TRUE(board_->Model()->Won());
    play_->RunFor(2);
    EXPECT_EQ(progress(), before);

    std::ostringstream out, err;
    ScriptRunner runner(play_->GetRuntime(), out, err);
    EXPECT_NE(runner.Run("practice wing-of-x\n"), 0);
    EXPECT_NE(err.str().find("unknown technique 'wing-of-x'"), std::string::npos) << err.str();
}

// The practice panel, reached from the new-game menu: each technique named
// with its line, a page at a time; a tap on one starts its practice game.
TEST_F(TechniquesTest, ThePracticePanelListsTheTechniquesAndStartsOne) {
    Start(kPointing);
    const std::string& menu = kMenu;
    auto* panel = OpenPracticePanel();
    ASSERT_TRUE(panel->Object()->ActiveInHierarchy());
    EXPECT_EQ(play_->Get<Text>(menu + "PracticeMenu/Row0/NameTxt")->text, "Full house");
    EXPECT_EQ(play_->Get<Text>(menu + "PracticeMenu/Row0/AboutTxt")->text, "A unit with one empty cell takes its last digit.");
    // Every technique but the trial, each once, over the pages.
    std::vector<HintTechnique> listed;
    for (int page = 0; page < PracticeMenu::Pages(); ++page) {
        for (int r = 0; r < PracticeMenu::kRows; ++r)
            if (panel->At(r) != HintTechnique::Trial) listed.push_back(panel->At(r));
        play_->Click(menu + "PracticeMenu/NextBtn");
    }
    EXPECT_EQ(listed.size(), static_cast<size_t>(HintTechnique::Trial));
    EXPECT_EQ(panel->Page(), 0) << "the pages go round";
    play_->Click(menu + "PracticeMenu/NextBtn");
    ASSERT_EQ(panel->At(1), HintTechnique::Pointing);
    play_->Click(menu + "PracticeMenu/Row1");
    play_->RunFrames(2);
    EXPECT_EQ(Run("expect-mode practice\n"), "");
    EXPECT_EQ(Run("print-hint-steps\n").rfind("step pointing ", 0), 0u);
}

// `practice TECHNIQUE` for every technique of the ladder: the first hint on
// the position teaches it (a single is the placement itself).
TEST_F(TechniquesTest, PracticeTeachesEveryTechniqueOfTheLadder) {
    Start(kPointing);
    for (int i = 0; i < static_cast<int>(HintTechnique::Trial); ++i) {
        const std::string name(Hints::Name(static_cast<HintTechnique>(i)));
        SCOPED_TRACE(name);
        const std::string steps = Run("practice " + name + "\nexpect-mode practice\nprint-hint-steps\n");
        const bool single = i <= static_cast<int>(HintTechnique::HiddenSingle);
        EXPECT_EQ(steps.rfind((single ? "place " : "step ") + name + " ", 0), 0u) << steps;
    }
}

// The panel's switch of the question rung: on by default, a tap stores it off
// and the next hint goes from the why to what follows; on again, it asks.
TEST_F(TechniquesTest, ThePracticePanelsSwitchTurnsTheQuestionOffAndOn) {
    Start(kPointing);
    OpenPracticePanel();
    const std::string ask = kMenu + "PracticeMenu/AskBtn";
    EXPECT_TRUE(play_->Find(ask + "/Checkmark")->ActiveInHierarchy());
    EXPECT_EQ(play_->Get<Text>(ask + "/Text")->text, "Ask me first");
    play_->Click(ask);
    play_->RunFrames(1);
    EXPECT_EQ(play_->StoreInt("HintAsk"), 0);
    EXPECT_FALSE(play_->Find(ask + "/Checkmark")->ActiveInHierarchy());
    auto asked = [](const std::vector<std::string>& rungs) {
        return std::any_of(rungs.begin(), rungs.end(),
                           [](const std::string& r) { return r.find("Which cell can you fill now?") != std::string::npos; });
    };
    Run("practice pointing\n");
    const std::vector<std::string> off = ClimbHint();
    ASSERT_FALSE(off.empty());
    EXPECT_FALSE(asked(off)) << ::testing::PrintToString(off);

    OpenPracticePanel();
    EXPECT_FALSE(play_->Find(ask + "/Checkmark")->ActiveInHierarchy()) << "as stored";
    play_->Click(ask);
    play_->RunFrames(1);
    EXPECT_EQ(play_->StoreInt("HintAsk"), 1);
    Run("practice pointing\n");
    EXPECT_TRUE(asked(ClimbHint()));
}

// The statistics card's chart: the techniques met most, in the ladder's
// order, each with a found bar beside a taught bar as long as their counts.
TEST_F(TechniquesTest, TheStatisticsChartDrawsFoundBesideTaught) {
    Start(kPointing);
    PreferenceStore::SetString("TechniqueRecord", "x-wing 2 8\nhidden-single 12 0\npointing 6 3\n");
    const std::string menu = "Game/SudokuPanel/NewMenu/";
    play_->Click(menu + "DoubleNumMenu/Buttons/MenuBtn");
    play_->RunFor(0.8f);
    play_->Click(menu + "MainMenu/StatisticBtn");
    play_->RunFor(0.3f);
    const std::string field = menu + "MainMenu/StatisticField/";
    EXPECT_FALSE(play_->Find(field + "Techniques")->ActiveInHierarchy()) << "the table first";
    play_->Click(field + "ChartBtn");
    play_->RunFrames(1);
    ASSERT_TRUE(play_->Find(field + "Techniques")->ActiveInHierarchy());
    struct Want {
        const char* name;
        int found, taught;
    };
    const Want want[] = {{"Hidden single", 12, 0}, {"Pointing", 6, 3}, {"X-wing", 2, 8}};
    for (int r = 0; r < 3; ++r) {
        const std::string row = field + "Techniques/Row" + std::to_string(r) + "/";
        EXPECT_EQ(play_->Get<Text>(row + "NameTxt")->text, want[r].name);
        EXPECT_EQ(play_->Get<Text>(row + "FoundTxt")->text, std::to_string(want[r].found));
        EXPECT_EQ(play_->Get<Text>(row + "TaughtTxt")->text, std::to_string(want[r].taught));
        const float found = play_->Find(row + "Bars/Found")->size.x, taught = play_->Find(row + "Bars/Taught")->size.x;
        EXPECT_NEAR(found, TechniqueChart::kBarWidth * static_cast<float>(want[r].found) / 12, 6.1f) << want[r].name;
        EXPECT_NEAR(taught, TechniqueChart::kBarWidth * static_cast<float>(want[r].taught) / 12, 6.1f) << want[r].name;
    }
    EXPECT_FALSE(play_->Find(field + "Techniques/Row3")->ActiveInHierarchy());
    play_->Click(field + "ChartBtn");
    EXPECT_FALSE(play_->Find(field + "Techniques")->ActiveInHierarchy());
}

// A chain's links pass behind what the cells show: no link dot on a digit of
// the board nor inside a cell of the chain (its candidates), every link keeps
// dots of its own between its cells, and no end's marker covers a candidate.
TEST_F(TechniquesTest, AChainsLinksLeaveDigitsAndCandidatesClear) {
    Start(kPointing);
    // A position (with the player's marks) whose next step is an x-chain on 3s,
    // the digit drawn in the corner an end's marker once took.
    const std::string steps = Run(
        "open P1nYkQV1BmBbYCsUektJrcB4joGBFbOGUcwr4xlmkhYyFgrNGKkKJ4MmJqI5IyIlGrobQ0CmA8Dpyr7EQ2DgXIKkK0WOMI4h4TwvAckDGTsjYKyYim\n"
        "print-hint-steps\n");
    guide_ = play_->Get<HintGuide>("Game/SudokuPanel/HintBand");
    std::vector<int> chain;
    const std::size_t at = steps.find("pattern=", steps.find("step x-chain "));
    ASSERT_NE(at, std::string::npos) << steps;
    std::istringstream cells(steps.substr(at + 8, steps.find(' ', at) - at - 8));
    for (std::string rc; std::getline(cells, rc, ';');) chain.push_back(std::stoi(rc) * 9 + std::stoi(rc.substr(2)));
    PressH();
    PressH();
    ASSERT_NE(guide_->RungLine().find("X-chain"), std::string::npos) << guide_->RungLine();
    auto centre = [&](int c) { return board_->Cell(c / 9, c % 9)->Object()->WorldPosition(); };
    const float pitch = std::hypot(centre(1).x - centre(0).x, centre(1).y - centre(0).y);
    auto within = [&](Vec2 p, int c, float half) {
        return std::abs(p.x - centre(c).x) < half * pitch && std::abs(p.y - centre(c).y) < half * pitch;
    };
    // The candidates the rung draws, where they are.
    std::vector<Vec2> drawn;
    for (int c = 0; c < 81; ++c)
        if (SceneObject* cands = board_->Cell(c / 9, c % 9)->Object()->Child("HintCands"))
            for (const auto& slot : cands->Children())
                if (slot->ActiveInHierarchy()) drawn.push_back(slot->WorldPosition());
    ASSERT_FALSE(drawn.empty());
    int dots = 0;
    for (const auto& dot : play_->Find("Game/SudokuPanel/SudokuGrid/HintLinks")->Children()) {
        if (!dot->ActiveInHierarchy()) continue;
        const Vec2 p = dot->WorldPosition();
        if (dot->size.x > 20) {  // an end's marker, in a corner of its cell
            for (Vec2 q : drawn)
                EXPECT_FALSE(std::abs(p.x - q.x) < 0.25f * pitch && std::abs(p.y - q.y) < 0.25f * pitch)
                    << "an end's marker on a drawn candidate";
            continue;
        }
        ++dots;
        for (int c : chain) EXPECT_FALSE(within(p, c, 0.4f)) << "a dot inside chain cell " << c;
        for (int c = 0; c < 81; ++c)
            EXPECT_FALSE(board_->Model()->Digit(c / 9, c % 9) && within(p, c, 0.3f)) << "a dot on the digit of cell " << c;
    }
    EXPECT_GE(dots, static_cast<int>(chain.size()) - 1);
}

}  // namespace
}  // namespace tess
