#include "engine/Practice.h"

#include <vector>

#include "engine/SudokuCore.h"
#include "engine/Techniques.h"

namespace practice {

namespace {

using namespace techniques;

bool IsSingle(HintTechnique t) {
    return t == HintTechnique::FullHouse || t == HintTechnique::NakedSingle || t == HintTechnique::HiddenSingle;
}

Grid Digits(const State& s) {
    Grid g{};
    for (int c = 0; c < 81; ++c) g[c / 9][c % 9] = s.value[c];
    return g;
}

// Places the first single of the state; false when there is none.
bool PlaceSingle(State& s) {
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
    for (int c : cells) {
        const int d = g[c / 9][c % 9];
        g[c / 9][c % 9] = 0;
        if (core.CountSolutions(g, 2) != 1) g[c / 9][c % 9] = d;
    }
    return g;
}

// The puzzle followed to its end or to a position that teaches `t`.
std::optional<Position> Walk(const Grid& puzzle, const Grid& solution, HintTechnique t) {
    Position p{puzzle, puzzle, solution};
    State s = State::FromGrid(puzzle);
    while (!s.broken && s.empty > 0) {
        if (IsSingle(t)) {
            // The digits alone, as they are before each single.
            p.board = Digits(s);
            if (Teaches(Hints::Find(p.givens, p.board, solution), t)) return p;
            if (!PlaceSingle(s)) return std::nullopt;
            continue;
        }
        if (PlaceSingle(s)) continue;
        bool stepped = false;
        for (Technique r : kEliminations) {
            const State before = s;
            if (!Find(r, s, [&](const Deduction& d) { return d.ApplyTo(s), true; })) continue;
            p.board = Digits(before);
            for (int c = 0; c < 81; ++c) p.marks[c] = before.value[c] ? 0 : before.cand[c];
            if (Teaches(Hints::Find(p.givens, p.board, solution, &p.marks), t)) return p;
            stepped = true;
            break;
        }
        if (!stepped) return std::nullopt;  // beyond the ladder
    }
    return std::nullopt;
}

}  // namespace

bool Teaches(const Hint& h, HintTechnique t) {
    if (h.kind != Hint::Kind::Place) return false;
    if (h.steps.empty()) return h.single == t;
    return h.steps.front().technique == t;
}

std::optional<Position> Make(HintTechnique t, std::uint64_t seed, int puzzles) {
    if (t == HintTechnique::Trial) return std::nullopt;
    for (int i = 0; i < puzzles; ++i) {
        SudokuCore core(seed + static_cast<std::uint64_t>(i));
        core.init(4);
        if (auto p = Walk(Minimal(core), core.getAnsGrid(), t)) return p;
    }
    return std::nullopt;
}

}  // namespace practice
