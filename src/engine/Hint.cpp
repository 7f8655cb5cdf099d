#include "engine/Hint.h"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <optional>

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
        case Technique::Skyscraper: return HintTechnique::Skyscraper;
        case Technique::TwoStringKite: return HintTechnique::TwoStringKite;
        case Technique::TurbotFish: return HintTechnique::TurbotFish;
        case Technique::WWing: return HintTechnique::WWing;
        case Technique::UniqueRectangle: return HintTechnique::UniqueRectangle;
        case Technique::FinnedFish: return HintTechnique::FinnedFish;
        case Technique::SimpleColouring: return HintTechnique::SimpleColouring;
        case Technique::WXYZWing: return HintTechnique::WXYZWing;
        case Technique::AlsXz: return HintTechnique::AlsXz;
        case Technique::GroupedXChain: return HintTechnique::GroupedXChain;
        case Technique::NiceLoop: return HintTechnique::NiceLoop;
        case Technique::ForcingChain: return HintTechnique::ForcingChain;
        case Technique::DynamicForcingChain: return HintTechnique::DynamicForcingChain;
        default: return HintTechnique::Trial;
    }
}

// The rater's technique of a named one.
Technique Rated(HintTechnique t) {
    for (Technique r : kEliminations) {
        Deduction d;
        d.technique = r;
        if (Named(d) == t || (r == Technique::LockedCandidates && t == HintTechnique::Claiming)) return r;
    }
    return Technique::Trial;
}

void AddUnit(std::vector<int>& units, int u) {
    if (u >= 0 && std::find(units.begin(), units.end(), u) == units.end()) units.push_back(u);
}

// The unit two related cells share, the zone first (it is seen most easily).
int SharedUnit(int a, int b) {
    if (ZoneUnit(a) == ZoneUnit(b)) return ZoneUnit(a);
    if (RowUnit(a) == RowUnit(b)) return RowUnit(a);
    if (ColUnit(a) == ColUnit(b)) return ColUnit(a);
    return -1;
}

void AddCandidates(std::vector<HintCandidate>& out, int cell, Mask m) {
    for (; m; m &= static_cast<Mask>(m - 1)) out.push_back({cell, Lowest(m)});
}

HintStep Common(const Deduction& d) {
    HintStep step;
    step.technique = Named(d);
    step.kind = d.kind;
    step.digit = d.digit;
    step.digits = d.digits;
    step.unit = d.unit;
    step.other = d.other;
    step.base = d.base;
    step.cover = d.cover;
    step.baseRows = d.baseRows;
    return step;
}

// A chain's step to one end: the path from the start, its links, and what the
// two ends alone prove. Nothing when the path visits a cell twice or proves
// nothing beyond itself: such a path would not show what it claims.
std::optional<HintStep> ChainTo(const Deduction& d, const State& s, int endState) {
    const bool xy = d.technique == Technique::XYChain;
    const std::vector<int> states = d.ChainStates(endState);
    if (states.size() < 2) return std::nullopt;
    auto cellOf = [&](int st) { return xy ? st / 2 / 9 : st / 2; };
    auto digitOf = [&](int st) { return xy ? st / 2 % 9 + 1 : d.digit; };
    HintStep step = Common(d);
    for (std::size_t i = 0; i < states.size(); ++i) {
        const int c = cellOf(states[i]);
        if (!step.cells.empty() && step.cells.back() == c) continue;  // XY: the cell's other digit
        if (std::find(step.cells.begin(), step.cells.end(), c) != step.cells.end()) return std::nullopt;
        if (!step.cells.empty()) {
            // X: "not d" goes on by a strong link, "is d" by a weak one. XY:
            // the cell's true digit rules itself out of the next cell.
            const int prev = states[i - 1];
            step.links.push_back({step.cells.back(), c, digitOf(prev), !xy && !(prev & 1)});
        }
        step.cells.push_back(c);
    }
    const int start = step.cells.front(), end = step.cells.back();
    if (step.cells.size() < (xy ? 2u : 4u)) return std::nullopt;
    const Mask x = xy ? d.digits : Bit(d.digit);
    for (int c : step.cells) AddCandidates(step.uses, c, xy ? s.cand[c] : x);
    const auto& t = T();
    for (int c = 0; c < 81; ++c)
        if ((s.cand[c] & x) && t.sees[c][start] && t.sees[c][end] &&
            std::find(step.cells.begin(), step.cells.end(), c) == step.cells.end())
            AddCandidates(step.removes, c, x);
    if (step.removes.empty()) return std::nullopt;
    AddUnit(step.units, SharedUnit(step.cells[0], step.cells[1]));
    AddUnit(step.units, SharedUnit(step.cells[step.cells.size() - 2], end));
    std::sort(step.units.begin(), step.units.end());  // rows, then columns, then boxes
    return step;
}

