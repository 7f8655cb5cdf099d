/*
 * Solves exact cover with dancing links. A solve builds a ring of column headers and a node for
 * each 1 of the matrix; the search then covers the smallest column, tries its rows one by one and
 * recurses until the header ring is empty. The rows chosen so far sit in nodes by depth, and an
 * answer is copied out as rows of the input matrix.
 */
#include "oracle/engine/DLX.h"

namespace oracle {

// The limit is stored in the member, so it also holds for later calls of solve without an
// argument.
void DLX::solve(int max) {
    maxAnsNumber = max;
    solve();
}

void DLX::solve() {
    ans.clear();
    // Rebuilt for every solve, because a search that stops at the limit leaves columns covered.
    createDancingLinks(sparseMatrix);
    search(0);
}

void DLX::createDancingLinks(const Matrix& input) {
    // Frees the nodes of the last solve, so the pointers in nodes and root must be replaced as
    // well.
    owned_.clear();
    nodes.clear();
    auto make = [this]() {
        owned_.push_back(std::make_unique<Node>());
        return owned_.back().get();
    };
    const int n = input.array.empty() ? 0 : static_cast<int>(input.array.front().size());
    root = make();
    std::vector<Node*> headers(static_cast<std::size_t>(n));
    std::vector<Node*> bottom(static_cast<std::size_t>(n));
    Node* prev = root;
    for (int j = 0; j < n; ++j) {
        Node* h = make();
        h->col = j + 1;
        h->header = h;
        h->left = prev;
        prev->right = h;
        prev = h;
        headers[static_cast<std::size_t>(j)] = h;
        bottom[static_cast<std::size_t>(j)] = h;
    }
    prev->right = root;
    root->left = prev;

    for (int i = 0; i < input.length; ++i) {
        Node* first = nullptr;
        Node* last = nullptr;
        for (int j = 0; j < n; ++j) {
            if (input.get(i, j) != 1) continue;
            Node* x = make();
            Node* h = headers[static_cast<std::size_t>(j)];
            x->header = h;
            x->row = i + 1;
            x->col = j + 1;
            // A reference, so that b = x below moves the column's end down to the new node.
            Node*& b = bottom[static_cast<std::size_t>(j)];
            b->down = x;
            x->up = b;
            b = x;
            ++h->size;
            if (last) {
                last->right = x;
                x->left = last;
            } else {
                first = x;
            }
            last = x;
        }
        // A row without a 1 gets no nodes; a row with a single 1 becomes a ring of one.
        if (first) {
            first->left = last;
            last->right = first;
        }
    }
    for (int j = 0; j < n; ++j) {
        Node* h = headers[static_cast<std::size_t>(j)];
        Node* b = bottom[static_cast<std::size_t>(j)];
        b->down = h;
        h->up = b;
    }
}

void DLX::search(int k) {
    if (root->right == root) {
        ans.push_back(nodesToMatrix(sparseMatrix, nodes, k));
        return;
    }
    Node* c = choose();
    cover(c);
    // A column with no rows left skips the loop: a dead end, undone by the uncover below.
    for (Node* r = c->down; r != c; r = r->down) {
        // Entries past k can be left over from deeper branches, so answers are read to depth k
        // only.
        if (static_cast<int>(nodes.size()) > k) {
            nodes[static_cast<std::size_t>(k)] = r;
        } else {
            nodes.push_back(r);
        }
        for (Node* j = r->right; j != r; j = j->right) cover(j->header);
        search(k + 1);
        if (static_cast<int>(ans.size()) >= maxAnsNumber) return;
        // Goes left where covering went right, since links must be restored in the reverse order.
        for (Node* j = r->left; j != r; j = j->left) uncover(j->header);
    }
    uncover(c);
}

Node* DLX::choose() {
    Node* best = root->right;
    // On equal sizes the leftmost column wins.
    for (Node* c = best->right; c != root; c = c->right)
        if (c->size < best->size) best = c;
    return best;
}

void DLX::cover(Node* c) {
    c->left->right = c->right;
    c->right->left = c->left;
    // The column's own nodes keep their vertical links, which uncover needs to find the rows
    // again.
    for (Node* i = c->down; i != c; i = i->down) {
        for (Node* j = i->right; j != i; j = j->right) {
            j->up->down = j->down;
            j->down->up = j->up;
            --j->header->size;
        }
    }
}

void DLX::uncover(Node* c) {
    for (Node* i = c->up; i != c; i = i->up) {
        for (Node* j = i->left; j != i; j = j->left) {
            ++j->header->size;
            j->up->down = j;
            j->down->up = j;
        }
    }
    c->left->right = c;
    c->right->left = c;
}

Matrix DLX::nodesToMatrix(const Matrix& input, const std::vector<Node*>& chosen, int depth) const {
    Matrix m(depth);
    for (int k = 0; k < depth; ++k) m.set(k, input.get(chosen[static_cast<std::size_t>(k)]->row - 1));
    return m;
}

}  // namespace oracle
