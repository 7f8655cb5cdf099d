// The fast solver against the reference exact-cover search: the same count
// and the same solutions in the same order, on generated puzzles, on the
// bank's and on minimal ones made here, on grids with many solutions and on
// grids with none. TESS_SOAK=1 (make soak) runs 100,000 of them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/Solver.h"
#include "engine/SudokuCore.h"
#include "oracle/engine/DLX.h"
#include "oracle/engine/SudokuCore.h"

namespace {

#ifdef TESS_SANITIZE
constexpr int kScale = 8;
#else
constexpr int kScale = 1;
#endif

struct Reference {
    int count = 0;
    std::vector<Grid> solutions;
};

Reference ReferenceSolve(const Grid& g, int limit) {
    oracle::DLX dlx(oracle::SudokuCore::createSparseMatrix(Matrix::FromGrid(g)));
    dlx.solve(limit);
    Reference r;
    r.count = static_cast<int>(dlx.getAns().size());
    for (const Matrix& a : dlx.getAns()) r.solutions.push_back(oracle::SudokuCore::coverMatrixToSudoku(a).toGrid());
    return r;
}

void ExpectSame(const Grid& g, int limit) {
    const Reference want = ReferenceSolve(g, limit);
    const solver::Result got = solver::Solve(g, limit);
    ASSERT_EQ(got.count, want.count) << grid::ToPuzzleString(g) << " limit " << limit;
    for (int i = 0; i < got.count && i < solver::kKept; ++i)
        ASSERT_EQ(grid::ToGridString(got.solution[static_cast<std::size_t>(i)]),
                  grid::ToGridString(want.solutions[static_cast<std::size_t>(i)]))
            << grid::ToPuzzleString(g) << " solution " << i;
    ASSERT_EQ(solver::Count(g, limit), want.count) << grid::ToPuzzleString(g);
}

std::vector<Grid> BankPuzzles() {
    std::vector<Grid> out;
    for (const char* level : {"hard", "unfair", "extreme"}) {
        std::ifstream in(std::string(TESS_SOURCE_DIR) + "/data/bank/" + level + ".txt");
        for (std::string line; std::getline(in, line);)
            if (auto g = grid::Parse(line.substr(0, 81))) out.push_back(*g);
    }
    return out;
}

// Givens taken away in a random order while one solution remains: puzzles of
// 20-odd givens, far harder than the generator's.
Grid Minimal(Grid g, std::mt19937& rng) {
    std::vector<int> cells(81);
    for (int i = 0; i < 81; ++i) cells[static_cast<std::size_t>(i)] = i;
    std::shuffle(cells.begin(), cells.end(), rng);
    for (int cell : cells) {
        int& v = g[cell / 9][cell % 9];
        const int kept = v;
        v = 0;
        if (solver::Count(g, 2) != 1) v = kept;
    }
    return g;
}

TEST(SolverTest, AgreesWithTheExactCoverSearch) {
    const bool soak = std::getenv("TESS_SOAK") != nullptr;
    const int total = soak ? 100000 : 3000 / kScale;
    const std::vector<Grid> bank = BankPuzzles();
    ASSERT_GE(bank.size(), 250u);
    std::mt19937 rng(34);
    int checked = 0, none = 0, unique = 0, several = 0;
    auto check = [&](const Grid& g, int limit) {
        ExpectSame(g, limit);
        const int n = solver::Count(g, 2);
        none += n == 0;
        unique += n == 1;
        several += n == 2;
        ++checked;
    };
    for (const Grid& g : bank) check(g, 2);
    for (std::uint64_t seed = 1; checked < total; ++seed) {
        SudokuCore core(seed);
        core.init(1 + static_cast<int>(seed % 3));
        const Grid puzzle = core.getPuzGrid(), solution = core.getAnsGrid();
        check(puzzle, 2);
        check(Minimal(puzzle, rng), 2);
        // Fewer givens: many solutions, whose order is the search's.
        Grid sparse{};
        const int givens = 8 + static_cast<int>(rng() % 20);
        for (int i = 0; i < givens; ++i) {
            const int cell = static_cast<int>(rng() % 81);
            sparse[cell / 9][cell % 9] = solution[cell / 9][cell % 9];
        }
        check(sparse, seed % 8 == 0 ? 40 : 2);
        // One given changed: often no solution, found only deep in the search.
        Grid wrong = puzzle;
        for (int tries = 0; tries < 81; ++tries) {
            const int cell = static_cast<int>(rng() % 81);
            int& v = wrong[cell / 9][cell % 9];
            if (v == 0) continue;
            v = 1 + (v + static_cast<int>(rng() % 8)) % 9;
            break;
        }
        check(wrong, 2);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(none, checked / 20);
    EXPECT_GT(unique, checked / 3);
    EXPECT_GT(several, checked / 20);
}

TEST(SolverTest, EdgeCases) {
    Grid full = SudokuCore(9).init(1)[1].toGrid();
    Grid clash{};
    clash[0][0] = clash[0][8] = 5;
    Grid noCandidate{};  // r1c1 sees 1..8 and 9 is taken in its zone
    for (int d = 1; d <= 8; ++d) noCandidate[0][d] = d;
    noCandidate[1][1] = 9;
    Grid brokenFull = full;
    std::swap(brokenFull[0][0], brokenFull[0][1]);
    Grid outOfRange = full;
    outOfRange[4][4] = 12;  // read as an empty cell, filled back
    struct Case {
        const char* name;
        Grid grid;
        int limit;
        int count;
    };
    const Case cases[] = {
        {"empty grid", Grid{}, 2, 2},     {"full grid", full, 2, 1},          {"clashing givens", clash, 2, 0},
        {"a cell without candidates", noCandidate, 2, 0}, {"full, two digits swapped", brokenFull, 2, 0},
        {"a value out of range", outOfRange, 2, 1},       {"limit 0", Grid{}, 0, 0},
        {"limit 1 on many", Grid{}, 1, 1},                 {"limit beyond kept", Grid{}, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(solver::Count(c.grid, c.limit), c.count);
        if (c.limit > 0) ExpectSame(c.grid, c.limit);
    }
    Grid refilled = solver::Solve(outOfRange, 2).solution[0];
    EXPECT_EQ(refilled, full);
}

}  // namespace