bool IsForcing(HintTechnique t) { return t == HintTechnique::ForcingChain || t == HintTechnique::DynamicForcingChain; }

// A chain told by its proof: the cells of its nodes (the premises first),
// the candidates it holds true or false, each branch's links in order.
HintStep FromProof(const Deduction& d) {
    HintStep step = Common(d);
    const ChainProof& proof = *d.proof;
    auto add = [&](const ChainNode& n) {
        for (int c : n.cells) {
            if (c < 0) continue;
            if (std::find(step.cells.begin(), step.cells.end(), c) == step.cells.end()) step.cells.push_back(c);
            const HintCandidate x{c, n.digit};
            if (std::find(step.uses.begin(), step.uses.end(), x) == step.uses.end()) step.uses.push_back(x);
        }
    };
    for (const ChainNode& n : proof.premises) add(n);
    for (std::size_t b = 0; b < proof.branches.size(); ++b)
        for (const ChainLink& l : proof.branches[b]) {
            add(l.from);
            add(l.to);
            step.links.push_back({l.from.Cell(), l.to.Cell(), l.to.digit, l.to.on, l.from.digit, static_cast<int>(b)});
        }
    for (int i = 0; i < d.nElim; ++i)
        AddCandidates(step.removes, d.elim[static_cast<std::size_t>(i)].cell, d.elim[static_cast<std::size_t>(i)].digits);
    if (IsForcing(step.technique)) {
        // Where the premises are: the unit of a digit's places, else the cell's box.
        AddUnit(step.units, step.kind == 1 ? d.unit : ZoneUnit(d.start));
    } else {
        for (const ChainLink* l : {&proof.branches[0].front(), &proof.branches[0].back()})
            AddUnit(step.units, l->from.Cell() == l->to.Cell() ? ZoneUnit(l->to.Cell()) : SharedUnit(l->from.Cell(), l->to.Cell()));
        std::sort(step.units.begin(), step.units.end());
    }
    return step;
}

