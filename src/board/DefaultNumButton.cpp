/*
 * Forwards presses to the grid, clearing the selection before highlighting `num`; without a grid
 * it does nothing.
 */
#include "board/DefaultNumButton.h"

#include "board/SudokuGrid.h"

namespace tess {

void DefaultNumButton::OnPointerDown(const PointerEvent&) {
    if (!sudokugrid) return;
    sudokugrid->ClearSelect();
    sudokugrid->HighLights(num);
}

void DefaultNumButton::OnPointerUp(const PointerEvent&) {
    if (sudokugrid) sudokugrid->PlaySelectNumSound();
}

}  // namespace tess
