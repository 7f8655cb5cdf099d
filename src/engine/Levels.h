#pragma once
// The generate levels by technique. Each level keeps its number of givens and
// asks for the reasoning of its place: 42 and 36 givens singles alone, 30 at
// least one step beyond singles and nothing past locked candidates and
// subsets, 26 more than that (fish, wings, chains) and never a trial. The
// daily puzzle's hardest day asks for chains.
//
// The generator's uniqueness check stays as it is; a gate only turns down
// unique draws, and the core then draws on from the same full grid (its
// learnt unavoidable sets stay true there), for a few draws turned down.
#include <cstdint>
#include <optional>

#include "engine/Grid.h"
#include "engine/Rater.h"
#include "engine/SudokuCore.h"

enum class Gate {
    Singles,  // hidden and naked singles solve it
    Basic,    // the basic ladder solves it and singles alone do not
    Beyond,   // the basic ladder does not; the full one does without a trial
    Chains,   // as Beyond, the hardest step an X-chain or later on the ladder
};

// The gate of a generator level 1..4 (another level: level 2's).
Gate GateOf(int level);

// A gate's verdict on a puzzle with one solution, a few rating steps at a time.
class GateCheck {
public:
    GateCheck(const Grid& puzzle, Gate gate);
    // Up to `maxSteps` rating steps; true once the verdict is in.
    bool Step(int maxSteps);
    bool Passed() const { return passed_; }
    bool OnFullLadder() const { return full_; }

private:
    Grid puzzle_;
    Gate gate_;
    RatingRun run_;
    bool full_ = false;  // the run is on the full ladder (after the basic one got stuck)
    bool done_ = false;
    bool passed_ = false;
};

// A puzzle of a generate level that passes the level's gate, made in slices
// as SudokuCore makes one: a seed gives the same puzzle however the work is cut.
class LevelMaker {
public:
    // Rating steps per slice while a draw is checked: most are singles, and the
    // slice takes a few tenths of a millisecond at most.
    static constexpr int kGateSteps = 64;
    // On the full ladder fewer: there one step can search every chain and
    // forcing chain of a stuck position, a millisecond or more.
    static constexpr int kFullLadderGateSteps = 8;
    // Unique draws turned down before the next full grid is completed: a grid
    // whose unique draws are mostly easy cannot hold a level up for long.
    static constexpr int kTurnedDownPerGrid = 8;

    LevelMaker() = default;
    explicit LevelMaker(std::uint64_t seed) : core_(seed) {}

    void Begin(int level, Gate gate);
    void Begin(int level) { Begin(level, GateOf(level)); }
    // One slice: up to `maxDraws` sets of givens drawn, or the draw in hand
    // checked `kGateSteps` steps further. True once a draw passed.
    bool Step(long maxDraws);
    bool Done() const { return done_; }
    // Begin, then Step until done; returns the puzzle.
    Grid Make(int level);

    Grid Puzzle() const { return core_.getPuzGrid(); }
    Grid Solution() const { return core_.getAnsGrid(); }
    // Sets of givens drawn and unique draws turned down since Begin.
    long Draws() const { return earlierDraws_ + core_.drawsTried(); }
    int Rejected() const { return rejected_; }

private:
    SudokuCore core_;
    Gate gate_ = Gate::Singles;
    int level_ = 2;
    long earlierDraws_ = 0;  // on the grids before the current one
    std::optional<GateCheck> check_;
    int rejected_ = 0;
    bool done_ = false;
};
