#pragma once
// The fast solver behind the generator's uniqueness check, the rater's and
// the importers' solution, and the hint's answer. Candidates are 9-bit sets
// per cell and placed digits 9-bit sets per house; between branches it places
// every naked and hidden single, and it branches on the constraint with the
// fewest options.
//
// Its order is the exact-cover search's (DancingLinks over the natural rows):
// ties go to cells first, then rows, columns and zones digit by digit, and the
// options are tried in digit order for a cell, in cell order for a house's
// digit. Placing singles first reaches the same state the exact-cover search
// reaches one forced column at a time, so both find the same solutions in the
// same order, also on a grid with many.

#include <array>
#include <cstdint>

#include "engine/Grid.h"

namespace solver {

// At most this many solutions are kept; more are only counted.
inline constexpr int kKept = 2;

struct Result {
    int count = 0;                    // solutions found, up to the limit
    std::array<Grid, kKept> solution;  // the first min(count, kKept), in search order
};

// Solutions of `grid` (0 or anything outside 1..9 is an empty cell) up to
// `limit`; none when two givens clash or limit <= 0.
Result Solve(const Grid& grid, int limit = 2);

// The count alone, without copying solutions out.
int Count(const Grid& grid, int limit = 2);

}  // namespace solver
