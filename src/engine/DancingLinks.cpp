/*
 * Finds sets of rows that fill each linked column exactly once, by backtracking over circular
 * lists whose links are array indices. Node 0 is the root and nodes 1 to columns_ are the headers,
 * so a column number is also its header's index; row nodes follow. Call reset first, then
 * dropColumn and addRow, then search, and read the results with answer.
 */
#include "engine/DancingLinks.h"

void DancingLinks::reset(int columns) {
    columns_ = columns < 0 ? 0 : columns;
    // This also cuts off the row nodes of the previous input.
    nodes_.resize(static_cast<std::size_t>(columns_) + 1);
    for (int i = 0; i <= columns_; ++i) {
        Node& h = nodes_[static_cast<std::size_t>(i)];
        h.size = 0;
        h.row = 0;
        h.col = i;
        h.up = h.down = h.header = i;
        // With no columns the root links to itself, which the search takes as a finished cover.
        h.left = i == 0 ? columns_ : i - 1;
        h.right = i == columns_ ? 0 : i + 1;
    }
    answerRows_.clear();
    answerStart_.clear();
    answerCount_ = 0;
}

// Rows added later must not use this column, since uncover would put its header back into the
// list.
void DancingLinks::dropColumn(int col) {
    Node& c = nodes_[static_cast<std::size_t>(col)];
    nodes_[static_cast<std::size_t>(c.left)].right = c.right;
    nodes_[static_cast<std::size_t>(c.right)].left = c.left;
}

void DancingLinks::addRow(int label, std::span<const int> cols) {
    int first = -1;
    for (int col : cols) {
        const int id = static_cast<int>(nodes_.size());
        Node n;
        n.row = label;
        n.col = col;
        n.header = col;
        Node& h = nodes_[static_cast<std::size_t>(col)];
        // Below the current bottom; the column stays a circle through its header.
        n.up = h.up;
        n.down = col;
        if (first < 0) {
            first = id;
            n.left = n.right = id;
        } else {
            // The row is a circle, so the node left of the first is its last; the new one goes
            // between them.
            const int last = nodes_[static_cast<std::size_t>(first)].left;
            n.left = last;
            n.right = first;
        }
        const int up = h.up;
        ++h.size;
        nodes_.push_back(n);  // may move the array: no references held across it
        nodes_[static_cast<std::size_t>(up)].down = id;
        nodes_[static_cast<std::size_t>(col)].up = id;
        if (id != first) {
            nodes_[static_cast<std::size_t>(n.left)].right = id;
            nodes_[static_cast<std::size_t>(first)].left = id;
        }
    }
}

int DancingLinks::search(int maxAnswers) {
    maxAnswers_ = maxAnswers;
    answerRows_.clear();
    answerStart_.clear();
    answerCount_ = 0;
    if (maxAnswers_ <= 0) return 0;
    // Each level covers at least one column, so the depth cannot pass columns_ and searchFrom can
    // index without a check.
    if (chosen_.size() < static_cast<std::size_t>(columns_) + 1)
        chosen_.resize(static_cast<std::size_t>(columns_) + 1);
    searchFrom(0);
    return answerCount_;
}

// An answer ends where the next begins. With starts 0 and 3 and five labels, answer 0 has labels 0
// to 2 and answer 1 has 3 and 4. The span points into answerRows_, so the next search or reset
// ends its use.
std::span<const int> DancingLinks::answer(int i) const {
    const auto begin = static_cast<std::size_t>(answerStart_[static_cast<std::size_t>(i)]);
    const auto end = static_cast<std::size_t>(i + 1) < answerStart_.size()
                         ? static_cast<std::size_t>(answerStart_[static_cast<std::size_t>(i) + 1])
                         : answerRows_.size();
    return std::span<const int>(answerRows_).subspan(begin, end - begin);
}

// Needs at least one linked column, which searchFrom has checked; otherwise the root itself would
// be returned.
int DancingLinks::choose() const {
    // Smallest column, the leftmost on a tie; nothing beats an empty column.
    int best = nodes_[0].right;
    int bestSize = nodes_[static_cast<std::size_t>(best)].size;
    for (int c = nodes_[static_cast<std::size_t>(best)].right; c != 0 && bestSize > 0;
         c = nodes_[static_cast<std::size_t>(c)].right) {
        const int s = nodes_[static_cast<std::size_t>(c)].size;
        if (s < bestSize) {
            best = c;
            bestSize = s;
        }
    }
    return best;
}

void DancingLinks::searchFrom(int k) {
    // The search adds no nodes, so this pointer holds through the recursion.
    Node* n = nodes_.data();
    if (n[0].right == 0) {
        answerStart_.push_back(static_cast<int>(answerRows_.size()));
        for (int i = 0; i < k; ++i) answerRows_.push_back(n[chosen_[static_cast<std::size_t>(i)]].row);
        ++answerCount_;
        return;
    }
    const int c = choose();
    // An empty column has no row to try: covering and uncovering it would
    // change nothing.
    if (n[c].size == 0) return;
    cover(c);
    for (int r = n[c].down; r != c; r = n[r].down) {
        chosen_[static_cast<std::size_t>(k)] = r;
        for (int j = n[r].right; j != r; j = n[j].right) cover(n[j].header);
        searchFrom(k + 1);
        if (answerCount_ >= maxAnswers_) return;
        // Runs left where the covering ran right, so the columns come back in reverse order. Each
        // uncover relies on the links being just as its cover left them.
        for (int j = n[r].left; j != r; j = n[j].left) uncover(n[j].header);
    }
    uncover(c);
}

// Takes the header out of the list, and each row of the column out of its other columns. The
// removed nodes keep their own links, which is how uncover finds their places again.
void DancingLinks::cover(int c) {
    Node* n = nodes_.data();
    n[n[c].left].right = n[c].right;
    n[n[c].right].left = n[c].left;
    for (int i = n[c].down; i != c; i = n[i].down) {
        for (int j = n[i].right; j != i; j = n[j].right) {
            n[n[j].up].down = n[j].down;
            n[n[j].down].up = n[j].up;
            --n[n[j].header].size;
        }
    }
}

void DancingLinks::uncover(int c) {
    Node* n = nodes_.data();
    for (int i = n[c].up; i != c; i = n[i].up) {
        for (int j = n[i].left; j != i; j = n[j].left) {
            ++n[n[j].header].size;
            n[n[j].up].down = j;
            n[n[j].down].up = j;
        }
    }
    n[n[c].left].right = c;
    n[n[c].right].left = c;
}
