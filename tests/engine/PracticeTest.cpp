// Practice positions: every technique of the ladder has table entries whose
// next hint (reading their marks) teaches it first; their digits and marks
// are the solution's and sound, as they stay when redrawn under a symmetry.
#include "engine/Practice.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Rules.h"
#include "engine/Solver.h"

namespace {

std::optional<HintTechnique> Named(std::string_view name) {
    for (int t = 0; t < kHintTechniqueCount; ++t)
        if (Hints::Name(static_cast<HintTechnique>(t)) == name) return static_cast<HintTechnique>(t);
    return std::nullopt;
}

const std::array<std::uint16_t, 81>* MarksOf(const practice::Position& p) {
    for (std::uint16_t m : p.marks)
        if (m) return &p.marks;
    return nullptr;
}

// The givens have the solution as their only one; the board's digits are the
// solution's; a marked cell keeps its own digit and no digit its row, column
// or zone holds.
void ExpectSound(const practice::Position& p) {
    const solver::Result solved = solver::Solve(p.givens, 2);
    ASSERT_EQ(solved.count, 1);
    EXPECT_EQ(solved.solution[0], p.solution);
    for (int cell = 0; cell < 81; ++cell) {
        const int r = cell / 9, col = cell % 9, d = p.board[r][col];
        if (p.givens[r][col]) {
            EXPECT_EQ(d, p.givens[r][col]);
        }
        if (d) {
            EXPECT_EQ(d, p.solution[r][col]);
            EXPECT_EQ(p.marks[cell], 0);
            continue;
        }
        if (!p.marks[cell]) continue;
        EXPECT_TRUE(p.marks[cell] & (1u << (p.solution[r][col] - 1))) << "a mark of the cell's own digit";
        const auto cand = Rules::Candidates(p.board, r, col);
        for (int e = 1; e <= 9; ++e)
            if (p.marks[cell] & (1u << (e - 1))) {
                EXPECT_TRUE(cand[e - 1]) << "a mark the digits rule out";
            }
    }
}

TEST(Practice, EveryEntryOfTheTableTeachesItsTechnique) {
    std::array<int, kHintTechniqueCount> entries{};
    for (const practice::Entry& e : practice::Table()) {
        SCOPED_TRACE(std::string(e.technique) + " " + std::string(e.code));
        const auto t = Named(e.technique);
        ASSERT_TRUE(t.has_value());
        ++entries[static_cast<std::size_t>(*t)];
        const auto p = practice::Decode(e.code);
        ASSERT_TRUE(p.has_value());
        ExpectSound(*p);
        EXPECT_EQ(practice::Encode(*p), e.code);
        // As it is and under each of its redraws, which Pick trusts unchecked.
        std::vector<unsigned> redraws{0};
        redraws.insert(redraws.end(), e.redraws.begin(), e.redraws.end());
        for (unsigned redraw : redraws) {
            SCOPED_TRACE("redraw " + std::to_string(redraw));
            const practice::Position q = redraw ? practice::Redraw(*p, redraw) : *p;
            if (redraw) ExpectSound(q);
            const Hint h = Hints::Find(q.givens, q.board, q.solution, MarksOf(q));
            EXPECT_TRUE(practice::Teaches(h, *t)) << Hints::Describe(h);
        }
        EXPECT_NE(e.redraws.back(), 0u) << "every redraw found";
    }
    for (int t = 0; t < kHintTechniqueCount; ++t)
        if (static_cast<HintTechnique>(t) != HintTechnique::Trial) {
            EXPECT_GE(entries[static_cast<std::size_t>(t)], 1) << Hints::Name(static_cast<HintTechnique>(t));
        }
}

// Every technique: the seeds reach each entry and its redraws (boards all
// different), the same seed the same position; the trial has none.
TEST(Practice, PickVariesOverTheEntriesAndTheirRedraws) {
    for (int i = 0; i < static_cast<int>(HintTechnique::Trial); ++i) {
        const auto t = static_cast<HintTechnique>(i);
        SCOPED_TRACE(std::string(Hints::Name(t)));
        std::vector<Grid> boards;
        for (std::uint64_t seed = 0; seed < 2 * (practice::kRedraws + 1); ++seed) {
            const auto p = practice::Pick(t, seed);
            ASSERT_TRUE(p.has_value());
            EXPECT_EQ(std::count(boards.begin(), boards.end(), p->board), 0) << "seed " << seed;
            boards.push_back(p->board);
        }
        EXPECT_EQ(practice::Pick(t, 5)->board, boards[5]);
    }
    EXPECT_FALSE(practice::Pick(HintTechnique::Trial, 1).has_value());
}

// Codes that are not a sound position are refused: unreadable, a puzzle of
// two solutions, an entry or a mark that contradicts the solution.
TEST(Practice, DecodeRefusesUnsoundCodes) {
    const auto p = practice::Decode(practice::Table().front().code);
    ASSERT_TRUE(p.has_value());
    int empty = -1, entry = -1;
    for (int c = 0; c < 81 && (empty < 0 || entry < 0); ++c) {
        if (!p->board[c / 9][c % 9] && empty < 0) empty = c;
        if (p->board[c / 9][c % 9] && !p->givens[c / 9][c % 9] && entry < 0) entry = c;
    }
    ASSERT_GE(empty, 0);
    practice::Position lost = *p;
    lost.marks[empty] = static_cast<std::uint16_t>(0x1ff & ~(1u << (p->solution[empty / 9][empty % 9] - 1)));
    EXPECT_FALSE(practice::Decode(practice::Encode(lost)));
    practice::Position open = *p;
    for (int c = 0; c < 81; ++c) open.givens[c / 9][c % 9] = 0;
    open.board = open.givens;
    EXPECT_FALSE(practice::Decode(practice::Encode(open)));
    if (entry >= 0) {
        practice::Position wrong = *p;
        wrong.board[entry / 9][entry % 9] = wrong.board[entry / 9][entry % 9] % 9 + 1;
        EXPECT_FALSE(practice::Decode(practice::Encode(wrong)));
    }
    EXPECT_FALSE(practice::Decode("P1!!"));
}

}  // namespace
