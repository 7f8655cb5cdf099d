/*
 * Solves a bank puzzle and derives from it the store of a game one move from its end: "Sudoku"
 * keeps the givens, while "DrawSudoku" gets the solution with its first non-given cell blanked.
 */
#include "support/GameSetup.h"

#include <gtest/gtest.h>

#include "engine/Matrix.h"
#include "engine/SudokuCore.h"
#include "game/Bank.h"

namespace tess {

Grid Solve(const Grid& puzzle) {
    SudokuCore core;
    auto solutions = core.solve(Matrix::FromGrid(puzzle));
    EXPECT_FALSE(solutions.empty()) << "a puzzle without a solution";
    return solutions.empty() ? puzzle : solutions.front().toGrid();
}

AlmostSolvedGame AlmostSolved(StandardLevel level, int index) {
    AlmostSolvedGame g;
    g.givens = Bank::GetSodoku(level, index).value_or(Grid{});
    g.solution = Solve(g.givens);
    // The scan ends once open.row is no longer -1; index 13, for example, is row 1, column 4.
    for (int i = 0; i < 81 && g.open.row < 0; ++i)
        if (g.givens[i / 9][i % 9] == 0) g.open = {i / 9, i % 9};
    Grid draw = g.solution;
    draw[g.open.row][g.open.col] = 0;
    g.store = {{"Sudoku", grid::ToGridString(g.givens)}, {"DrawSudoku", grid::ToGridString(draw)}, {"FirstGame", 1}};
    return g;
}

}  // namespace tess
