/*
 * Builds rectangular integer tables and copies them to and from the 9x9 game grid.
 */
#include "engine/Matrix.h"

#include <algorithm>
#include <iostream>

// Negative sizes are clamped to 0 before the cast, which would otherwise wrap to a huge unsigned
// count.
Matrix::Matrix(int row) : length(row), array(static_cast<std::size_t>(std::max(row, 0))) {}

Matrix::Matrix(int row, int col)
    : length(row),
      array(static_cast<std::size_t>(std::max(row, 0)), Row(static_cast<std::size_t>(std::max(col, 0)), 0)) {}

Matrix::Matrix(const std::vector<Row>& source) : length(static_cast<int>(source.size())) {
    const std::size_t width = source.empty() ? 0 : source.front().size();
    array.reserve(source.size());
    for (const Row& src : source) {
        Row row(width, 0);
        // Zeros stay where a source row is short, and a long one is cut: rows of 3, 2 and 5 values
        // all end up 3 wide.
        std::copy_n(src.begin(), std::min(width, src.size()), row.begin());
        array.push_back(std::move(row));
    }
}

void Matrix::print(const std::string& seprator) const { print(seprator, std::clog); }

void Matrix::print(const std::string& seprator, std::ostream& out) const {
    for (const Row& row : array) {
        for (int v : row) out << v << seprator << '\n';
        out << '\n';
    }
}

Matrix Matrix::FromGrid(const Grid& grid) {
    Matrix m(9, 9);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) m.set(r, c, grid[r][c]);
    return m;
}

Grid Matrix::toGrid() const {
    Grid g{};
    // Width is tested per row, because a row may still be unallocated.
    for (std::size_t r = 0; r < 9 && r < array.size(); ++r)
        for (std::size_t c = 0; c < 9 && c < array[r].size(); ++c) g[r][c] = array[r][c];
    return g;
}
