#include "engine/Hint.h"

#include <algorithm>

#include "engine/Techniques.h"

namespace {

using namespace techniques;

// A digit that can be placed now.
struct Single {
    int cell = -1, digit = 0, unit = -1;
    HintTechnique how = HintTechnique::FullHouse;
};

// Full house first, then a hidden single (zones, which are scanned most
// easily, before lines), then a naked single.
Single FindSingle(const State& s) {
    Single out;
    const auto& t = T();
    for (int u = 0; u < 27; ++u) {
        int open = -1, n = 0;
        for (int c : t.unit[u])
            if (!s.value[c]) open = c, ++n;
        if (n == 1 && Count(s.cand[open]) == 1) return {open, Lowest(s.cand[open]), u, HintTechnique::FullHouse};
    }
    Single line;
    HiddenSingles(s, [&](int c, int d, int u) {
        if (u >= kZoneUnit) return out = {c, d, u, HintTechnique::HiddenSingle}, true;
        if (line.cell < 0) line = {c, d, u, HintTechnique::HiddenSingle};
        return false;
    });
    if (out.cell >= 0) return out;
    if (line.cell >= 0) return line;
    NakedSingles(s, [&](int c, int d, int) { return out = {c, d, -1, HintTechnique::NakedSingle}, true; });
    return out;
}

HintTechnique Named(const Deduction& d) {
    switch (d.technique) {
        case Technique::LockedCandidates: return d.claiming ? HintTechnique::Claiming : HintTechnique::Pointing;
        case Technique::NakedPair: return HintTechnique::NakedPair;
        case Technique::HiddenPair: return HintTechnique::HiddenPair;
        case Technique::NakedTriple: return HintTechnique::NakedTriple;
        case Technique::HiddenTriple: return HintTechnique::HiddenTriple;
        case Technique::NakedQuad: return HintTechnique::NakedQuad;
        case Technique::HiddenQuad: return HintTechnique::HiddenQuad;
        case Technique::XWing: return HintTechnique::XWing;
        case Technique::Swordfish: return HintTechnique::Swordfish;
        case Technique::Jellyfish: return HintTechnique::Jellyfish;
        case Technique::XYWing: return HintTechnique::XYWing;
        case Technique::XYZWing: return HintTechnique::XYZWing;
        case Technique::XChain: return HintTechnique::XChain;
        case Technique::XYChain: return HintTechnique::XYChain;
        default: return HintTechnique::Trial;
    }
}

// Whether an elimination takes part in making the single.
bool Matters(const Elimination& e, const Single& single) {
    if (single.cell < 0) return true;
    if (single.unit < 0 || single.how == HintTechnique::NakedSingle) return e.cell == single.cell;
    return (e.digits & Bit(single.digit)) && HintUnit::Contains(single.unit, e.cell);
}

// What the hint keeps of a pattern: its cells (for a chain, the path to the
// end that removes the first candidate that matters) and the cells it clears.
HintStep Describe(const Deduction& d, const Single& single) {
    HintStep step;
    step.technique = Named(d);
    step.digit = d.digit;
    step.digits = d.digits;
    step.unit = d.unit;
    step.other = d.other;
    step.base = d.base;
    step.cover = d.cover;
    step.baseRows = d.baseRows;
    for (int i = 0; i < d.nCells; ++i) step.cells.push_back(d.cells[static_cast<std::size_t>(i)]);
    int end = -1;
    for (int i = 0; i < d.nElim; ++i) {
        const Elimination& e = d.elim[static_cast<std::size_t>(i)];
        if (!Matters(e, single)) continue;
        step.removed.push_back(e.cell);
        if (end < 0) end = e.chainEnd;
    }
    if (d.from && end >= 0) {
        std::array<int, 162> path{};
        const int n = d.ChainPath(end, path);
        step.cells.assign(path.begin(), path.begin() + n);
    }
    return step;
}

// A digit e of cell c is ruled out by a placed e among its peers.
int Blocker(const State& s, int c, int e) {
    for (int p : T().peers[c])
        if (s.value[p] == e) return p;
    return -1;
}

void AddProof(std::vector<int>& proof, int cell) {
    if (cell >= 0 && std::find(proof.begin(), proof.end(), cell) == proof.end()) proof.push_back(cell);
}

// The placed digits that rule out the single's other places (hidden single)
// or its other digits (naked single); a full house needs its unit only.
std::vector<int> Proof(const State& start, const Single& single) {
    std::vector<int> proof;
    if (single.how == HintTechnique::FullHouse) return proof;
    if (single.how == HintTechnique::HiddenSingle) {
        for (int c : T().unit[single.unit])
            if (c != single.cell && !start.value[c]) AddProof(proof, Blocker(start, c, single.digit));
    } else {
        for (int e = 1; e <= 9; ++e)
            if (e != single.digit) AddProof(proof, Blocker(start, single.cell, e));
    }
    return proof;
}

int Mistake(const Grid& givens, const Grid& board, const Grid& solution, int& unit) {
    for (int c = 0; c < 81; ++c) {
        const int r = c / 9, col = c % 9;
        if (givens[r][col] || !board[r][col] || board[r][col] == solution[r][col]) continue;
        // Name the unit with the most entries of the player, so the hint
        // points at the trouble without giving the cell away.
        int best = -1, bestEntries = -1;
        for (int u : {ZoneUnit(c), RowUnit(c), ColUnit(c)}) {
            int entries = 0;
            for (int x : T().unit[u]) entries += !givens[x / 9][x % 9] && board[x / 9][x % 9];
            if (entries > bestEntries) best = u, bestEntries = entries;
        }
        unit = best;
        return c;
    }
    return -1;
}

}  // namespace

