/*
 * Moves practice positions between three forms: a text code, a `Position` in memory, and the hint
 * that position gives. Offline, `Offered` makes and walks one puzzle per seed and notes the
 * position before each newly taught technique, `Redraws` finds the symmetries that keep the
 * lesson, and `Encode` writes the code. In a game, `Pick` takes a table entry, has `Decode`
 * rebuild and check it, and may pass it through `Redraw`. The stored redraw seeds tie the two
 * halves together: they hold only while `Redraw` makes the same draws in the same order.
 */
#include "engine/Practice.h"

#include <algorithm>

#include "engine/PuzzleRandom.h"
#include "engine/PuzzleShare.h"
#include "engine/Solver.h"
#include "engine/SudokuCore.h"
#include "engine/Techniques.h"

namespace practice {

namespace {

using namespace techniques;

// Cell `c` is row `c / 9`, column `c % 9`, so cell 40 is the centre, row 4, column 4. Empty cells
// carry over as 0.
Grid Digits(const State& s) {
    Grid g{};
    for (int c = 0; c < 81; ++c) g[c / 9][c % 9] = s.value[c];
    return g;
}

// Places the first single of the state; false when there is none.
bool PlaceSingle(State& s) {
    // A `cell` still at -1 after both searches means neither reported a single. Naked singles are
    // sought only when the hidden search returns false.
    int cell = -1, digit = 0;
    auto take = [&](int c, int d, int) { return cell = c, digit = d, true; };
    if (!HiddenSingles(s, take)) NakedSingles(s, take);
    if (cell < 0) return false;
    s.Place(cell, digit);
    return true;
}

// The generated puzzle with every given taken out, in a random order, that
// leaves it one solution: harder reasoning comes up far more often.
Grid Minimal(SudokuCore& core) {
    Grid g = core.getPuzGrid();
    std::vector<int> cells;
    for (int c = 0; c < 81; ++c)
        if (g[c / 9][c % 9]) cells.push_back(c);
    core.Shuffle(cells);
    // One pass is enough: taking out further givens can only add solutions, so a given that was
    // needed when tried is still needed at the end.
    for (int c : cells) {
        const int d = g[c / 9][c % 9];
        g[c / 9][c % 9] = 0;
        // Counting up to 2 already tells one solution from several. Any other result than 1 puts
        // the digit back, so `g` has a single solution before each try.
        if (core.CountSolutions(g, 2) != 1) g[c / 9][c % 9] = d;
    }
    return g;
}

// The pointer leads into `p` and must not outlive it. Null stands for a position without marks,
// whose hint is then sought on the digits alone, as for a single.
const std::array<std::uint16_t, 81>* MarksOf(const Position& p) {
    return std::any_of(p.marks.begin(), p.marks.end(), [](std::uint16_t m) { return m != 0; }) ? &p.marks : nullptr;
}

// A permutation of 0..8 that keeps the bands: the bands shuffled, and the
// lines within each.
std::array<int, 9> BandPermutation(PuzzleRandom& random) {
    std::array<int, 3> bands{0, 1, 2};
    random.Shuffle(bands);
    std::array<int, 9> out{};
    for (std::size_t b = 0; b < 3; ++b) {
        std::array<int, 3> lines{0, 1, 2};
        random.Shuffle(lines);
        // With `bands` {2, 0, 1} and first `lines` {1, 0, 2}, `out` starts 7, 6, 8: the last band
        // comes first, with its upper two lines swapped.
        for (std::size_t i = 0; i < 3; ++i) out[b * 3 + i] = bands[b] * 3 + lines[i];
    }
    return out;
}

}  // namespace

bool Teaches(const Hint& h, HintTechnique t) {
    if (h.kind != Hint::Kind::Place) return false;
    // A hint without steps is a plain single. Otherwise only the first step counts, whatever the
    // later ones use.
    if (h.steps.empty()) return h.single == t;
    return h.steps.front().technique == t;
}

bool Teaches(const Position& p, HintTechnique t) {
    return Teaches(Hints::Find(p.givens, p.board, p.solution, MarksOf(p)), t);
}

std::optional<Position> Decode(std::string_view code) {
    const auto read = share::DecodePosition(code);
    if (!read) return std::nullopt;
    // The code carries no solution, so it is solved afresh here. The limit of 2 is enough to
    // reject a puzzle with more than one.
    const solver::Result solved = solver::Solve(read->givens, 2);
    if (solved.count != 1) return std::nullopt;
    // The board starts as the givens, and the loop adds the entries that agree with the solution.
    Position p{read->givens, read->givens, solved.solution[0]};
    for (int c = 0; c < 81; ++c) {
        const int r = c / 9, col = c % 9, right = p.solution[r][col];
        if (const int d = read->entries[r][col]) {
            if (d != right) return std::nullopt;
            p.board[r][col] = d;
        } else if (const std::uint16_t m = read->marks[r][col]) {
            // The marks must still include the right digit. If that is 5, its bit is 16: marks 18
            // (digits 2 and 5) pass, marks 3 (digits 1 and 2) reject the whole code. A cell
            // without marks is not checked.
            if (!(m & (1u << (right - 1)))) return std::nullopt;
            p.marks[static_cast<std::size_t>(c)] = m;
        }
    }
    return p;
}

std::string Encode(const Position& p) {
    share::Position out;
    out.givens = p.givens;
    for (int c = 0; c < 81; ++c) {
        const int r = c / 9, col = c % 9;
        // A given is already in `out.givens`, so its entry and marks stay 0.
        if (p.givens[r][col]) continue;
        out.entries[r][col] = p.board[r][col];
        // Marks are written for empty cells alone, matching `Decode`, which reads marks only where
        // there is no entry.
        if (!p.board[r][col]) out.marks[r][col] = p.marks[static_cast<std::size_t>(c)];
    }
    return share::PositionCode(out);
}

Position Redraw(const Position& p, std::uint64_t seed) {
    PuzzleRandom random(seed);
    // The order of draws is part of the table's meaning: rows, columns, digits, then the transpose
    // bit. Changing it would make the stored redraw seeds give other positions, which nobody has
    // checked for their technique.
    const std::array<int, 9> rows = BandPermutation(random), cols = BandPermutation(random);
    std::array<int, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
    random.Shuffle(digits);
    const bool transpose = random.Next() & 1;
    // 0 is an empty cell, not a digit, and stays 0 under the relabelling.
    auto digit = [&](int d) { return d ? digits[static_cast<std::size_t>(d - 1)] : 0; };
    Position out;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            // The maps run from the new cell back to its source. With `rows[0]` = 7 and `cols[1]`
            // = 3, new cell (0, 1) comes from (7, 3), or from (3, 7) when transposed. Givens,
            // board, solution and marks all use the same source, so they stay in step and nothing
            // has to be solved again.
            int from_r = rows[static_cast<std::size_t>(r)], from_c = cols[static_cast<std::size_t>(c)];
            if (transpose) std::swap(from_r, from_c);
            out.givens[r][c] = digit(p.givens[from_r][from_c]);
            out.board[r][c] = digit(p.board[from_r][from_c]);
            out.solution[r][c] = digit(p.solution[from_r][from_c]);
            const unsigned was = p.marks[static_cast<std::size_t>(from_r * 9 + from_c)];
            unsigned marks = 0;
            // Each mark moves to the bit of its new digit. If 2 becomes 9 and 5 becomes 1, marks
            // 18 (bits 1 and 4) turn into 257 (bits 8 and 0).
            for (int d = 1; d <= 9; ++d)
                if (was & (1u << (d - 1))) marks |= 1u << (digit(d) - 1);
            out.marks[static_cast<std::size_t>(r * 9 + c)] = static_cast<std::uint16_t>(marks);
        }
    return out;
}

