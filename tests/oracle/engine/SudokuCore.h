#pragma once
// Reference generator: the plain formulation (dense 324-column matrix built
// for every test, a new solver per test, rows shuffled as row vectors). It
// draws from the same PuzzleRandom as the game's SudokuCore, so for a seed
// both must make the same puzzle.

#include <cstdint>
#include <vector>

#include "engine/Matrix.h"
#include "engine/PuzzleRandom.h"

namespace oracle {

class SudokuCore {
public:
    explicit SudokuCore(std::uint64_t seed) : random_(seed) {}

    std::vector<Matrix> init() { return init(2); }
    std::vector<Matrix> init(int level);
    std::vector<Matrix> solve(const Matrix& puzzle);

    static Matrix createSparseMatrix(const Matrix& puzzle);
    static Matrix coverMatrixToSudoku(const Matrix& coverMatrix);
    bool testPuzzle(const Matrix& puzzle, int level);
    static bool testBlankNumber(const Matrix& puzzle, int level);
    static bool testOnlyAns(const Matrix& puzzle);
    static int getClue(int level);

    template <class List>
    void Shuffle(List& list) {
        random_.Shuffle(list);
    }

    Matrix puzzle{9, 9};
    Matrix ans{9, 9};
    long attempts = 0;  // draws of step 5 in the last init, for the benchmark

private:
    PuzzleRandom random_;
};

}  // namespace oracle