Hint Hints::Find(const Grid& givens, const Grid& board, const Grid& solution,
                 const std::array<std::uint16_t, 81>* marks) {
    Hint hint;
    int unit = -1;
    if (const int wrong = Mistake(givens, board, solution, unit); wrong >= 0) {
        hint.kind = Hint::Kind::Mistake;
        hint.cell = wrong;
        hint.unit = unit;
        hint.digit = board[wrong / 9][wrong % 9];
        return hint;
    }
    const State start = State::FromGrid(board);
    if (start.empty == 0) return hint;

    State work = start;
    Technique hardest = Technique::HiddenSingle;
    Single single = work.broken ? Single{} : FindSingle(work);
    // Not more steps than there are candidates to remove; a guard only.
    for (int round = 0; single.cell < 0 && !work.broken && round < 729; ++round) {
        bool progressed = false;
        for (Technique t : kEliminations) {
            // The easiest technique that applies; of its patterns, one that
            // makes a single at once if there is one, else the first.
            Deduction first;
            bool haveFirst = false;
            State after;  // the position after the pattern that makes a single
            techniques::Find(t, work, [&](const Deduction& d) {
                State next = work;
                d.ApplyTo(next);
                const Single found = FindSingle(next);
                if (found.cell >= 0) {
                    single = found;
                    hint.steps.push_back(::Describe(d, single));
                    after = next;
                    return true;
                }
                if (!haveFirst) {
                    hint.steps.push_back(::Describe(d, Single{}));
                    first = d;
                    first.from = nullptr;
                    haveFirst = true;
                }
                return false;
            });
            if (single.cell >= 0 || haveFirst) hardest = std::max(hardest, t);
            if (single.cell >= 0) {
                // The first pattern was only a candidate for this round.
                if (haveFirst) hint.steps.erase(hint.steps.end() - 2);
                work = after;
                progressed = true;
                break;
            }
            if (haveFirst) {
                first.ApplyTo(work);
                progressed = true;
                break;
            }
        }
        if (!progressed) break;
    }

    // Several steps make a long story: one pattern of a technique no harder
    // than the hardest of them that makes a single at once tells it shorter.
    if (hint.steps.size() > 1) {
        for (Technique t : kEliminations) {
            if (t > hardest) break;
            const bool found = techniques::Find(t, start, [&](const Deduction& d) {
                State next = start;
                d.ApplyTo(next);
                const Single once = FindSingle(next);
                if (once.cell < 0) return false;
                single = once;
                hint.steps.assign(1, ::Describe(d, single));
                return true;
            });
            if (found) break;
        }
    }

    if (single.cell < 0) {
        // Only a guess goes on: the cell with the fewest candidates, and the
        // digit that is right there.
        hint.kind = Hint::Kind::Trial;
        hint.technique = hint.single = HintTechnique::Trial;
        hint.cell = FewestCandidates(work);
        if (hint.cell < 0) hint.cell = FewestCandidates(start);
        if (hint.cell < 0) return Hint{};
        hint.digit = solution[hint.Row()][hint.Col()];
        hint.steps.clear();
        return hint;
    }

    hint.kind = Hint::Kind::Place;
    hint.cell = single.cell;
    hint.digit = single.digit;
    hint.unit = single.unit;
    hint.single = single.how;
    hint.technique = single.how;
    for (const HintStep& s : hint.steps) hint.technique = std::max(hint.technique, s.technique);
    hint.proof = Proof(start, single);
    if (!hint.steps.empty()) {
        hint.needsCandidates = marks == nullptr;
        for (const HintStep& s : hint.steps)
            for (int c : s.cells)
                if (marks && (*marks)[static_cast<std::size_t>(c)] != start.cand[c]) hint.needsCandidates = true;
    }
    return hint;
}

std::string_view Hints::Name(HintTechnique t) {
    static constexpr std::array<std::string_view, 19> kNames = {
        "full-house",    "naked-single", "hidden-single", "pointing",   "claiming",  "naked-pair", "hidden-pair",
        "naked-triple",  "hidden-triple", "naked-quad",   "hidden-quad", "x-wing",   "swordfish",  "jellyfish",
        "xy-wing",       "xyz-wing",      "x-chain",      "xy-chain",    "trial"};
    return kNames[static_cast<std::size_t>(t)];
}

std::string Hints::Describe(const Hint& h) {
    auto unit = [](int u) {
        const char* kind = HintUnit::IsRow(u) ? "row " : HintUnit::IsCol(u) ? "col " : "zone ";
        return kind + std::to_string(HintUnit::Index(u));
    };
    switch (h.kind) {
        case Hint::Kind::None: return "hint none";
        case Hint::Kind::Mistake: return "hint mistake " + unit(h.unit);
        case Hint::Kind::Place:
        case Hint::Kind::Trial: break;
    }
    return "hint " + std::string(Name(h.technique)) + " place " + std::to_string(h.Row()) + " " +
           std::to_string(h.Col()) + " " + std::to_string(h.digit);
}
