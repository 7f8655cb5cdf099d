#pragma once
// The Sudoku rules that the board, the controller, the rater and the engine
// share: zones, related cells, candidates and the win check.

#include <array>

#include "engine/Grid.h"

struct CellPos {
    int row;
    int col;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

class Rules {
public:
    // 3*(r div 3) + (c div 3).
    static int ZoneOf(int r, int c) { return 3 * (r / 3) + c / 3; }

    // Two different cells sharing a row, a column or a zone; a cell is never
    // related to itself.
    static bool Related(int r1, int c1, int r2, int c2);

    // The 20 cells related to (r, c): the other 8 of the row (columns
    // ascending), the other 8 of the column (rows ascending), then the 4 of the
    // zone outside both (row-major). Undo records follow this order.
    static const std::array<CellPos, 20>& RelatedCells(int r, int c);

    // Nine flags, element d-1 for digit d: 1 when no related cell holds d. The
    // cell's own digit does not count.
    static std::array<int, 9> Candidates(const Grid& grid, int r, int c);

    // The cell check of the win rule: false when num also stands in another
    // cell of row r, then of column c, then of the zone. A num outside 1..9
    // never passes.
    static bool CheckOneNum(const Grid& grid, int r, int c, int num);

    // No empty cell and every cell passes CheckOneNum.
    static bool IsSolved(const Grid& grid);
};
