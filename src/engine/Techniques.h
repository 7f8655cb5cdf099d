#pragma once
// The solving techniques a person uses, over a grid of candidates. Each finder
// walks its patterns in a fixed order and hands every one that would remove a
// candidate to a visitor, which applies it (the rater) or weighs it (the hint)
// and answers whether to stop. The rater's grades depend on that order.

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Rater.h"

namespace techniques {

using Mask = std::uint16_t;  // bit d-1 = digit d
inline constexpr Mask kAll = 0x1FF;

inline Mask Bit(int d) { return static_cast<Mask>(1u << (d - 1)); }
// Bits set; nine-bit masks by a table, as the build may not count them in hardware.
inline constexpr std::array<std::uint8_t, 512> kBitCount = [] {
    std::array<std::uint8_t, 512> out{};
    for (std::size_t m = 1; m < out.size(); ++m) out[m] = static_cast<std::uint8_t>(out[m & (m - 1)] + 1);
    return out;
}();
inline int Count(unsigned m) { return m < kBitCount.size() ? kBitCount[m] : std::popcount(m); }
inline int Lowest(unsigned m) { return std::countr_zero(m) + 1; }  // as a digit

// Units 0-8 are the rows, 9-17 the columns, 18-26 the zones.
inline constexpr int kZoneUnit = 18;

struct Tables {
    std::array<std::array<int, 9>, 27> unit{};  // cells of a zone row-major
    std::array<std::array<int, 20>, 81> peers{};
    std::array<std::array<bool, 81>, 81> sees{};
    Tables();
};
const Tables& T();

// The row, column and zone unit of a cell.
inline int RowUnit(int cell) { return cell / 9; }
inline int ColUnit(int cell) { return 9 + cell % 9; }
inline int ZoneUnit(int cell) { return kZoneUnit + 3 * (cell / 27) + (cell % 9) / 3; }

struct State {
    std::array<Mask, 81> cand{};
    std::array<std::uint8_t, 81> value{};
    int empty = 81;
    bool broken = false;

    // All candidates open, then every digit of g (0 = empty) placed; a digit
    // that clashes with an earlier one marks the state broken.
    static State FromGrid(const Grid& g);

    void Place(int c, int d);
    // True when something was removed.
    bool Eliminate(int c, Mask m);
    // A digit with no place left in some unit.
    bool DeadUnit() const;
};

// Positions (bit i = i-th cell of the unit) of digit d in unit u.
unsigned Positions(const State& s, int u, int d);

// A candidate held true (on) or false on a chain. A group node is a box's
// cells of the digit on one line, true when one of them holds it.
struct ChainNode {
    std::array<std::int8_t, 3> cells{-1, -1, -1};
    std::int8_t digit = 0;
    bool on = false;
    int Cell() const { return cells[0]; }
    bool Grouped() const { return cells[1] >= 0; }
    bool operator==(const ChainNode&) const = default;
};

// One implication: `to` follows from `from` (a single may rest on several
// links to the same `to`). `to` is on exactly when `from` is off.
struct ChainLink {
    ChainNode from, to;
};

// How a chain proves its removals. A nice loop has one branch from its start;
// a forcing chain one for each premise (each candidate of a cell, each place of
// a digit in a unit), each ending in the common conclusion; a contradiction one
// branch that ends in a node both true and false, or a cell or unit emptied.
struct ChainProof {
    std::vector<std::vector<ChainLink>> branches;
    std::vector<ChainNode> premises;  // the first node of each branch
    int Length() const {
        int n = 0;
        for (const auto& b : branches) n += static_cast<int>(b.size());
        return n;
    }
};

struct Elimination {
    std::uint8_t cell;
    Mask digits;
    std::int16_t chainEnd;  // the chain end that removes it, -1 outside chains
};

// One pattern found. What the fields mean depends on the technique:
//   locked candidates: digit; unit = the unit holding the pattern (the zone
//     when pointing, the line when claiming), other = the unit cleared
//   subsets: digits, unit, cells = the subset's cells
//   fish: digit, base/cover = bit masks of lines (rows when baseRows)
//   wings: digits = the digit removed, cells = pivot, then the wings
//   chains: digit(s), start; ChainPath() gives the cells to an end
//   single-digit patterns, W-wing: digit (W-wing: the digit removed), cells =
//     the chain from end to end; unit (and other) = its conjugate pairs' units
//   unique rectangle: digits = the pair, kind = the type, cells = the corners
//   finned fish: as fish, kind = size, other = the fins' box
//   simple colouring: kind 1 trap, 2 wrap; cells = the chain of pairs
//   WXYZ-wing: digit = z, cells = pivot, then the wings
//   ALS-XZ: digit = z, kind = the joining digit x, unit/other = the sets'
//     units, cells = the first set's, then the second's
struct Deduction {
    Technique technique = Technique::HiddenSingle;
    bool claiming = false;
    int kind = 0;  // a technique's variant: a fish's size, a unique rectangle's type, ...
    int digit = 0;
    Mask digits = 0;
    int unit = -1, other = -1;
    unsigned base = 0, cover = 0;
    bool baseRows = true;
    std::array<std::uint8_t, 16> cells{};
    int nCells = 0;
    std::array<Elimination, 32> elim{};
    int nElim = 0;
    int start = -1;
    // Chains: the step that reached each state, valid during the visit only.
    // States are cell*2 + truth (X-chain) or (cell*9 + digit-1)*2 + truth (XY-chain).
    const std::int16_t* from = nullptr;
    // Grouped chains, nice loops and forcing chains: the links, valid during the visit only.
    const ChainProof* proof = nullptr;