// The steps a pattern offers: one, or for a chain one for each end that it
// reaches by a path that proves its removals alone, shortest first.
std::vector<HintStep> Steps(const Deduction& d, const State& s) {
    std::vector<HintStep> out;
    if (d.proof) {
        out.push_back(FromProof(d));
        return out;
    }
    if (d.from) {
        const bool xy = d.technique == Technique::XYChain;
        const int xd = std::countr_zero(static_cast<unsigned>(xy ? d.digits : Bit(d.digit)));
        for (int end = 0; end < 81; ++end) {
            if (end == d.start) continue;
            if (auto step = ChainTo(d, s, xy ? (end * 9 + xd) * 2 + 1 : end * 2 + 1)) out.push_back(std::move(*step));
        }
        // The shortest chain that does the work tells it best.
        std::stable_sort(out.begin(), out.end(),
                         [](const HintStep& a, const HintStep& b) { return a.cells.size() < b.cells.size(); });
        return out;
    }
    HintStep step = Common(d);
    for (int i = 0; i < d.nCells; ++i) step.cells.push_back(d.cells[static_cast<std::size_t>(i)]);
    for (int i = 0; i < d.nElim; ++i)
        AddCandidates(step.removes, d.elim[static_cast<std::size_t>(i)].cell, d.elim[static_cast<std::size_t>(i)].digits);
    const auto chain = [&](int digit, std::initializer_list<bool> strong) {
        std::size_t i = 0;
        for (bool st : strong) {
            step.links.push_back({step.cells[i], step.cells[i + 1], digit, st});
            ++i;
        }
    };
    switch (step.technique) {
        case HintTechnique::NakedPair:
        case HintTechnique::NakedTriple:
        case HintTechnique::NakedQuad:
        case HintTechnique::XYWing:
        case HintTechnique::XYZWing:
        case HintTechnique::WXYZWing:
        case HintTechnique::AlsXz:
            for (int c : step.cells) AddCandidates(step.uses, c, s.cand[c]);
            break;
        case HintTechnique::WWing: {
            // The two cells' both digits, the pair's x that joins them.
            const Mask x = s.cand[step.cells[0]] & static_cast<Mask>(~d.digits);
            AddCandidates(step.uses, step.cells[0], s.cand[step.cells[0]]);
            AddCandidates(step.uses, step.cells[1], x);
            AddCandidates(step.uses, step.cells[2], x);
            AddCandidates(step.uses, step.cells[3], s.cand[step.cells[3]]);
            chain(Lowest(x), {false, true, false});
            break;
        }
        case HintTechnique::UniqueRectangle:
            for (int c : step.cells) {
                const bool roof = (s.cand[c] & ~d.digits) != 0;
                Mask m = s.cand[c] & d.digits;
                if (roof && d.kind == 1) continue;  // the corner that loses both
                if (roof && d.kind == 2) m = s.cand[c] & static_cast<Mask>(d.digits | Bit(d.digit));
                if (roof && d.kind == 4) m &= static_cast<Mask>(~Bit(d.digit));
                AddCandidates(step.uses, c, m);
            }
            break;
        default:
            for (int c : step.cells) AddCandidates(step.uses, c, s.cand[c] & d.digits);
    }
    switch (step.technique) {
        case HintTechnique::XWing:
        case HintTechnique::Swordfish:
        case HintTechnique::Jellyfish:
        case HintTechnique::FinnedFish:
            for (int l = 0; l < 9; ++l)
                if (d.base & (1u << l)) AddUnit(step.units, d.baseRows ? l : 9 + l);
            AddUnit(step.units, step.technique == HintTechnique::FinnedFish ? d.other : -1);
            break;
        case HintTechnique::XYWing:
        case HintTechnique::XYZWing:
        case HintTechnique::WXYZWing:
            for (std::size_t i = 1; i < step.cells.size(); ++i) AddUnit(step.units, SharedUnit(step.cells[0], step.cells[i]));
            break;
        case HintTechnique::Skyscraper:
        case HintTechnique::TwoStringKite:
        case HintTechnique::TurbotFish:
            chain(d.digit, {true, false, true});
            AddUnit(step.units, d.unit);
            AddUnit(step.units, d.other);
            break;
        case HintTechnique::WWing:
            AddUnit(step.units, SharedUnit(step.cells[0], step.cells[1]));
            AddUnit(step.units, d.unit);
            AddUnit(step.units, SharedUnit(step.cells[2], step.cells[3]));
            break;
        case HintTechnique::UniqueRectangle:
            for (int c : step.cells) AddUnit(step.units, ZoneUnit(c));
            AddUnit(step.units, d.unit);
            break;
        case HintTechnique::SimpleColouring:
            for (std::size_t i = 0; i + 1 < step.cells.size(); ++i) {
                const int a = step.cells[i], b = step.cells[i + 1];
                step.links.push_back({a, b, d.digit, true});
                for (int u : {RowUnit(a), ColUnit(a), ZoneUnit(a)})
                    if (HintUnit::Contains(u, b) && std::popcount(Positions(s, u, d.digit)) == 2) {
                        AddUnit(step.units, u);
                        break;
                    }
            }
            break;
        case HintTechnique::AlsXz:
            AddUnit(step.units, d.unit);
            AddUnit(step.units, d.other);
            break;
        default: AddUnit(step.units, d.unit);
    }
    std::sort(step.units.begin(), step.units.end());
    out.push_back(std::move(step));
    return out;
}

