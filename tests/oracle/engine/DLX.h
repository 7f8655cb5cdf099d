#pragma once
// Reference exact-cover solver: the plain formulation, kept as the oracle the
// flat-array solver of src/engine is checked and measured against.

#include <memory>
#include <vector>

#include "engine/Matrix.h"
#include "oracle/engine/Node.h"

namespace oracle {

class DLX {
public:
    DLX() = default;
    explicit DLX(Matrix sparseMatrix) : sparseMatrix(std::move(sparseMatrix)) {}

    void solve();
    void solve(int maxAnsNumber);
    const std::vector<Matrix>& getAns() const { return ans; }

    int maxAnsNumber = 2;
    Matrix sparseMatrix;
    Node* root = nullptr;
    std::vector<Node*> nodes;
    std::vector<Matrix> ans;

private:
    void createDancingLinks(const Matrix& input);
    void search(int k);
    Node* choose();
    void cover(Node* c);
    void uncover(Node* c);
    Matrix nodesToMatrix(const Matrix& input, const std::vector<Node*>& chosen, int depth) const;

    std::vector<std::unique_ptr<Node>> owned_;
};

}  // namespace oracle