    void AddCell(int c) { cells[static_cast<std::size_t>(nCells++)] = static_cast<std::uint8_t>(c); }
    void AddElimination(int c, Mask m, int end = -1) {
        elim[static_cast<std::size_t>(nElim++)] = {static_cast<std::uint8_t>(c), m, static_cast<std::int16_t>(end)};
    }
    // Applies every elimination; true when any candidate went.
    bool ApplyTo(State& s) const;
    // The states of a chain from its start to `endState`, start first; empty
    // when the chain does not reach it.
    std::vector<int> ChainStates(int endState) const;
};

using Visit = std::function<bool(const Deduction&)>;

// Singles, in the scan order of the units (rows, columns, zones) or cells.
// The visitor gets cell, digit and (hidden single) unit; true stops.
using VisitSingle = std::function<bool(int cell, int digit, int unit)>;
bool HiddenSingles(const State& s, const VisitSingle& visit);
bool NakedSingles(const State& s, const VisitSingle& visit);

// Each returns true when the visitor stopped the walk.
bool LockedCandidates(const State& s, const Visit& visit);
bool NakedSubset(const State& s, int k, const Visit& visit);
bool HiddenSubset(const State& s, int k, const Visit& visit);
bool Fish(const State& s, int k, const Visit& visit);
bool XYWing(const State& s, const Visit& visit);
bool XYZWing(const State& s, const Visit& visit);
bool XChain(const State& s, const Visit& visit);
bool XYChain(const State& s, const Visit& visit);

// Single-digit patterns, wings, uniqueness and almost locked sets (Patterns.cpp).
bool Skyscraper(const State& s, const Visit& visit);
bool TwoStringKite(const State& s, const Visit& visit);
bool TurbotFish(const State& s, const Visit& visit);
bool WWing(const State& s, const Visit& visit);
bool UniqueRectangle(const State& s, const Visit& visit);
bool FinnedFish(const State& s, const Visit& visit);
bool SimpleColouring(const State& s, const Visit& visit);
bool WXYZWing(const State& s, const Visit& visit);
bool AlsXz(const State& s, const Visit& visit);

// Grouped chains, nice loops and forcing chains (Chains.cpp).
bool GroupedXChain(const State& s, const Visit& visit);
bool NiceLoop(const State& s, const Visit& visit);
bool ForcingChain(const State& s, const Visit& visit);
bool DynamicForcingChain(const State& s, const Visit& visit);

// The elimination techniques of the full ladder in its order, Trial excluded.
inline constexpr std::array<Technique, 27> kEliminations = {
    Technique::LockedCandidates, Technique::NakedPair,       Technique::XWing,           Technique::HiddenPair,
    Technique::NakedTriple,      Technique::Swordfish,       Technique::HiddenTriple,    Technique::Skyscraper,
    Technique::TwoStringKite,    Technique::XYWing,          Technique::TurbotFish,      Technique::XYZWing,
    Technique::WWing,            Technique::UniqueRectangle, Technique::FinnedFish,      Technique::SimpleColouring,
    Technique::NakedQuad,        Technique::WXYZWing,        Technique::Jellyfish,       Technique::HiddenQuad,
    Technique::AlsXz,            Technique::XChain,          Technique::GroupedXChain,   Technique::XYChain,
    Technique::NiceLoop,         Technique::ForcingChain,    Technique::DynamicForcingChain};
// The classic ladder the bank was graded on, in its own order.
inline constexpr std::array<Technique, 14> kClassicEliminations = {
    Technique::LockedCandidates, Technique::NakedPair,   Technique::HiddenPair, Technique::NakedTriple,
    Technique::HiddenTriple,     Technique::NakedQuad,   Technique::HiddenQuad, Technique::XWing,
    Technique::Swordfish,        Technique::Jellyfish,   Technique::XYWing,     Technique::XYZWing,
    Technique::XChain,           Technique::XYChain};
// A step's place on the rater's scale in tenths: the technique's, and for a
// chain a little more the longer it is.
int StepScale(const Deduction& d);

// Runs the finder of one elimination technique.
bool Find(Technique t, const State& s, const Visit& visit);

// The empty cell with the fewest candidates (the first of equals), -1 if none.
int FewestCandidates(const State& s);

}  // namespace techniques
