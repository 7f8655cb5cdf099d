// The game's generator against the plain reference: the same seed must give
// the same puzzle, the same solution and the same number of draws.

#include <gtest/gtest.h>

#include <random>

#include "engine/SudokuCore.h"
#include "oracle/engine/DLX.h"
#include "oracle/engine/SudokuCore.h"

namespace {

#ifdef TESS_SANITIZE
constexpr int kScale = 4;
#else
constexpr int kScale = 1;
#endif

TEST(SudokuCoreOracleTest, SameSeedSamePuzzleAtEveryLevel) {
    struct Case {
        int level;
        int seeds;
        long maxDraws;  // the reference is slow; level 4 uses seeds that finish early
    };
    const Case cases[] = {{1, 60 / kScale, 1L << 40}, {2, 40 / kScale, 1L << 40}, {3, 30 / kScale, 1L << 40},
                          {4, 6 / kScale + 1, 3000}};
    for (const Case& c : cases) {
        int compared = 0;
        for (std::uint64_t seed = 1; compared < c.seeds; ++seed) {
            SudokuCore fast(seed);
            fast.init(c.level);
            if (fast.drawsTried() > c.maxDraws) continue;
            oracle::SudokuCore reference(seed);
            reference.init(c.level);
            ASSERT_EQ(fast.puzzle, reference.puzzle) << "level " << c.level << " seed " << seed;
            ASSERT_EQ(fast.ans, reference.ans) << "level " << c.level << " seed " << seed;
            ASSERT_EQ(fast.drawsTried(), reference.attempts) << "level " << c.level << " seed " << seed;
            ++compared;
        }
    }
}

TEST(SudokuCoreOracleTest, ConsecutivePuzzlesOfOneCoreMatch) {
    SudokuCore fast(77);
    oracle::SudokuCore reference(77);
    for (int level : {1, 3, 2, 0, 1}) {
        EXPECT_EQ(fast.init(level), reference.init(level)) << "level " << level;
    }
}

// Counting with the conflicting candidates and the givens' columns left out
// agrees with the dense matrix on random draws of every size, so the
// generator's uniqueness verdicts are the reference's.
TEST(SudokuCoreOracleTest, CountingAgreesWithTheDenseMatrix) {
    std::mt19937 rng(2024);
    SudokuCore core(5);
    core.init(1);
    const Grid solution = core.getAnsGrid();
    int unique = 0, multiple = 0;
    for (int trial = 0; trial < 300 / kScale; ++trial) {
        const int givens = 20 + static_cast<int>(rng() % 30);
        std::vector<int> cells(81);
        for (int i = 0; i < 81; ++i) cells[static_cast<std::size_t>(i)] = i;
        std::shuffle(cells.begin(), cells.end(), rng);
        Grid g{};
        for (int i = 0; i < givens; ++i) {
            const int cell = cells[static_cast<std::size_t>(i)];
            g[cell / 9][cell % 9] = solution[cell / 9][cell % 9];
        }
        if (trial % 10 == 0) g[cells[80] / 9][cells[80] % 9] = solution[cells[0] / 9][cells[0] % 9];  // may clash
        oracle::DLX dense(oracle::SudokuCore::createSparseMatrix(Matrix::FromGrid(g)));
        dense.solve(2);
        const int expected = static_cast<int>(dense.getAns().size());
        ASSERT_EQ(core.CountSolutions(g, 2), expected) << grid::ToPuzzleString(g);
        EXPECT_EQ(core.testOnlyAns(Matrix::FromGrid(g)), oracle::SudokuCore::testOnlyAns(Matrix::FromGrid(g)));
        unique += expected == 1;
        multiple += expected == 2;
    }
    EXPECT_GT(unique, 10);
    EXPECT_GT(multiple, 10);
}

}  // namespace
