/*
 * Makes and solves Sudoku puzzles as exact-cover problems. A grid becomes a matrix with a row for
 * each digit a cell may take, DLX picks the rows of a solution, and those rows are turned back
 * into a grid. To make a puzzle, init solves from a random first row, then draws clues from the 81
 * answer rows until a draw passes testPuzzle. The result for a seed depends on the order of the
 * shuffles, so none may be moved, added or dropped.
 */
#include "oracle/engine/SudokuCore.h"

#include "oracle/engine/DLX.h"

namespace oracle {

int SudokuCore::getClue(int level) {
    switch (level) {
        case 1: return 42;
        case 2: return 36;
        case 3: return 30;
        case 4: return 26;
        default: return 0;
    }
}

std::vector<Matrix> SudokuCore::init(int level) {
    // Any other level is played as 2, so the 0 from getClue is not reached from here.
    const int L = (level >= 1 && level <= 4) ? level : 2;
    const int G = getClue(L);

    Matrix grid(9, 9);
    std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8, 9};
    Shuffle(first);
    for (int j = 0; j < 9; ++j) grid.set(0, j, first[static_cast<std::size_t>(j)]);

    Matrix sparse = createSparseMatrix(grid);
    // The row order decides which solution the search meets first.
    Shuffle(sparse.array);
    DLX dlx(sparse);
    dlx.solve();
    // Any order of nine digits in the first row can be completed, so there is an answer to take.
    const Matrix& answer = dlx.getAns().front();
    ans = coverMatrixToSudoku(answer);

    std::vector<Matrix::Row> rows = answer.array;
    attempts = 0;
    for (;;) {
        ++attempts;
        // Shuffles the list as the last attempt left it, not a fresh copy.
        Shuffle(rows);
        Matrix chosen(G);
        for (int i = 0; i < G; ++i) chosen.set(i, rows[static_cast<std::size_t>(i)]);
        puzzle = coverMatrixToSudoku(chosen);
        if (testPuzzle(puzzle, L)) break;
    }
    return {puzzle, ans};
}

// Returns at most two solutions, DLX's default limit, which is enough to tell whether the puzzle
// has just one.
std::vector<Matrix> SudokuCore::solve(const Matrix& p) {
    puzzle = p;
    DLX dlx(createSparseMatrix(p));
    dlx.solve();
    std::vector<Matrix> out;
    for (const Matrix& a : dlx.getAns()) out.push_back(coverMatrixToSudoku(a));
    ans = out.empty() ? Matrix(9, 9) : out.front();
    return out;
}

Matrix SudokuCore::createSparseMatrix(const Matrix& p) {
    std::vector<Matrix::Row> rows;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int v = p.get(r, c);
            const int z = 3 * (r / 3) + c / 3;
            // A digit from 1 to 9 gives one row; any other value counts as blank and gives nine.
            const int lo = (v >= 1 && v <= 9) ? v : 1;
            const int hi = (v >= 1 && v <= 9) ? v : 9;
            for (int d = lo; d <= hi; ++d) {
                Matrix::Row row(324, 0);
                // The four ones are cell, row and digit, column and digit, zone and digit. A 3 at
                // (1,2) sets columns 11, 92, 182 and 245.
                row[static_cast<std::size_t>(r * 9 + c)] = 1;
                row[static_cast<std::size_t>(81 + r * 9 + d - 1)] = 1;
                row[static_cast<std::size_t>(162 + c * 9 + d - 1)] = 1;
                row[static_cast<std::size_t>(243 + z * 9 + d - 1)] = 1;
                rows.push_back(row);
            }
        }
    }
    return Matrix(rows);
}

Matrix SudokuCore::coverMatrixToSudoku(const Matrix& coverMatrix) {
    Matrix g(9, 9);
    for (int i = 0; i < coverMatrix.length; ++i) {
        int row = 0, col = 0, digit = 0;
        const Matrix::Row& line = coverMatrix.get(i);
        for (int j = 0; j < static_cast<int>(line.size()); ++j) {
            if (line[static_cast<std::size_t>(j)] != 1) continue;
            // Two of the four ones are enough: 92 gives row 1 and digit 3, and 182 gives column 2.
            if (j >= 81 && j <= 161) {
                row = (j - 81) / 9;
                digit = (j - 81) % 9 + 1;
            } else if (j >= 162 && j <= 242) {
                col = (j - 162) / 9;
            }
        }
        g.set(row, col, digit);
    }
    return g;
}

// The blank count comes first because it is far cheaper than a solve.
bool SudokuCore::testPuzzle(const Matrix& p, int level) { return testBlankNumber(p, level) && testOnlyAns(p); }

bool SudokuCore::testBlankNumber(const Matrix& p, int level) {
    int fewest = 0, most = 9;
    switch (level) {
        case 1: fewest = 3; most = 7; break;
        case 2: fewest = 4; most = 8; break;
        case 3: fewest = 4; most = 9; break;
        case 4: fewest = 5; most = 9; break;
        default: break;
    }
    for (int r = 0; r < 9; ++r) {
        int count = 0;
        for (int c = 0; c < 9; ++c) count += p.get(r, c) == 0;
        if (count < fewest || count > most) return false;
    }
    int cols[9] = {}, zones[9] = {};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (p.get(r, c) == 0) {
                ++cols[c];
                ++zones[3 * (r / 3) + c / 3];
            }
    for (int i = 0; i < 9; ++i) {
        if (cols[i] < fewest || cols[i] > most) return false;
        if (zones[i] < fewest || zones[i] > most) return false;
    }
    return true;
}

bool SudokuCore::testOnlyAns(const Matrix& p) {
    DLX dlx(createSparseMatrix(p));
    dlx.solve(2);
    // Fewer than two is enough for init, whose clues come from a solved grid and so have at least
    // one solution.
    return dlx.getAns().size() < 2;
}

}  // namespace oracle
