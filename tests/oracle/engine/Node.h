#pragma once
// Reference dancing-links node: one heap object per 1 of the input, linked by
// pointers, exactly as the textbook formulation has it.

namespace oracle {

struct Node {
    int size = 0;
    int row = 0;
    int col = 0;
    Node* up = this;
    Node* down = this;
    Node* left = this;
    Node* right = this;
    Node* header = nullptr;
};

}  // namespace oracle
