/*
 * Answers the row, column and zone questions about a 9x9 grid, reading it and never changing it.
 * Candidates walks a table of neighbours, while CheckOneNum scans the grid itself and IsSolved
 * applies it to each cell. Coordinates index arrays directly, so callers keep them in 0..8.
 */
#include "engine/Rules.h"

namespace {

using RelatedTable = std::array<std::array<CellPos, 20>, 81>;

RelatedTable BuildRelatedTable() {
    RelatedTable table{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            auto& out = table[static_cast<std::size_t>(r * 9 + c)];
            std::size_t n = 0;
            for (int j = 0; j < 9; ++j)
                if (j != c) out[n++] = {r, j};
            for (int i = 0; i < 9; ++i)
                if (i != r) out[n++] = {i, c};
            const int r0 = 3 * (r / 3), c0 = 3 * (c / 3);
            // Skipping the cell's own row and column leaves 4 zone cells, so n ends at 8 + 8 + 4 =
            // 20. Without the skip, cells already listed would be added again and run past the
            // array.
            for (int i = r0; i < r0 + 3; ++i)
                for (int j = c0; j < c0 + 3; ++j)
                    if (i != r && j != c) out[n++] = {i, j};
        }
    }
    return table;
}

}  // namespace

bool Rules::Related(int r1, int c1, int r2, int c2) {
    if (r1 == r2 && c1 == c2) return false;
    return r1 == r2 || c1 == c2 || ZoneOf(r1, c1) == ZoneOf(r2, c2);
}

const std::array<CellPos, 20>& Rules::RelatedCells(int r, int c) {
    // Built on the first call, thread-safe as a function-local static, and the returned reference
    // stays valid from then on.
    static const RelatedTable table = BuildRelatedTable();
    return table[static_cast<std::size_t>(r * 9 + c)];
}

std::array<int, 9> Rules::Candidates(const Grid& grid, int r, int c) {
    std::array<int, 9> flags;
    flags.fill(1);
    for (const CellPos& p : RelatedCells(r, c)) {
        const int d = grid[p.row][p.col];
        // A 0 or an out-of-range value rules out nothing.
        if (d >= 1 && d <= 9) flags[static_cast<std::size_t>(d - 1)] = 0;
    }
    return flags;
}

bool Rules::CheckOneNum(const Grid& grid, int r, int c, int num) {
    if (num < 1 || num > 9) return false;
    for (int j = 0; j < 9; ++j)
        if (j != c && grid[r][j] == num) return false;
    for (int i = 0; i < 9; ++i)
        if (i != r && grid[i][c] == num) return false;
    const int r0 = 3 * (r / 3), c0 = 3 * (c / 3);
    for (int i = r0; i < r0 + 3; ++i)
        for (int j = c0; j < c0 + 3; ++j)
            if ((i != r || j != c) && grid[i][j] == num) return false;
    return true;
}

bool Rules::IsSolved(const Grid& grid) {
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (grid[r][c] == 0) return false;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (!CheckOneNum(grid, r, c, grid[r][c])) return false;
    return true;
}
