#pragma once
// Scene content of the board: the cell template, the board with its nine
// zones ("base" + "gridding") and shadow, the long-press picker
// ("LPParent/LPGrid" with "Base" and "1".."9") and the clear field.
#include "platform/Math.h"
#include "platform/Scene.h"

namespace tess {

class LPGrid;
class SudokuGrid;

namespace board_layout {
inline constexpr float kBoardSize = 1020;  // the square board, canvas units
inline constexpr float kFramePad = 10;     // board edge to the outer zones
inline constexpr float kZoneGap = 8;       // the thick zone borders
inline constexpr float kZoneSize = (kBoardSize - 2 * kFramePad - 2 * kZoneGap) / 3;
inline constexpr float kCellSize = kZoneSize / 3;
// The picker's keys: a thumb's target at the phones' sizes, larger than a cell.
inline constexpr float kPickerKey = 130;
inline constexpr float kPickerSize = 3 * kPickerKey + 24;
}  // namespace board_layout

// A cell: "NumTxt", "DefaultTxt", "HighLight", "SelectTag", "Tags" ("1".."9"),
// "TagOn", "ErrorTxt", with the starting state the cell expects.
Template CellTemplate();

// "SudokuGrid" under `sudokuPanel`, centred at `position` (local), with its
// shadow and zones; the SudokuGrid component has its template, zones and
// shadow set. Build it before the game controller's object so that its
// creation step runs first.
SudokuGrid* BuildSudokuGrid(SceneObject* sudokuPanel, Vec2 position);

// "LPParent/LPGrid" under `sudokuPanel`, hidden (scale 0). Build it after the
// board and the menu container so it draws above both; links board->lpgrid.
LPGrid* BuildLongPressPicker(SceneObject* sudokuPanel, SudokuGrid* board);

// The clear field (with its ClearNumField) as a child "ClearField" of `parent`,
// filling `size`; the field scales its parent, so give it a wrapper of its own.
SceneObject* BuildClearField(SceneObject* parent, Vec2 size);

}  // namespace tess
