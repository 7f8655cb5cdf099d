// The human-style rater: sound steps, the ladder's grading, odd puzzles.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "BankData.h"
#include "engine/Grid.h"
#include "engine/PuzzleShare.h"
#include "engine/Rater.h"
#include "engine/Rules.h"
#include "engine/SudokuCore.h"

namespace {

Grid Parse(std::string_view s) {
    const auto g = grid::Parse(s);
    EXPECT_TRUE(g.has_value()) << s;
    return g.value_or(Grid{});
}

// Every step must be a sound deduction: one wrong elimination would end in a
// contradiction or another grid than the unique solution.
void ExpectSolvesToTheSolution(const Grid& puzzle, SudokuCore& core) {
    const auto solutions = core.solve(Matrix::FromGrid(puzzle));
    ASSERT_EQ(solutions.size(), 1u) << grid::ToPuzzleString(puzzle);
    const Rating r = Rater::Rate(puzzle);
    ASSERT_TRUE(r.solved) << grid::ToPuzzleString(puzzle);
    EXPECT_EQ(grid::ToPuzzleString(r.solution), grid::ToPuzzleString(solutions[0].toGrid()))
        << grid::ToPuzzleString(puzzle);
    int hardestUsed = 0;
    for (int t = 0; t < kTechniqueCount; ++t)
        if (r.uses[t] > 0) hardestUsed = t;
    EXPECT_EQ(static_cast<int>(r.hardest), hardestUsed);
}

}  // namespace

TEST(Rater, EveryBankEntrySolvesToItsSolution) {
    SudokuCore core(7);
    for (std::string_view list : {embedded::easy, embedded::medium, embedded::hard, embedded::unfair, embedded::extreme}) {
        std::istringstream in{std::string(list)};
        for (std::string line; std::getline(in, line);) ExpectSolvesToTheSolution(Parse(line), core);
    }
}

TEST(Rater, GeneratedPuzzlesSolveToTheirSolution) {
    SudokuCore generator(2026);
    SudokuCore core(1);
    for (int i = 0; i < 25; ++i) {
        generator.init(4);
        ExpectSolvesToTheSolution(generator.getPuzGrid(), core);
    }
}

// Puzzles whose hardest step is each rung of the ladder: the fixed entries
// of the bank (qqwing agrees on the easy end: Hard 0 needs its naked pairs,
// Medium 0 only singles), then minimal puzzles kept for the later rungs. The
// scale follows the hardest step, so it never falls along the ladder.
TEST(Rater, GradesByTheHardestTechniqueNeeded) {
    struct Case {
        const char* puzzle;
        Technique hardest;
    };
    const Case cases[] = {
        {"9671238458.14.79.32345896174298751365.69.12.41832465797126543986.83.27.1395718462", Technique::HiddenSingle},
        {".....617...6..2.9....48....3.7....6..9..........5..9.8..1..523.8...9..1...2.1....", Technique::NakedSingle},
        {"...8..2..89.....67.34.......5....4.....5.2..87....369.........96.81.....9...5.7..", Technique::NakedPair},
        {".52.78....6....7.8.......4...1.8.2..2....6.9...831..6...3.......8.6.........4...5", Technique::Skyscraper},
        {".9...6...2...7.........54....2.....7.68.32....4.....1.7.......4..6...8.13...68.9.", Technique::TwoStringKite},
        {"....4..5....1......4...9.818......9.9.2...8..4..7...65....3.......2.16.7.174.....", Technique::TurbotFish},
        {"..13...8..9...1..3....4.6...1.....9..7.654...8...2..46.23..6........8.3...7...2..", Technique::WWing},
        {"..9.8.5.7...5.2..41.7....2....7..2.6.8..5....6..4...8.3.4.....5.1..94......1.....", Technique::UniqueRectangle},
        {"4.......8.29....35..3...7..38...5..2..1.7.....5..9....5.8..3.2.6..4...9......26..", Technique::FinnedFish},
        {".8..1....4...6...9...5...3.167.....3......7.......624....7...8.2.8...3.1..325.9..", Technique::SimpleColouring},
        // Unfair 0: an XY-chain on the classic ladder, a WXYZ-wing on this one.
        {".8649.........2....1.3.64......7...2...5.3...........52.4....917..9........63..4.", Technique::WXYZWing},
        {".81..4.3....8.........679....3....6.....4.7.5.9.7..2..1.8.....7..5...6......21.5.", Technique::AlsXz},
        {"..1...9...5.......8..3.2..428..4...5..4.....2..7.9.....2..658....84..1...6.......", Technique::XChain},
        {"7...8........93..4.84..2..613.....49..28....3......5......4..6.67.2......196...5.", Technique::XYChain},
        {".4..........56...9..78..1..2.3....5...5.8..316.....8..3.69..7...54.3........51...", Technique::NiceLoop},
    };
    int previousScale = 0;
    for (const Case& c : cases) {
        const Rating r = Rater::Rate(Parse(c.puzzle));
        EXPECT_TRUE(r.solved) << c.puzzle;
        EXPECT_EQ(r.hardest, c.hardest) << c.puzzle << " rated " << Rater::Name(r.hardest);
        EXPECT_GE(r.scale, Rater::Scale(c.hardest)) << c.puzzle;
        EXPECT_GE(r.scale, previousScale) << c.puzzle;
        EXPECT_GE(r.score, Rater::Weight(c.hardest)) << c.puzzle;
        previousScale = r.scale;
    }
}

