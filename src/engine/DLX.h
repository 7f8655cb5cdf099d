#pragma once
// Exact cover of a 0/1 matrix (Knuth's Algorithm X on dancing links). Knows
// nothing of Sudoku. Collects whole answers, each a Matrix of copies of the
// chosen input rows in depth order, and stops at maxAnsNumber of them.

#include <utility>
#include <vector>

#include "engine/DancingLinks.h"
#include "engine/Matrix.h"

class DLX {
public:
    DLX() = default;
    explicit DLX(Matrix sparseMatrix) : sparseMatrix(std::move(sparseMatrix)) {}

    // Clears the answers, links the input afresh and searches.
    void solve();
    void solve(int maxAnsNumber);

    const std::vector<Matrix>& getAns() const { return ans; }

    int maxAnsNumber = 2;
    Matrix sparseMatrix;
    std::vector<Matrix> ans;

private:
    // Rows are linked in input order, 1s left to right, so the search tries the
    // rows of a column in input order.
    void createDancingLinks(const Matrix& input);
    Matrix nodesToMatrix(const Matrix& input, std::span<const int> rows) const;

    DancingLinks links_;
};
