#pragma once
// One undo record: a cell and the digit or the pencil marks it held before an
// action. The marks are a copy, so later changes of the cell never alter it.
#include <array>
#include <optional>

namespace tess {

class NumButton;

// Pencil-mark flags of a cell: element d-1 for digit d, 1 = mark shown.
using TagFlags = std::array<int, 9>;

class UndoData {
public:
    bool isNum = true;
    NumButton* numButton = nullptr;
    int num = 0;
    std::optional<TagFlags> tags;  // none in a digit record

    UndoData(bool _isNum, NumButton* _numButton, int _num, std::optional<TagFlags> _tags = std::nullopt)
        : isNum(_isNum), numButton(_numButton), num(_num), tags(std::move(_tags)) {}
};

}  // namespace tess
