#pragma once
// The puzzles of the generate mode (engine/Levels.h: their givens and
// technique gates), made away from the frame (BackgroundWork)
// so that making one never stalls the screen. One puzzle is in the making or
// ready at a time, for the whole process: a puzzle made while the player
// plays the last one is there the moment the next game asks for it.
#include <cstdint>
#include <optional>

#include "engine/Grid.h"

namespace tess {

class PuzzleSupply {
public:
    // Sets of givens one step of the work draws: a few tenths of a millisecond
    // (a step that checks a unique draw against the level's gate takes
    // LevelMaker::kGateSteps rating steps instead).
    static constexpr long kDrawsPerStep = 2048;

    // Fixes the seeds of the puzzles made from now on (a run's --seed, tests);
    // otherwise they come from the clock.
    static void Seed(std::uint64_t seed);

    // Starts making a puzzle of generator level 1..4 unless one of that level
    // is ready or in the making; one of another level is dropped.
    static void Prepare(int level);
    static bool Ready(int level);
    static bool Making(int level);  // started and not finished
    // The ready puzzle of that level, taken out of the supply; none while it
    // is still in the making.
    static std::optional<Grid> Take(int level);
};

}  // namespace tess
