#pragma once
// What one cell shows, read from the outside: used by the script commands and
// the test harness, which both print and compare it in one form:
//   "R C number=N tags=NNNNNNNNN given=0|1 error=0|1 highlight=0|1 selected=0|1"
#include <optional>
#include <string>
#include <string_view>

#include "model/GameModel.h"

namespace tess {

class NumButton;
class SudokuGrid;

struct CellState {
    int row = 0, column = 0;
    int number = 0;
    TagFlags tags{};
    bool given = false;
    bool error = false;
    bool highlight = false;
    bool selected = false;

    static CellState Of(const SudokuGrid& board, int r, int c);
    std::string TagString() const;  // nine '0'/'1', digit 1 first
    std::string Line() const;
    // One field by its name in Line() ("number", "tags", "given", ...); nullopt for an unknown name.
    std::optional<std::string> Field(std::string_view name) const;
};

// The cell object's scene path ("Game/SudokuPanel/SudokuGrid/Zone4/base/Cell43").
std::string CellPath(int r, int c);

}  // namespace tess
