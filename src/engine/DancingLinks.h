#pragma once
// Algorithm X on dancing links over a flat node array. DLX drives it from a
// dense matrix; SudokuCore links candidate rows straight from a grid. The
// buffers survive reset(), so a solver reused for many searches stops
// allocating once it has seen its largest input.

#include <span>
#include <vector>

#include "engine/Node.h"

class DancingLinks {
public:
    // Root and `columns` headers (1..columns), all linked, no rows.
    void reset(int columns);

    // Takes column `col` out of the header list before rows are added: the
    // search then treats it as already covered.
    void dropColumn(int col);

    // Appends a row below the current bottom of each of its columns; `cols`
    // are 1-based and ascending. `label` is what answers report for it.
    void addRow(int label, std::span<const int> cols);

    // Runs the search from depth 0 until `maxAnswers` answers are found or the
    // tree is exhausted; returns the number found. After a stop at the limit
    // the links stay partly covered until the next reset().
    int search(int maxAnswers);

    int answerCount() const { return answerCount_; }
    // Labels of the rows of answer i, in depth order.
    std::span<const int> answer(int i) const;

    int columnSize(int col) const { return nodes_[static_cast<std::size_t>(col)].size; }

private:
    void searchFrom(int k);
    int choose() const;
    void cover(int c);
    void uncover(int c);

    std::vector<Node> nodes_;
    std::vector<int> chosen_;      // node chosen at each depth
    std::vector<int> answerRows_;  // labels of all answers, back to back
    std::vector<int> answerStart_;
    int columns_ = 0;
    int maxAnswers_ = 0;
    int answerCount_ = 0;
};
