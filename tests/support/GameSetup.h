#pragma once
// Saved games for behaviour tests that need a win: a bank puzzle solved but
// for one cell, ready to be written into the harness's store.
#include <map>
#include <string>

#include "engine/Grid.h"
#include "engine/Rules.h"
#include "state/GameTypes.h"
#include "platform/PreferenceStore.h"

namespace tess {

// The unique solution of a puzzle (the puzzle itself when it has none).
Grid Solve(const Grid& puzzle);

struct AlmostSolvedGame {
    Grid givens{}, solution{};
    CellPos open{-1, -1};  // the one empty cell: the first non-given, row by row
    // "Sudoku", "DrawSudoku" and "FirstGame" (no tips) for the store.
    std::map<std::string, StoreValue> store;
};

AlmostSolvedGame AlmostSolved(StandardLevel level, int index);

}  // namespace tess