// How many steps of a technique one round may take. The chains after the
// X-chain are costly to look for, and where none makes a single at once one
// of them seldom brings the single near: several found on the same position
// are taken together, and the single's steps kept below.
std::size_t Batch(Technique t) {
    return t == Technique::GroupedXChain || t == Technique::NiceLoop || t == Technique::ForcingChain ||
                   t == Technique::DynamicForcingChain
               ? 6
               : 1;
}

// Whether a step neither removes what one of `taken` uses or removes, nor
// uses what one removes: then each holds after the others, as on the position
// all were found in.
bool Apart(const HintStep& step, const std::vector<HintStep>& taken) {
    auto meets = [](const std::vector<HintCandidate>& a, const std::vector<HintCandidate>& b) {
        for (const HintCandidate& x : a)
            if (std::find(b.begin(), b.end(), x) != b.end()) return true;
        return false;
    };
    for (const HintStep& other : taken)
        if (meets(step.removes, other.uses) || meets(step.removes, other.removes) || meets(other.removes, step.uses)) return false;
    return true;
}

void Apply(const HintStep& step, State& s) {
    for (const HintCandidate& r : step.removes) s.Eliminate(r.cell, Bit(r.digit));
}

// Which removals the single needs: the digit's other places in its unit, or
// the target's other digits.
void MarkRemoved(HintStep& step, const Single& single) {
    step.removed.clear();
    for (const HintCandidate& r : step.removes) {
        const bool needed = single.how == HintTechnique::NakedSingle
                                ? r.cell == single.cell
                                : r.digit == single.digit && single.unit >= 0 && HintUnit::Contains(single.unit, r.cell);
        if (needed && std::find(step.removed.begin(), step.removed.end(), r.cell) == step.removed.end())
            step.removed.push_back(r.cell);
    }
}

using Absent = std::array<Mask, 81>;  // candidates whose absence a conclusion rests on

// What a step rests on besides its own candidates: the missing digits of
// cells it takes as holding only what it uses, and the digit's absence from
// the rest of every unit whose places of that digit all lie in the pattern.
void AddSupport(const HintStep& step, const State& s, Absent& need) {
    Absent uses{};
    for (const HintCandidate& u : step.uses) uses[u.cell] |= Bit(u.digit);
    for (int c : step.cells)
        if ((s.cand[c] & ~uses[c]) == 0) need[c] |= static_cast<Mask>(kAll & ~uses[c]);
    const auto& t = T();
    for (int u = 0; u < 27; ++u)
        for (int d = 1; d <= 9; ++d) {
            bool inPattern = false, allIn = true;
            for (int c : t.unit[u]) {
                if (!(s.cand[c] & Bit(d))) continue;
                const bool used = uses[c] & Bit(d);
                inPattern |= used;
                allIn &= used;
            }
            if (!inPattern || !allIn) continue;
            for (int c : t.unit[u])
                if (!s.value[c] && !(uses[c] & Bit(d))) need[c] |= Bit(d);
        }
}

