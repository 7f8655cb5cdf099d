#pragma once
// Positions to practise one technique on, made from generated puzzles: each
// puzzle is solved step by step the way the rater climbs (a single where
// there is one, else the easiest elimination), and a position where the
// next step is the technique is taken with the candidates reached so far as
// pencil marks, so that the hint, which reasons from the marks, teaches that
// technique first. A single is practised on the digits alone.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/Grid.h"
#include "engine/Hint.h"

namespace practice {

struct Position {
    Grid givens{}, board{}, solution{};    // board: the givens and the digits placed so far
    std::array<std::uint16_t, 81> marks{};  // bit d-1 = digit d; none for a single
};

// Whether a hint teaches `t` first.
bool Teaches(const Hint& h, HintTechnique t);

// The first position found on up to `puzzles` puzzles made from `seed` on,
// or nothing (a trial has none). The same seed gives the same position.
std::optional<Position> Make(HintTechnique t, std::uint64_t seed, int puzzles);

}  // namespace practice