TEST(Rater, SolvedGridNeedsNothing) {
    const Grid solved = Parse("967123845851467923234589617429875136576931284183246579712654398648392751395718462");
    const Rating r = Rater::Rate(solved);
    EXPECT_TRUE(r.solved);
    EXPECT_EQ(r.score, 0);
    EXPECT_EQ(r.solution, solved);
}

TEST(Rater, ContradictoryPuzzlesAreNotSolved) {
    // Two 5s in row 0.
    Grid clash{};
    clash[0][0] = 5;
    clash[0][7] = 5;
    EXPECT_FALSE(Rater::Rate(clash).solved);

    // No clash among the givens, but cell (0,8) has no candidate left.
    Grid dead{};
    for (int c = 0; c < 8; ++c) dead[0][c] = c + 1;
    dead[1][8] = 9;
    EXPECT_FALSE(Rater::Rate(dead).solved);
}

// With several solutions the rater still ends on one that keeps the givens.
TEST(Rater, AmbiguousPuzzleEndsOnAValidGrid) {
    Grid open{};
    open[4][4] = 7;
    const Rating r = Rater::Rate(open);
    ASSERT_TRUE(r.solved);
    EXPECT_TRUE(Rules::IsSolved(r.solution));
    EXPECT_EQ(r.solution[4][4], 7);
    EXPECT_GT(r.uses[static_cast<int>(Technique::Trial)], 0);
}

// A rating cut into steps is the whole rating; a run that stops at its first
// trial says so instead of searching; the basic ladder stops where its
// techniques do.
TEST(Rater, RunsInStepsUntilATrialAndOnTheBasicLadder) {
    const char* puzzles[] = {
        "...8..2..89.....67.34.......5....4.....5.2..87....369.........96.81.....9...5.7..",
        ".8649.........2....1.3.64......7...2...5.3...........52.4....917..9........63..4.",
        ".4..........56...9..78..1..2.3....5...5.8..316.....8..3.69..7...54.3........51...",
    };
    for (const char* p : puzzles) {
        const Grid g = Parse(p);
        const Rating whole = Rater::Rate(g);
        RatingRun run(g);
        int steps = 0;
        while (!run.Step(1)) ++steps;
        const Rating& r = run.Result();
        EXPECT_EQ(r.solution, whole.solution) << p;
        EXPECT_EQ(r.uses, whole.uses) << p;
        EXPECT_EQ(r.scale, whole.scale) << p;
        EXPECT_EQ(r.score, whole.score) << p;
        EXPECT_GT(steps, 10) << p;

        RatingRun untilTrial(g, Ladder::Full, true);
        while (!untilTrial.Step(1 << 20)) {
        }
        const bool needsTrial = whole.uses[static_cast<int>(Technique::Trial)] > 0;
        EXPECT_EQ(untilTrial.Result().solved, !needsTrial) << p;
        EXPECT_EQ(untilTrial.Result().hardest == Technique::Trial, needsTrial) << p;
        EXPECT_LE(untilTrial.Result().uses[static_cast<int>(Technique::Trial)], 1) << p;

        const Rating basic = Rater::Rate(g, Ladder::Basic);
        EXPECT_EQ(basic.solved, whole.hardest <= Technique::NakedPair) << p;
        for (int t = 0; t < kTechniqueCount; ++t)
            if (basic.uses[static_cast<std::size_t>(t)] > 0) {
                EXPECT_GE(Rater::Rank(static_cast<Technique>(t), Ladder::Basic), 0) << p;
            }
    }
    EXPECT_EQ(Rater::Rank(Technique::XWing, Ladder::Basic), -1);
    EXPECT_EQ(Rater::Rank(Technique::HiddenQuad, Ladder::Basic), Rater::Rank(Technique::HiddenQuad, Ladder::Full));
}

// The stars of a bank puzzle opened as a custom game are its level's, but for
// a few puzzles a band away (the scale orders quads above wings; the bank's
// ladder did not).
TEST(Rater, StarsMatchTheBankLevels) {
    const std::string_view lists[] = {embedded::easy, embedded::medium, embedded::hard, embedded::unfair,
                                      embedded::extreme};
    for (int level = 0; level < 5; ++level) {
        std::istringstream in{std::string(lists[level])};
        int count = 0, same = 0;
        for (std::string line; std::getline(in, line);) {
            const int stars = share::Stars(Parse(line));
            EXPECT_LE(std::abs(stars - (level + 1)), 1) << line;
            same += stars == level + 1;
            ++count;
        }
        EXPECT_GE(same * 10, count * 8) << "level " << level << ": " << same << " of " << count;
    }
}