std::optional<Position> Pick(HintTechnique t, std::uint64_t seed) {
    std::vector<const Entry*> entries;
    for (const Entry& e : Table())
        if (e.technique == Hints::Name(t)) entries.push_back(&e);
    // Must come before the remainder below, which would otherwise divide by zero.
    if (entries.empty()) return std::nullopt;
    // Each entry as it is or under one of its redraws.
    constexpr std::size_t kWays = kRedraws + 1;
    // One number holds both choices: the quotient by `kWays` is the entry, the remainder the way.
    // With 2 entries there are 16 outcomes: seed 29 gives 13, so entry 1 and way 5, which is
    // `redraws[4]`. Way 0 is the position as stored.
    const std::size_t first = static_cast<std::size_t>(seed % (entries.size() * kWays));
    // An entry that does not decode gives way to the next, wrapping round at the end, while the
    // way stays the same.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = *entries[(first / kWays + i) % entries.size()];
        const auto p = Decode(e.code);
        if (!p) continue;  // the table's test names it
        // A slot holding 0 has no redraw, so the position is then used as stored.
        const std::uint8_t redraw = first % kWays ? e.redraws[first % kWays - 1] : 0;
        return redraw ? Redraw(*p, redraw) : *p;
    }
    return std::nullopt;
}

