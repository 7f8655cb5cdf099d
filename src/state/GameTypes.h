#pragma once
// The mode and level enumerations. A level's number (in keys, for the
// generator) is its value plus 1.
#include <cstdint>

namespace tess {

// Stored as its value ("Mode"). Custom plays an opened or entered puzzle,
// Daily the day's puzzle, Entry is the empty board a puzzle is typed on,
// Practice a position made to practise one technique on; none of the four
// touches the bank progress or its statistics.
enum class GameMode : int32_t { Standard = 0, Generate = 1, Custom = 2, Daily = 3, Entry = 4, Practice = 5 };

enum class StandardLevel : int32_t { Easy = 0, Medium = 1, Hard = 2, Unfair = 3, Extreme = 4 };

// The value's givens: G42 42, G36 36, G30 30, G26 26.
enum class GenerateLevel : int32_t { G42 = 0, G36 = 1, G30 = 2, G26 = 3 };

}  // namespace tess
