#pragma once
// The pointer handler of a given cell: pressing it clears the selection and
// highlights every cell holding its digit; releasing plays the select sound.
#include "platform/Scene.h"

namespace tess {

class SudokuGrid;

class DefaultNumButton : public Component {
public:
    int num = 0;
    SudokuGrid* sudokugrid = nullptr;

    bool ReceivesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
};

}  // namespace tess
