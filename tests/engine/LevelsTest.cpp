// The generate levels' technique gates and the maker that applies them.
#include "engine/Levels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Grid Parse(const char* text) { return grid::Parse(text).value_or(Grid{}); }

bool Passes(const Grid& puzzle, Gate gate, int slice = 1 << 20) {
    GateCheck check(puzzle, gate);
    while (!check.Step(slice)) {
    }
    return check.Passed();
}

// Puzzles of known reach: singles; a naked pair; an XY-wing past the basic
// ladder; an X-chain; one the ladder cannot solve without a trial.
constexpr const char* kSingles =
    "9671238458.14.79.32345896174298751365.69.12.41832465797126543986.83.27.1395718462";
constexpr const char* kPair =
    "...8..2..89.....67.34.......5....4.....5.2..87....369.........96.81.....9...5.7..";
constexpr const char* kWing =
    "5.3...67...........7.4.6.3...21..59...67..2.383........8.3.9...25.....69....1....";
constexpr const char* kChain =
    "2..9..38...5..1....6......75.9..2.....6859.3.....1..........4...1......8..2.63.51";
constexpr const char* kTrial =
    "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1";

TEST(LevelGate, EachGateTakesOnlyItsReach) {
    const struct {
        const char* puzzle;
        bool singles, basic, beyond, chains;
    } cases[] = {
        {kSingles, true, false, false, false}, {kPair, false, true, false, false},
        {kWing, false, false, true, false},    {kChain, false, false, true, true},
        {kTrial, false, false, false, false},
    };
    for (const auto& c : cases) {
        const Grid g = Parse(c.puzzle);
        EXPECT_EQ(Passes(g, Gate::Singles), c.singles) << c.puzzle;
        EXPECT_EQ(Passes(g, Gate::Basic), c.basic) << c.puzzle;
        EXPECT_EQ(Passes(g, Gate::Beyond), c.beyond) << c.puzzle;
        EXPECT_EQ(Passes(g, Gate::Chains), c.chains) << c.puzzle;
        // A check cut into single steps comes to the same verdict.
        EXPECT_EQ(Passes(g, Gate::Chains, 1), c.chains) << c.puzzle;
    }
    EXPECT_EQ(GateOf(1), Gate::Singles);
    EXPECT_EQ(GateOf(2), Gate::Singles);
    EXPECT_EQ(GateOf(3), Gate::Basic);
    EXPECT_EQ(GateOf(4), Gate::Beyond);
    EXPECT_EQ(GateOf(9), Gate::Singles);  // an unknown level is level 2
}

// The gate only filters: the maker's first unique draw is the plain core's
// puzzle, kept when it passes; otherwise the maker draws on from the same
// grid to a puzzle of the level's givens that passes.
TEST(LevelMaker, KeepsTheFirstUniqueDrawThatPassesItsLevelsGate) {
    int turnedDown = 0;
    for (int level = 1; level <= 4; ++level) {
        for (std::uint64_t seed : {3u, 11u}) {
            const std::string what = "level " + std::to_string(level) + " seed " + std::to_string(seed);
            SudokuCore plain(seed);
            plain.init(level);
            LevelMaker maker(seed);
            const Grid made = maker.Make(level);
            if (maker.Rejected() < LevelMaker::kTurnedDownPerGrid) {
                EXPECT_EQ(maker.Solution(), plain.getAnsGrid()) << what;
            }
            EXPECT_EQ(grid::CountGivens(made), SudokuCore::getClue(level)) << what;
            EXPECT_EQ(plain.CountSolutions(made, 2), 1) << what;
            EXPECT_TRUE(Passes(made, GateOf(level))) << what;
            const bool firstPasses = Passes(plain.getPuzGrid(), GateOf(level));
            EXPECT_EQ(made == plain.getPuzGrid(), firstPasses) << what;
            EXPECT_EQ(maker.Rejected() == 0, firstPasses) << what;
            turnedDown += maker.Rejected();
        }
    }
    EXPECT_GT(turnedDown, 0);  // the gates were put to work
}

TEST(LevelMaker, SlicesGiveTheSamePuzzle) {
    for (long slice : {1L, 64L}) {
        LevelMaker whole(5), sliced(5);
        for (int level : {3, 4}) {
            const Grid want = whole.Make(level);
            sliced.Begin(level);
            long steps = 1;
            while (!sliced.Step(slice)) ++steps;
            EXPECT_TRUE(sliced.Done());
            EXPECT_EQ(sliced.Puzzle(), want) << "level " << level << " slice " << slice;
            EXPECT_EQ(sliced.Draws(), whole.Draws()) << "level " << level << " slice " << slice;
            EXPECT_GE(steps, whole.Draws() / slice) << "level " << level << " slice " << slice;
        }
    }
}

}  // namespace
