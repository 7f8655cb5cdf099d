#pragma once
// Positions to practise one technique on. They come from a table made
// offline (tessaroo-puzzle practice-table): generated puzzles solved step by
// step the way the rater climbs (a single where there is one, else the
// easiest elimination), each position taken where the next hint step is a
// technique, with the candidates reached so far as pencil marks, so that the
// hint, which reasons from the marks, teaches that technique first. A single
// is practised on the digits alone. A game picks one of a technique's
// entries and redraws it under a symmetry of the grid, checking again that
// the hint still teaches the technique.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Grid.h"
#include "engine/Hint.h"

namespace practice {

struct Position {
    Grid givens{}, board{}, solution{};    // board: the givens and the digits placed so far
    std::array<std::uint16_t, 81> marks{};  // bit d-1 = digit d; none for a single
};

// One entry of the table: the technique's name (as Hints::Name), the
// position's code (as share::PositionCode), and the seeds of Redraw whose
// positions were found to teach it too (0: none). Small: the table is part
// of the browser's download.
inline constexpr std::size_t kRedraws = 7;
struct Entry {
    const char* technique;
    const char* code;
    std::array<std::uint8_t, kRedraws> redraws;
};
std::span<const Entry> Table();

// Whether a hint teaches `t` first; whether the position's next hint does.
bool Teaches(const Hint& h, HintTechnique t);
bool Teaches(const Position& p, HintTechnique t);

// The entry's position; nothing when its code is unreadable, its puzzle has
// not exactly one solution, or its digits and marks disagree with that one.
std::optional<Position> Decode(std::string_view code);
// share::PositionCode of the position.
std::string Encode(const Position& p);

// The same position under a symmetry of the grid drawn from `seed`: digits
// relabelled, rows and columns permuted within their bands and stacks, bands
// and stacks permuted, and the grid transposed or not.
Position Redraw(const Position& p, std::uint64_t seed);

// A position whose next hint teaches `t`, chosen by `seed` among the table's
// entries and their redraws; nothing for a technique without entries (Trial).
// No hint is sought: the table's test has checked every one, so a game
// starts within a frame.
std::optional<Position> Pick(HintTechnique t, std::uint64_t seed);

// For the table: every technique a walk of the puzzle made from `seed`
// teaches, each at the first position it does.
std::vector<std::pair<HintTechnique, Position>> Offered(std::uint64_t seed);
// For the table: the first seeds of Redraw under which the position still
// teaches `t` (0 where fewer came up in 255).
std::array<std::uint8_t, kRedraws> Redraws(const Position& p, HintTechnique t);

}  // namespace practice
