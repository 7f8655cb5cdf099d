#pragma once
// Puzzles and positions as text that leaves the game and comes back: the
// codes the share screen shows, and the readers for what a player pastes or
// opens (a code, a link, an 81-character line, 9 lines of 9, .sdm, .sdk,
// .opensudoku).
//
//   puzzle code    81 chars row by row, '1'..'9' a given, '.' an empty cell
//   position code  "P1" + base64url (no padding) of a bit stream, row by row,
//                  most significant bit first, per cell:
//                    00            empty, no marks
//                    01 dddd       given  (dddd = digit - 1)
//                    10 dddd       entry  (dddd = digit - 1)
//                    11 mmmmmmmmm  empty with marks (first bit: mark 1)
//                  padded with 0 bits to whole characters. Another version
//                  digit is a position this game cannot read.
//   link           <site>#p=<puzzle code or position code>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Grid.h"

namespace share {

// Bit d-1 for pencil mark d.
using Marks = std::array<std::array<std::uint16_t, 9>, 9>;

struct Position {
    Grid givens{};   // 0 = not a given
    Grid entries{};  // the player's digits in non-given cells; 0 = none
    Marks marks{};   // pencil marks of empty cells

    bool HasPlay() const;  // any entry or mark
    bool operator==(const Position&) const = default;
};

enum class Problem {
    None,
    NotAPuzzle,   // unreadable, or not a 9 x 9 grid
    NoSolution,   // the givens clash or cannot be completed
    ManySolutions,
};

struct Opened {
    Problem problem = Problem::NotAPuzzle;
    Position position{};  // set when problem == None
};

inline constexpr std::string_view kLinkMarker = "#p=";
// Longer pasted text is refused unread: no puzzle file is near this size.
inline constexpr std::size_t kMaxText = 4 * 1024 * 1024;

std::string PuzzleCode(const Grid& givens);
// The position code; a position without play still gets one (of its givens).
std::string PositionCode(const Position& position);
// base + "#p=" + code; the bare code when base is empty.
std::string Link(std::string_view base, std::string_view code);

// A position code back; nullopt for anything that is not exactly one.
std::optional<Position> DecodePosition(std::string_view code);

// Reads a code, a link or a puzzle file's text (formats above). Only the
// structure is checked: Problem::None or Problem::NotAPuzzle.
Opened Read(std::string_view text);
// Read, then the engine's check: exactly one solution, else the problem.
Opened Open(std::string_view text);
// The engine's check of the givens alone.
Problem Check(const Grid& givens);

// The rating in stars (1..5) of a puzzle with one solution, by the rater's
// scale (its hardest step), in bands that match the bank's five levels.
int Stars(const Grid& givens);

}  // namespace share