// Drops the steps the single does not rest on, from the last back: a step
// stays when it removes a candidate whose absence is needed, and then what it
// rests on is needed too. `before[i]` is the position step i was found in.
void KeepNeeded(std::vector<HintStep>& steps, const std::vector<State>& before, const Single& single) {
    Absent need{};
    if (single.how == HintTechnique::NakedSingle) need[single.cell] = static_cast<Mask>(kAll & ~Bit(single.digit));
    else if (single.how == HintTechnique::HiddenSingle)
        for (int c : T().unit[single.unit])
            if (c != single.cell) need[c] |= Bit(single.digit);
    std::vector<bool> keep(steps.size(), false);
    for (std::size_t i = steps.size(); i-- > 0;) {
        for (const HintCandidate& r : steps[i].removes) keep[i] = keep[i] || (need[r.cell] & Bit(r.digit));
        if (keep[i]) AddSupport(steps[i], before[i], need);
    }
    std::vector<HintStep> kept;
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (keep[i]) kept.push_back(std::move(steps[i]));
    steps = std::move(kept);
}

// Whether the single stands on a position (a full house stands on any).
bool Holds(const Single& single, const State& s) {
    if (single.how == HintTechnique::NakedSingle) return s.cand[single.cell] == Bit(single.digit);
    if (single.how == HintTechnique::HiddenSingle)
        return (s.cand[single.cell] & Bit(single.digit)) && Count(Positions(s, single.unit, single.digit)) == 1;
    return true;
}

// The same pattern: a chain by its digits and ends, either way round (the
// path between may differ on another position), anything else by its cells;
// `exact` also by its units (a subset may stand in a line and a zone at once).
bool SamePattern(const HintStep& a, const HintStep& b, bool exact) {
    if (a.technique != b.technique || a.kind != b.kind || a.digit != b.digit || a.digits != b.digits ||
        a.cells.empty() || b.cells.empty())
        return false;
    if (!a.links.empty() || !b.links.empty())
        return (a.cells.front() == b.cells.front() && a.cells.back() == b.cells.back()) ||
               (a.cells.front() == b.cells.back() && a.cells.back() == b.cells.front());
    std::vector<int> x = a.cells, y = b.cells;
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y && (!exact || (a.unit == b.unit && a.other == b.other && a.base == b.base && a.cover == b.cover));
}

// The step's pattern found on `s`, with what it removes there: in the same
// units if it stands there, else in others.
std::optional<HintStep> Refind(const HintStep& step, const State& s) {
    std::optional<HintStep> same, moved;
    techniques::Find(Rated(step.technique), s, [&](const Deduction& d) {
        // Every step of a pattern carries its technique, variant and digits:
        // a pattern that differs there is not worth wording.
        if (Named(d) != step.technique || d.kind != step.kind || d.digit != step.digit || d.digits != step.digits) return false;
        for (HintStep& x : Steps(d, s)) {
            if (SamePattern(x, step, true)) {
                same = std::move(x);
                return true;
            }
            if (!moved && SamePattern(x, step, false)) moved = std::move(x);
        }
        return false;
    });
    return same ? same : moved;
}

// Steps [from, end) found again one after another on the position `s` that
// the steps before them leave, each with what it removes there; `states`
// gets the position each was found on. Nothing when a pattern is gone or the
// single does not follow.
std::optional<std::vector<HintStep>> Replay(std::vector<HintStep> steps, std::size_t from, State s, const Single& single,
                                            std::vector<State>& states) {
    states.resize(from);
    for (std::size_t i = from; i < steps.size(); ++i) {
        std::optional<HintStep> again = Refind(steps[i], s);
        if (!again) return std::nullopt;
        states.push_back(s);
        Apply(*again, s);
        steps[i] = std::move(*again);
    }
    if (!Holds(single, s)) return std::nullopt;
    return steps;
}

