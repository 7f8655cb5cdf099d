// The hint over bank positions: sound placements, a whole game of hints,
// singles only on Easy, a wrong entry named before anything else.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Grid.h"
#include "engine/Hint.h"
#include "engine/Rules.h"
#include "engine/SudokuCore.h"
#include "game/Bank.h"

namespace {

struct BankPuzzle {
    std::string name;  // "hard 17"
    int level;         // 1..5
    Grid givens;
    Grid solution;
};

// The whole bank: a whole game of hints for all 450 takes well under a second.
const std::vector<BankPuzzle>& Puzzles() {
    static const std::vector<BankPuzzle> all = [] {
        static const char* kNames[] = {"easy", "medium", "hard", "unfair", "extreme"};
        std::vector<BankPuzzle> out;
        SudokuCore core(3);
        for (int level = 1; level <= 5; ++level) {
            const int n = tess::Bank::GetLength(static_cast<tess::StandardLevel>(level - 1));
            for (int i = 0; i < n; ++i) {
                const Grid g = *tess::Bank::GetSodoku(level, i);
                const auto solutions = core.solve(Matrix::FromGrid(g));
                out.push_back({std::string(kNames[level - 1]) + " " + std::to_string(i), level, g,
                               solutions.front().toGrid()});
            }
        }
        return out;
    }();
    return all;
}

// Candidates of every cell from the digits alone, as a player's full marks.
std::array<std::uint16_t, 81> FullMarks(const Grid& board) {
    std::array<std::uint16_t, 81> marks{};
    for (int c = 0; c < 81; ++c) {
        if (board[c / 9][c % 9]) continue;
        const auto flags = Rules::Candidates(board, c / 9, c % 9);
        for (int d = 0; d < 9; ++d)
            if (flags[d]) marks[c] |= static_cast<std::uint16_t>(1u << d);
    }
    return marks;
}

// A hidden single's proof: each other empty cell of its unit sees the digit
// on the board, or lost it to a step.
void ExpectProofHolds(const Hint& h, const Grid& board, const std::string& name) {
    if (h.single != HintTechnique::HiddenSingle) return;
    std::vector<int> removed;
    for (const HintStep& s : h.steps) removed.insert(removed.end(), s.removed.begin(), s.removed.end());
    for (int c = 0; c < 81; ++c) {
        if (!HintUnit::Contains(h.unit, c) || c == h.cell || board[c / 9][c % 9]) continue;
        bool ruledOut = std::find(removed.begin(), removed.end(), c) != removed.end();
        for (int p : h.proof)
            ruledOut |= board[p / 9][p % 9] == h.digit && Rules::Related(c / 9, c % 9, p / 9, p % 9);
        EXPECT_TRUE(ruledOut) << name << ": " << Hints::Describe(h) << ", cell " << c;
    }
}

bool IsSingle(HintTechnique t) {
    return t == HintTechnique::FullHouse || t == HintTechnique::NakedSingle || t == HintTechnique::HiddenSingle;
}

}  // namespace

// Following the hints from the start solves every puzzle; no placement is
// ever wrong, and an Easy puzzle never needs more than a single.
TEST(Hint, FollowingTheHintsSolvesTheBank) {
    for (const BankPuzzle& p : Puzzles()) {
        Grid board = p.givens;
        for (int step = 0; step < 81; ++step) {
            const Hint h = Hints::Find(p.givens, board, p.solution);
            if (h.kind == Hint::Kind::None) break;
            ASSERT_NE(h.kind, Hint::Kind::Mistake) << p.name;
            ASSERT_EQ(h.digit, p.solution[h.Row()][h.Col()]) << p.name << ": " << Hints::Describe(h);
            ASSERT_EQ(board[h.Row()][h.Col()], 0) << p.name << ": " << Hints::Describe(h);
            ExpectProofHolds(h, board, p.name);
            if (!h.steps.empty()) {
                const auto marks = FullMarks(board);
                EXPECT_TRUE(h.needsCandidates);
                EXPECT_FALSE(Hints::Find(p.givens, board, p.solution, &marks).needsCandidates) << p.name;
            }
            if (p.level == 1) {
                EXPECT_TRUE(IsSingle(h.technique)) << p.name << ": " << Hints::Describe(h);
            }
            board[h.Row()][h.Col()] = h.digit;
        }
        EXPECT_TRUE(Rules::IsSolved(board)) << p.name;
        EXPECT_EQ(Hints::Describe(Hints::Find(p.givens, board, p.solution)), "hint none");
    }
}

// A wrong entry comes before any reasoning: the hint names a unit holding
// it, whatever else the board offers; a right entry there gives a placement.
TEST(Hint, AWrongEntryIsNamedFirst) {
    int checked = 0;
    for (const BankPuzzle& p : Puzzles()) {
        if (checked++ % 9) continue;  // one wrong cell each in fifty puzzles
        Grid board = p.givens;
        int target = -1;
        for (int c = 0, empties = 0; c < 81; ++c) {
            if (board[c / 9][c % 9]) continue;
            // Half the empty cells solved, then one wrong digit in the next.
            if (empties++ % 2 == 0) board[c / 9][c % 9] = p.solution[c / 9][c % 9];
            else if (target < 0) target = c;
        }
        ASSERT_GE(target, 0) << p.name;
        const int right = p.solution[target / 9][target % 9];
        board[target / 9][target % 9] = right % 9 + 1;
        const Hint h = Hints::Find(p.givens, board, p.solution);
        ASSERT_EQ(h.kind, Hint::Kind::Mistake) << p.name;
        EXPECT_EQ(h.cell, target);
        const int r = target / 9, c = target % 9;
        const std::string unit = Hints::Describe(h);
        EXPECT_TRUE(unit == "hint mistake row " + std::to_string(r) || unit == "hint mistake col " + std::to_string(c) ||
                    unit == "hint mistake zone " + std::to_string(Rules::ZoneOf(r, c)))
            << p.name << ": " << unit;
        board[r][c] = right;
        EXPECT_NE(Hints::Find(p.givens, board, p.solution).kind, Hint::Kind::Mistake) << p.name;
    }
}

// The empty board of a puzzle with givens only: no single and no pattern
// anywhere, so the hint offers a guess that is right.
TEST(Hint, TrialOffersTheRightDigitOfTheFewestCandidates) {
    Grid givens{};
    const std::string top = "123456789";
    for (int c = 0; c < 9; ++c) givens[0][c] = top[c] - '0';
    SudokuCore core(5);
    const Grid solution = core.solve(Matrix::FromGrid(givens)).front().toGrid();
    const Hint h = Hints::Find(givens, givens, solution);
    ASSERT_EQ(h.kind, Hint::Kind::Trial) << Hints::Describe(h);
    EXPECT_EQ(h.digit, solution[h.Row()][h.Col()]);
    EXPECT_EQ(Hints::Name(h.technique), "trial");
    EXPECT_EQ(Hints::Describe(h).rfind("hint trial place ", 0), 0u);
}
