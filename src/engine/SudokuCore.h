#pragma once
// The puzzle generator of the generate mode, and the translation between 9x9
// grids and the Sudoku exact-cover matrix (324 columns: cell, row-digit,
// column-digit, zone-digit).
//
// init(level) completes a random first row to a full grid with the exact-cover
// search over shuffled rows (its first answer is the random completion), then
// draws random sets of givens from it until one passes the blank bounds and
// has exactly one solution by the fast solver (engine/Solver.h). What it
// accepts and returns is exactly what the dense-matrix formulation gives for
// the same seed.

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/DancingLinks.h"
#include "engine/Grid.h"
#include "engine/Matrix.h"
#include "engine/PuzzleRandom.h"
#include "engine/Solver.h"

class SudokuCore {
public:
    static constexpr int Level1 = 42;
    static constexpr int Level2 = 36;
    static constexpr int Level3 = 30;
    static constexpr int Level4 = 26;

    // Seeded from the clock and the random device.
    SudokuCore();
    // A fixed seed fully determines every puzzle this core makes.
    explicit SudokuCore(std::uint64_t seed);

    // init(2).
    std::vector<Matrix> init();
    // Makes a puzzle; a level other than 1..4 means 2. Returns {puzzle, ans}
    // and sets both fields.
    std::vector<Matrix> init(int level);

    // The same puzzle made in slices, for callers that must not wait on it:
    // Begin completes the random grid (well under a millisecond); each Step
    // tries at most `maxDraws` sets of givens and returns true once one
    // passed, when `puzzle` and `ans` hold the result. init(level) is Begin
    // and Step until done, so a seed gives the same puzzle after the same
    // number of draws however the work is cut.
    static constexpr long kUnlimited = std::numeric_limits<long>::max();
    void Begin(int level);
    bool Step(long maxDraws);
    bool Done() const { return done_; }
    // The puzzle just made is turned down by the caller (a level's gate):
    // Step draws on from the same full grid.
    void Reject() { done_ = false; }
    // The full grid Begin completed: the solution of the puzzle in the making.
    const Grid& FullGrid() const { return solution_; }

    // Sets `puzzle`; returns its solutions (at most 2) in the order the solver
    // finds them; `ans` = the first, or all zeros when there is none.
    std::vector<Matrix> solve(const Matrix& puzzle);

    static Matrix createSparseMatrix(const Matrix& puzzle);
    static Matrix coverMatrixToSudoku(const Matrix& coverMatrix);

    bool testPuzzle(const Matrix& puzzle, int level);
    static bool testBlankNumber(const Matrix& puzzle, int level);
    bool testOnlyAns(const Matrix& puzzle);

    static int getClue(int level);
    static int getBlock(int i, int j) { return 3 * (i / 3) + j / 3; }

    const Matrix& getPuz() const { return puzzle; }
    const Matrix& getAns() const { return ans; }
    Grid getPuzGrid() const { return puzzle.toGrid(); }
    Grid getAnsGrid() const { return ans.toGrid(); }

    // Fisher-Yates from the end with this core's engine.
    template <class List>
    void Shuffle(List& list) {
        random_.Shuffle(list);
    }

    // Number of solutions of a grid, counted up to `limit` (0 when two givens
    // clash), by the fast solver.
    int CountSolutions(const Grid& grid, int limit = 2);

    // Sets of givens drawn by the last init, the accepted one included.
    long drawsTried() const { return draws_; }

    Matrix puzzle{9, 9};
    Matrix ans{9, 9};

private:
    static int normalizeLevel(int level);
    // Blank bounds over the first `givens` cells of `picked`.
    static bool blanksWithinBounds(const std::uint32_t* picked, int givens, int level);

    // Cells as a 81-bit set (two words).
    using CellSet = std::array<std::uint64_t, 2>;
    static CellSet cellsOf(const std::uint32_t* cells, int count);
    static bool disjoint(const CellSet& a, const CellSet& b) {
        return ((a[0] & b[0]) | (a[1] & b[1])) == 0;
    }
    // After a draw was found to have a second solution: the cells where that
    // solution differs from ours form an unavoidable set. Any later draw whose
    // givens miss such a set has both solutions too, so it is rejected without
    // a search; the verdict stays the solver's.
    void learnUnavoidable(const solver::Result& found);
    // The minimal unavoidable sets on two digits: cells of digits a and b
    // that can swap a for b and stay a valid grid. Found once per solution,
    // on the first draw that reaches the solver.
    void addTwoDigitSets(const Grid& solution);

    PuzzleRandom random_;
    DancingLinks links_;
    std::vector<CellSet> unavoidable_;
    long draws_ = 0;
    // The puzzle in the making (Begin .. Step).
    int level_ = 2;
    int givens_ = Level2;
    Grid solution_{};
    bool twoDigitSetsAdded_ = false;
    bool done_ = false;
    std::vector<int> order_;     // candidate ids of the first-row grid, shuffled
    // The cells of the completion's 81 rows, in the order the solver chose
    // them; each draw reshuffles it and takes the first cells as givens.
    // Word-sized: the shuffle's swaps are measurably faster than on bytes.
    std::vector<std::uint32_t> drawOrder_;
};