// The steps as the player is shown them: each found on the position the
// steps kept before it leave (so it removes all that its sentence names),
// and none that the single and the other steps can do without. False, and
// the steps left as found, when a pattern cannot be found again.
bool ShowOnly(std::vector<HintStep>& steps, const State& start, const Single& single) {
    std::vector<State> states;
    auto shown = Replay(steps, 0, start, single, states);
    if (!shown) return false;
    // From the last step back: a step is needed only by the single and the
    // steps after it, so once those that can go are gone, what only they
    // rested on goes too.
    for (std::size_t i = shown->size(); i-- > 0;) {
        std::vector<HintStep> fewer = *shown;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        std::vector<State> fewerStates = states;
        if (auto rest = Replay(std::move(fewer), i, states[i], single, fewerStates)) {
            shown = std::move(rest);
            states = std::move(fewerStates);
        }
    }
    steps = std::move(*shown);
    return true;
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
    // A mark the player struck from the cell's own digit: everything else
    // would reason from a wrong note.
    if (marks)
        for (int c = 0; c < 81; ++c) {
            const Mask m = (*marks)[static_cast<std::size_t>(c)];
            const int right = solution[c / 9][c % 9];
            if (board[c / 9][c % 9] || !m || right < 1 || (m & Bit(right))) continue;
            hint.kind = Hint::Kind::Lost;
            hint.cell = c;
            hint.digit = right;
            return hint;
        }
    State start = State::FromGrid(board);
    if (start.empty == 0) return hint;
    // The player's marks, all sound now, are where the reasoning starts.
    if (marks && !start.broken)
        for (int c = 0; c < 81; ++c)
            if (const Mask m = (*marks)[static_cast<std::size_t>(c)]; !start.value[c] && m) start.cand[c] &= m;

    State work = start;
    Single single = work.broken ? Single{} : FindSingle(work);
    std::vector<State> before;  // the position each step was found in
    // The technique of the first round's step: the easier ones have nothing at
    // the start, and none of its own patterns makes a single there.
    Technique firstTaken = Technique::HiddenSingle;
    // Not more steps than there are candidates to remove; a guard only.
    for (int round = 0; single.cell < 0 && !work.broken && round < 729; ++round) {
        bool progressed = false;
        for (Technique t : kEliminations) {
            // The easiest technique that applies; of its patterns, one that
            // makes a single at once if there is one, else the first (for the
            // long chains the first few that stand apart, below).
            const std::size_t room = Batch(t);
            std::vector<HintStep> taken;
            techniques::Find(t, work, [&](const Deduction& d) {
                for (HintStep& step : Steps(d, work)) {
                    State next = work;
                    Apply(step, next);
                    const Single found = FindSingle(next);
                    if (found.cell >= 0) {
                        single = found;
                        taken.assign(1, std::move(step));
                        return true;
                    }
                    if (taken.size() < room && Apart(step, taken)) taken.push_back(std::move(step));
                }
                return false;
            });
            if (taken.empty()) continue;
            if (round == 0) firstTaken = t;
            const State foundIn = work;
            for (HintStep& step : taken) {
                before.push_back(foundIn);
                Apply(step, work);
                hint.steps.push_back(std::move(step));
            }
            if (single.cell < 0 && taken.size() > 1) single = FindSingle(work);
            progressed = true;
            break;
        }
        if (!progressed) break;
    }
    if (single.cell >= 0) {
        // The steps kept are shown on the position they leave; where one of
        // them cannot be found there, each step is shown where it was found,
        // so none is told removing what an untold step took already.
        std::vector<HintStep> found = hint.steps;
        KeepNeeded(hint.steps, before, single);
        if (!ShowOnly(hint.steps, start, single) && hint.steps.size() != found.size()) {
            hint.steps = std::move(found);
            ShowOnly(hint.steps, start, single);
        }
    }

    // Several steps make a long story: one pattern of a technique no harder
    // than the hardest of them that makes a single at once tells it shorter.
    if (hint.steps.size() > 1) {
        Technique hardest = Technique::LockedCandidates;
        for (const HintStep& s : hint.steps) hardest = std::max(hardest, Rated(s.technique));
        for (Technique t : kEliminations) {
            if (t > hardest) break;
            // The first round looked at the start up to this technique already.
            if (t <= firstTaken) continue;
            const bool found = techniques::Find(t, start, [&](const Deduction& d) {
                for (HintStep& step : Steps(d, start)) {
                    State next = start;
                    Apply(step, next);
                    const Single once = FindSingle(next);
                    if (once.cell < 0) continue;
                    single = once;
                    hint.steps.assign(1, std::move(step));
                    return true;
                }
                return false;
            });
            if (found) break;
        }
    }
    for (HintStep& s : hint.steps) MarkRemoved(s, single);

    if (single.cell < 0) {
        // Only a guess goes on: the cell with the fewest candidates, and the
        // digit that is right there.
        hint.kind = Hint::Kind::Trial;
        hint.technique = hint.single = HintTechnique::Trial;
        // Counted on the board as the player sees it, not after steps untold.
        hint.cell = FewestCandidates(start);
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
    static constexpr std::array<std::string_view, kHintTechniqueCount> kNames = {
        "full-house",       "naked-single",     "hidden-single",   "pointing",       "claiming",
        "naked-pair",       "x-wing",           "hidden-pair",     "naked-triple",   "swordfish",
        "hidden-triple",    "skyscraper",       "two-string-kite", "xy-wing",        "turbot-fish",
        "xyz-wing",         "w-wing",           "unique-rectangle", "finned-fish",   "simple-colouring",
        "naked-quad",       "wxyz-wing",        "jellyfish",       "hidden-quad",    "als-xz",
        "x-chain",          "grouped-x-chain",  "xy-chain",        "nice-loop",      "forcing-chain",
        "dynamic-forcing-chain", "trial"};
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
        case Hint::Kind::Lost:
            return "hint lost " + std::to_string(h.Row()) + " " + std::to_string(h.Col()) + " " + std::to_string(h.digit);
        case Hint::Kind::Place:
        case Hint::Kind::Trial: break;
    }
    return "hint " + std::string(Name(h.technique)) + " place " + std::to_string(h.Row()) + " " +
           std::to_string(h.Col()) + " " + std::to_string(h.digit);
}

