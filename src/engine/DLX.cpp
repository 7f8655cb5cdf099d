/*
 * Links the rows of a 0/1 matrix, searches them and copies the chosen rows of each answer into a
 * Matrix. Row labels are the input index plus one, and nodesToMatrix takes that one off again, so
 * the two must change together.
 */
#include "engine/DLX.h"

void DLX::solve(int max) {
    maxAnsNumber = max;
    solve();
}

void DLX::solve() {
    ans.clear();
    createDancingLinks(sparseMatrix);
    const int found = links_.search(maxAnsNumber);
    for (int i = 0; i < found; ++i) ans.push_back(nodesToMatrix(sparseMatrix, links_.answer(i)));
}

void DLX::createDancingLinks(const Matrix& input) {
    // The column count comes from row 0; an input without rows has no columns.
    const std::size_t width = input.array.empty() ? 0 : input.array.front().size();
    links_.reset(static_cast<int>(width));
    std::vector<int> cols;
    cols.reserve(width);
    for (std::size_t i = 0; i < input.array.size(); ++i) {
        const Matrix::Row& row = input.array[i];
        cols.clear();
        // A row shorter than row 0 counts as zeros past its end, and a longer one is cut at width.
        for (std::size_t j = 0; j < width && j < row.size(); ++j)
            if (row[j] == 1) cols.push_back(static_cast<int>(j) + 1);
        links_.addRow(static_cast<int>(i) + 1, cols);
    }
}

Matrix DLX::nodesToMatrix(const Matrix& input, std::span<const int> rows) const {
    Matrix m(static_cast<int>(rows.size()));
    for (std::size_t k = 0; k < rows.size(); ++k)
        m.set(static_cast<int>(k), input.get(rows[k] - 1));
    return m;
}
