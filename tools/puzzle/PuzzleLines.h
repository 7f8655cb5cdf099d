#pragma once
// Reads puzzles line by line for the commands that take them on standard input.

#include <functional>
#include <iosfwd>

#include "engine/Grid.h"

// Calls `each` with every puzzle and its 1-based line number; blank lines are
// skipped and any other line that is not a puzzle is named on standard error.
// Returns false when some line was not a puzzle or `each` returned false.
bool ForEachPuzzleLine(std::istream& in, const std::function<bool(const Grid&, long)>& each);