std::vector<std::string> Hints::DescribeSteps(const Hint& h) {
    auto cell = [](int c) { return std::to_string(c / 9) + "," + std::to_string(c % 9); };
    auto candidates = [&](const std::vector<HintCandidate>& list) {
        std::string out;
        for (const HintCandidate& x : list) {
            if (!out.empty()) out += ';';
            out += cell(x.cell);
            out += ',';
            out += std::to_string(x.digit);
        }
        return out;
    };
    auto rc = [](int c) { return std::to_string(c / 9) + " " + std::to_string(c % 9); };
    std::vector<std::string> lines;
    switch (h.kind) {
        case Hint::Kind::None: return lines;
        case Hint::Kind::Mistake: {
            const std::string line = Describe(h).substr(5);  // "mistake row 3"
            lines.push_back(line + " cell " + rc(h.cell));
            return lines;
        }
        case Hint::Kind::Lost: lines.push_back("lost " + rc(h.cell) + " " + std::to_string(h.digit)); return lines;
        case Hint::Kind::Trial: lines.push_back("trial " + rc(h.cell) + " " + std::to_string(h.digit)); return lines;
        case Hint::Kind::Place: break;
    }
    for (const HintStep& s : h.steps) {
        std::string pattern;
        for (int c : s.cells) {
            if (!pattern.empty()) pattern += ';';
            pattern += cell(c);
        }
        lines.push_back("step " + std::string(Name(s.technique)) + " pattern=" + pattern + " uses=" + candidates(s.uses) +
                        " remove=" + candidates(s.removes));
    }
    lines.push_back("place " + std::string(Name(h.single)) + " " + rc(h.cell) + " " + std::to_string(h.digit));
    return lines;
}