std::array<std::uint8_t, kRedraws> Redraws(const Position& p, HintTechnique t) {
    std::array<std::uint8_t, kRedraws> out{};
    std::size_t found = 0;
    // Seeds start at 1 because 0 marks an unfilled slot, and end at 255, the largest a byte holds.
    // The counter is wider than a byte so that it can pass 255 and end the loop.
    for (unsigned seed = 1; seed <= 255 && found < out.size(); ++seed)
        if (Teaches(Redraw(p, seed), t)) out[found++] = static_cast<std::uint8_t>(seed);
    return out;
}

std::vector<std::pair<HintTechnique, Position>> Offered(std::uint64_t seed) {
    SudokuCore core(seed);
    core.init(4);
    const Grid puzzle = Minimal(core);
    std::vector<std::pair<HintTechnique, Position>> out;
    std::array<bool, kHintTechniqueCount> seen{};
    // Keeps the first position for each technique. The hint decides which technique that is, and
    // `p` is copied into the list, so the walk may go on overwriting it.
    auto take = [&](const Hint& h, const Position& p) {
        if (h.kind != Hint::Kind::Place) return;
        const HintTechnique t = h.steps.empty() ? h.single : h.steps.front().technique;
        if (t == HintTechnique::Trial || seen[static_cast<std::size_t>(t)]) return;
        seen[static_cast<std::size_t>(t)] = true;
        out.emplace_back(t, p);
    };
    // Minimal keeps the solution unique, so the answer grid of the full puzzle is still the answer
    // to the reduced one.
    Position p{puzzle, puzzle, core.getAnsGrid()};
    State s = State::FromGrid(puzzle);
    bool singlesOnly = true;  // no elimination yet: the digits alone show the candidates
    while (!s.broken && s.empty > 0) {
        // Once an elimination has been made, a single may rest on candidates that the digits alone
        // do not rule out, so plain singles are no longer offered.
        if (singlesOnly) {
            p.board = Digits(s);
            p.marks = {};
            const Hint h = Hints::Find(p.givens, p.board, p.solution);
            if (h.steps.empty()) take(h, p);
        }
        // Singles come before any elimination, so a harder step is tried only when no single is
        // left.
        if (PlaceSingle(s)) continue;
        bool stepped = false;
        for (Technique r : kEliminations) {
            // The callback below changes `s`, but the hint has to be sought where the step is
            // still to be made, hence the copy.
            const State before = s;
            if (!Find(r, s, [&](const Deduction& d) { return d.ApplyTo(s), true; })) continue;
            p.board = Digits(before);
            for (int c = 0; c < 81; ++c) p.marks[static_cast<std::size_t>(c)] = before.value[c] ? 0 : before.cand[c];
            const Hint h = Hints::Find(p.givens, p.board, p.solution, &p.marks);
            // The technique recorded is the one the hint teaches first, which need not be `r`.
            if (!h.steps.empty()) take(h, p);
            singlesOnly = false;
            stepped = true;
            // Back to the singles, and then to the first elimination again, since this step may
            // have opened an easier one.
            break;
        }
        // Nothing changed the state in this round, so another would find nothing either and the
        // loop would not end.
        if (!stepped) break;  // beyond the ladder
    }
    return out;
}

}  // namespace practice
