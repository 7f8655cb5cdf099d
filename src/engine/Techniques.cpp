/*
 * Finds solving steps by logic on a candidate state and hands them as deductions to a visitor. The
 * finders take the state as const and only collect eliminations; a caller changes it through
 * Place, Eliminate or a deduction's ApplyTo. A visitor that returns true ends the search and the
 * finder returns true as well, while false asks for the next step. The finders read the unit and
 * peer tables built once by T(). The two chain finders here lend the visitor a pointer to a local
 * predecessor table, so ChainStates and StepScale must use it during the visit.
 */
#include "engine/Techniques.h"

#include <algorithm>

#include "engine/Rules.h"

namespace techniques {

// Units 0..8 are rows, 9..17 columns and 18..26 zones, with zone cells row by row. Unit 22,
// position 5 is (3 + 1) * 9 + 3 + 2 = 41, which is row 4, column 5.
Tables::Tables() {
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            unit[i][j] = i * 9 + j;
            unit[9 + i][j] = j * 9 + i;
            unit[18 + i][j] = (3 * (i / 3) + j / 3) * 9 + 3 * (i % 3) + j % 3;
        }
    for (int c = 0; c < 81; ++c) {
        // Peers keep the order of RelatedCells, so they are not ascending; the finders visit cells
        // and report eliminations in this order. The sees table answers the same question for a
        // pair without a loop.
        const auto& rel = Rules::RelatedCells(c / 9, c % 9);
        for (int k = 0; k < 20; ++k) {
            const int p = rel[k].row * 9 + rel[k].col;
            peers[c][k] = p;
            sees[c][p] = true;
        }
    }
}

const Tables& T() {
    // Built on the first call, and the language makes that initialization happen once even with
    // several threads.
    static const Tables t;
    return t;
}

State State::FromGrid(const Grid& g) {
    State s;
    s.cand.fill(kAll);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const int d = g[r][c];
            if (d < 1 || d > 9) continue;
            // The bit is gone when an earlier given of the same digit sees this cell. The clashing
            // given is left out and the state marked broken, but the remaining givens are still
            // entered.
            if (!(s.cand[r * 9 + c] & Bit(d))) s.broken = true;
            else s.Place(r * 9 + c, d);
        }
    return s;
}

void State::Place(int c, int d) {
    const Mask b = Bit(d);
    value[c] = static_cast<std::uint8_t>(d);
    // A filled cell has no candidates, so the finders pass over it without looking at value.
    cand[c] = 0;
    --empty;
    for (int p : T().peers[c]) {
        // Broken is only recorded; the loop goes on so that the peers are updated in full. It is
        // not cleared here, and the caller has to look at it.
        if (value[p] == d) broken = true;
        if (cand[p] & b) {
            cand[p] &= static_cast<Mask>(~b);
            if (cand[p] == 0) broken = true;
        }
    }
}

bool State::Eliminate(int c, Mask m) {
    // Returns false when none of the digits was there, which lets a caller tell real progress from
    // a repeated step.
    if (!(cand[c] & m)) return false;
    cand[c] &= static_cast<Mask>(~m);
    if (cand[c] == 0) broken = true;
    return true;
}

bool State::DeadUnit() const {
    for (const auto& u : T().unit) {
        Mask seen = 0;
        // A filled cell counts with its digit and an empty one with its candidates. A digit
        // missing from the union has no place left in the unit, even if no single cell has run
        // out.
        for (int c : u) seen |= value[c] ? Bit(value[c]) : cand[c];
        if (seen != kAll) return true;
    }
    return false;
}

// Bit i stands for the i-th cell of the unit: the column in a row, the row in a column, and in a
// zone i / 3 is the row and i % 3 the column inside it. The finders rely on this reading.
unsigned Positions(const State& s, int u, int d) {
    unsigned m = 0;
    const Mask b = Bit(d);
    for (int i = 0; i < 9; ++i)
        if (s.cand[T().unit[u][i]] & b) m |= 1u << i;
    return m;
}

bool Deduction::ApplyTo(State& s) const {
    bool any = false;
    // The result is gathered with |= and no early exit, so the whole list is applied even after
    // the first change. A second call on the same state returns false.
    for (int i = 0; i < nElim; ++i) any |= s.Eliminate(elim[static_cast<std::size_t>(i)].cell, elim[static_cast<std::size_t>(i)].digits);
    return any;
}

std::vector<int> Deduction::ChainStates(int endState) const {
    std::vector<int> out;
    // XYChain numbers its states by cell, digit and truth, 1458 in all; the other chains on this
    // table have one digit and need 162. A wrong technique would give a wrong bound for from.
    const int states = technique == Technique::XYChain ? 81 * 9 * 2 : 81 * 2;
    if (!from || start < 0 || endState < 0 || endState >= states || from[endState] < 0) return out;
    // Follows the predecessors back from the end; the start is its own predecessor and stops the
    // walk. The size test bounds it by the number of states. The list is then reversed to read
    // from the start.
    for (int st = endState; static_cast<int>(out.size()) < states; st = from[st]) {
        out.push_back(st);
        if (from[st] == st) break;  // the start
    }
    std::reverse(out.begin(), out.end());
    return out;
}

namespace {

// Calls f(indices) for every k-subset of 0..n-1 until f returns true.
template <class F>
bool Combos(int n, int k, F&& f) {
    // Room for four indices, so k must not exceed 4.
    std::array<int, 4> idx{};
    for (int i = 0; i < k; ++i) idx[i] = i;
    if (k > n) return false;
    for (;;) {
        if (f(idx)) return true;
        // Finds the rightmost index that can still grow, raises it and packs the rest behind it.
        // For n = 4 and k = 2 the order is 01, 02, 03, 12, 13, 23; at 23 both are at their highest
        // and the walk ends.
        int i = k - 1;
        while (i >= 0 && idx[i] == n - k + i) --i;
        if (i < 0) return false;
        ++idx[i];
        for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
    }
}

void Eliminate(const State& s, Deduction& out, int c, Mask m, int end = -1) {
    // Records only digits the cell still has, so a nonzero nElim means that the step changes
    // something.
    if (s.cand[c] & m) out.AddElimination(c, static_cast<Mask>(s.cand[c] & m), end);
}

// Whether a and b are the only two places of d in a unit they share.
bool StrongLink(const State& s, int a, int b, int d) {
    const int ra = a / 9, ca = a % 9, rb = b / 9, cb = b % 9;
    // The caller has checked that both cells hold d. Two places in a shared unit must then be
    // these two, and if one is not d the other is.
    auto only = [&](int u) { return Count(Positions(s, u, d)) == 2; };
    if (ra == rb && only(ra)) return true;
    if (ca == cb && only(9 + ca)) return true;
    const int za = Rules::ZoneOf(ra, ca);
    return za == Rules::ZoneOf(rb, cb) && only(18 + za);
}

}  // namespace

bool HiddenSingles(const State& s, const VisitSingle& visit) {
    const auto& t = T();
    for (int u = 0; u < 27; ++u) {
        unsigned once = 0, twice = 0;
        for (int c : t.unit[u]) {
            // A digit seen in a second cell moves into twice, so once & ~twice holds the digits
            // with one place. Filled cells add nothing, as their candidates are 0.
            twice |= once & s.cand[c];
            once |= s.cand[c];
        }
        // The rater takes the lowest digit of the first unit; the hint may look on.
        for (unsigned single = once & ~twice; single; single &= single - 1) {
            const int d = Lowest(single);
            for (int c : t.unit[u])
                if (s.cand[c] & Bit(d)) {
                    // One cell can be reported again from its row, column and zone; a visitor that
                    // returns false sees these repeats.
                    if (visit(c, d, u)) return true;
                    break;
                }
        }
    }
    return false;
}

bool NakedSingles(const State& s, const VisitSingle& visit) {
    // The unit is passed as -1, because a naked single follows from the cell alone.
    for (int c = 0; c < 81; ++c)
        if (s.cand[c] && Count(s.cand[c]) == 1 && visit(c, Lowest(s.cand[c]), -1)) return true;
    return false;
}

bool LockedCandidates(const State& s, const Visit& visit) {
    const auto& t = T();
    // Pointing: a zone's candidates of d on one line clear the rest of the line.
    for (int z = 0; z < 9; ++z)
        for (int d = 1; d <= 9; ++d) {
            const unsigned pos = Positions(s, 18 + z, d);
            // One place is a hidden single and none means the digit is placed or impossible; both
            // are left to other code.
            if (Count(pos) < 2) continue;
            const int r0 = 3 * (z / 3), c0 = 3 * (z % 3);
            unsigned rows = 0, cols = 0;
            for (int i = 0; i < 9; ++i)
                if (pos & (1u << i)) rows |= 1u << (i / 3), cols |= 1u << (i % 3);
            Deduction ded;
            ded.technique = Technique::LockedCandidates;
            ded.digit = d;
            ded.digits = Bit(d);
            ded.unit = 18 + z;
            for (int i = 0; i < 9; ++i)
                if (pos & (1u << i)) ded.AddCell(t.unit[18 + z][i]);
            // With at least two places, one row and one column cannot both hold, so at most one of
            // the two blocks runs and ded.other is set once.
            if (Count(rows) == 1) {
                // For zone 5, r0 is 3 and c0 is 6; if the places lie in the middle row, rows is
                // 0b010 and r is 4. The step then clears d from columns 0..5 of row 4, since the
                // zone's own columns are skipped.
                const int r = r0 + std::countr_zero(rows);
                ded.other = r;
                for (int c = 0; c < 9; ++c)
                    if (c / 3 != z % 3) Eliminate(s, ded, r * 9 + c, Bit(d));
            }
            if (Count(cols) == 1) {
                const int c = c0 + std::countr_zero(cols);
                ded.other = 9 + c;
                for (int r = 0; r < 9; ++r)
                    if (r / 3 != z / 3) Eliminate(s, ded, r * 9 + c, Bit(d));
            }
            if (ded.nElim && visit(ded)) return true;
        }
    // Claiming: a line's candidates of d in one zone clear the rest of the zone.
    for (int u = 0; u < 18; ++u)
        for (int d = 1; d <= 9; ++d) {
            const unsigned pos = Positions(s, u, d);
            if (Count(pos) < 2) continue;
            // Positions 0..2, 3..5 and 6..8 of a line lie in three different zones, so i / 3 tells
            // them apart for rows and columns alike.
            unsigned bands = 0;
            for (int i = 0; i < 9; ++i)
                if (pos & (1u << i)) bands |= 1u << (i / 3);
            if (Count(bands) != 1) continue;
            // The places share a zone, so the first of them is enough to find it.
            const int cell = t.unit[u][std::countr_zero(pos)];
            const int z = Rules::ZoneOf(cell / 9, cell % 9);
            Deduction ded;
            ded.technique = Technique::LockedCandidates;
            ded.claiming = true;
            ded.digit = d;
            ded.digits = Bit(d);
            ded.unit = u;
            ded.other = 18 + z;
            for (int i = 0; i < 9; ++i)
                if (pos & (1u << i)) ded.AddCell(t.unit[u][i]);
            for (int c : t.unit[18 + z]) {
                // The cells on the line are the reason for the step and must keep the digit; only
                // the zone's other six are cleared.
                const bool onLine = u < 9 ? c / 9 == u : c % 9 == u - 9;
                if (!onLine) Eliminate(s, ded, c, Bit(d));
            }
            if (ded.nElim && visit(ded)) return true;
        }
    return false;
}

namespace {
// Indexed by the subset size. Find passes 2 to 4, so the first two entries only fill the places
// before them.
constexpr std::array<Technique, 5> kNaked = {Technique::HiddenSingle, Technique::HiddenSingle, Technique::NakedPair,
                                             Technique::NakedTriple, Technique::NakedQuad};
constexpr std::array<Technique, 5> kHidden = {Technique::HiddenSingle, Technique::HiddenSingle, Technique::HiddenPair,
                                              Technique::HiddenTriple, Technique::HiddenQuad};
constexpr std::array<Technique, 5> kFish = {Technique::HiddenSingle, Technique::HiddenSingle, Technique::XWing,
                                            Technique::Swordfish, Technique::Jellyfish};
}  // namespace

bool NakedSubset(const State& s, int k, const Visit& visit) {
    const auto& t = T();
    for (int u = 0; u < 27; ++u) {
        // Only cells with at most k candidates can be part of a set of k cells with k digits,
        // which keeps the number of combinations small.
        std::array<int, 9> cells{};
        int n = 0;
        for (int c : t.unit[u])
            if (s.cand[c] && Count(s.cand[c]) <= k) cells[n++] = c;
        int open = 0;
        for (int c : t.unit[u]) open += s.cand[c] != 0;
        // With k or fewer open cells a subset would take up the whole unit and leave nothing to
        // clear.
        if (open <= k) continue;
        const bool stop = Combos(n, k, [&](const std::array<int, 4>& idx) {
            Mask all = 0;
            for (int i = 0; i < k; ++i) all |= s.cand[cells[idx[i]]];
            // Cells {1,2}, {2,3} and {1,3} have a union of three digits in three cells, so those
            // digits are used up there and the rest of the unit loses them. A larger union proves
            // nothing.
            if (Count(all) != k) return false;
            Deduction ded;
            ded.technique = kNaked[static_cast<std::size_t>(k)];
            ded.digits = all;
            ded.unit = u;
            for (int i = 0; i < k; ++i) ded.AddCell(cells[idx[i]]);
            for (int c : t.unit[u]) {
                bool inSet = false;
                for (int i = 0; i < k; ++i) inSet |= cells[idx[i]] == c;
                if (!inSet) Eliminate(s, ded, c, all);
            }
            // A subset that clears nothing is passed over without calling the visitor, and the
            // combinations go on.
            return ded.nElim && visit(ded);
        });
        if (stop) return true;
    }
    return false;
}

bool HiddenSubset(const State& s, int k, const Visit& visit) {
    for (int u = 0; u < 27; ++u) {
        std::array<unsigned, 9> pos{};
        std::array<int, 9> digits{};
        int n = 0, open = 0;
        for (int d = 1; d <= 9; ++d) {
            // The roles of NakedSubset are turned round: digits are combined, and their masks hold
            // positions in the unit.
            const unsigned p = Positions(s, u, d);
            if (p) ++open;
            if (p && Count(p) <= k) pos[n] = p, digits[n++] = d;
        }
        if (open <= k) continue;
        const bool stop = Combos(n, k, [&](const std::array<int, 4>& idx) {
            unsigned cellsMask = 0;
            Mask keep = 0;
            for (int i = 0; i < k; ++i) cellsMask |= pos[idx[i]], keep |= Bit(digits[idx[i]]);
            // If 4 and 7 stand only at positions 2 and 6, the union is 0b1000100, two cells for
            // two digits. Those cells must hold 4 and 7, so their other candidates go.
            if (Count(cellsMask) != k) return false;
            Deduction ded;
            ded.technique = kHidden[static_cast<std::size_t>(k)];
            ded.digits = keep;
            ded.unit = u;
            for (int i = 0; i < 9; ++i)
                if (cellsMask & (1u << i)) {
                    ded.AddCell(T().unit[u][i]);
                    Eliminate(s, ded, T().unit[u][i], static_cast<Mask>(kAll & ~keep));
                }
            return ded.nElim && visit(ded);
        });
        if (stop) return true;
    }
    return false;
}

// Fish of size k: k base lines whose candidates of d fall in k cover lines.
bool Fish(const State& s, int k, const Visit& visit) {
    for (int d = 1; d <= 9; ++d)
        for (int base = 0; base < 2; ++base) {  // 0: rows as base, 1: columns
            std::array<unsigned, 9> pos{};
            std::array<int, 9> lines{};
            int n = 0;
            for (int l = 0; l < 9; ++l) {
                const unsigned p = Positions(s, base * 9 + l, d);
                // A line with more than k places cannot fit in k cover lines, and one with a
                // single place is a hidden single.
                if (Count(p) >= 2 && Count(p) <= k) pos[n] = p, lines[n++] = l;
            }
            const bool stop = Combos(n, k, [&](const std::array<int, 4>& idx) {
                unsigned cover = 0, baseSet = 0;
                for (int i = 0; i < k; ++i) cover |= pos[idx[i]], baseSet |= 1u << lines[idx[i]];
                // Take k = 2 and rows 1 and 6 with d only in columns 3 and 7. The two rows need
                // one d in each of these columns, so d goes from columns 3 and 7 in the other
                // seven rows.
                if (Count(cover) != k) return false;
                Deduction ded;
                ded.technique = kFish[static_cast<std::size_t>(k)];
                ded.digit = d;
                ded.digits = Bit(d);
                ded.base = baseSet;
                ded.cover = cover;
                ded.baseRows = base == 0;
                for (int l = 0; l < 9; ++l)
                    for (int x = 0; x < 9; ++x) {
                        if (!(cover & (1u << x))) continue;
                        // The same indices serve both directions: l runs along the base kind and x
                        // along the cover kind, so with columns as base the two swap places in the
                        // cell number.
                        const int cell = base == 0 ? l * 9 + x : x * 9 + l;
                        if (baseSet & (1u << l)) {
                            if (s.cand[cell] & Bit(d)) ded.AddCell(cell);
                        }
                    }
                for (int x = 0; x < 9; ++x) {
                    if (!(cover & (1u << x))) continue;
                    for (int l = 0; l < 9; ++l)
                        if (!(baseSet & (1u << l))) Eliminate(s, ded, base == 0 ? l * 9 + x : x * 9 + l, Bit(d));
                }
                return ded.nElim && visit(ded);
            });
            if (stop) return true;
        }
    return false;
}

bool XYWing(const State& s, const Visit& visit) {
    const auto& t = T();
    for (int p = 0; p < 81; ++p) {
        const Mask pm = s.cand[p];
        if (Count(pm) != 2) continue;
        for (int a : t.peers[p]) {
            const Mask am = s.cand[a];
            // Take a pivot {1,2} and a wing {1,3}: they share 1, so z is 3 and the other wing must
            // be exactly {2,3}.
            if (Count(am) != 2 || Count(am & pm) != 1) continue;
            const Mask z = am & static_cast<Mask>(~pm);
            const Mask bm = static_cast<Mask>((pm & ~am) | z);
            for (int b : t.peers[p]) {
                if (b == a || s.cand[b] != bm) continue;
                Deduction ded;
                ded.technique = Technique::XYWing;
                ded.digits = z;
                ded.digit = Lowest(z);
                ded.AddCell(p), ded.AddCell(a), ded.AddCell(b);
                // Either value of the pivot pushes z into one of the wings, so a cell that sees
                // both loses it. The pivot also sees both but does not hold z.
                for (int c : t.peers[a])
                    if (c != b && t.sees[c][b]) Eliminate(s, ded, c, z);
                if (ded.nElim && visit(ded)) return true;
            }
        }
    }
    return false;
}

bool XYZWing(const State& s, const Visit& visit) {
    const auto& t = T();
    for (int p = 0; p < 81; ++p) {
        const Mask pm = s.cand[p];
        if (Count(pm) != 3) continue;
        for (int a : t.peers[p]) {
            const Mask am = s.cand[a];
            // Both wings must be pairs taken from the pivot's three digits. Two different such
            // pairs share exactly one digit: {1,3} and {2,3} from {1,2,3} give z = 3.
            if (Count(am) != 2 || (am & pm) != am) continue;
            for (int b : t.peers[p]) {
                const Mask bm = s.cand[b];
                if (b == a || Count(bm) != 2 || (bm & pm) != bm || bm == am) continue;
                const Mask z = am & bm;
                Deduction ded;
                ded.technique = Technique::XYZWing;
                ded.digits = z;
                ded.digit = Lowest(z);
                ded.AddCell(p), ded.AddCell(a), ded.AddCell(b);
                // Unlike in XYWing the pivot can be z itself, so a cleared cell has to see the
                // pivot as well as both wings.
                for (int c : t.peers[p])
                    if (c != a && c != b && t.sees[c][a] && t.sees[c][b]) Eliminate(s, ded, c, z);
                if (ded.nElim && visit(ded)) return true;
            }
        }
    }
    return false;
}

// Alternating chain on one digit: "start is not d" implies "end is d" along
// strong then weak links, so a cell seeing both ends cannot be d. Walks need
// not be simple: every link is a valid implication on its own.
bool XChain(const State& s, const Visit& visit) {
    const auto& t = T();
    for (int d = 1; d <= 9; ++d) {
        const Mask b = Bit(d);
        // The strong links depend only on the digit, so they are collected once and used for all
        // 81 starts.
        std::array<std::array<int, 20>, 81> strong{};
        std::array<int, 81> nStrong{};
        for (int a = 0; a < 81; ++a) {
            if (!(s.cand[a] & b)) continue;
            for (int p : t.peers[a])
                if ((s.cand[p] & b) && StrongLink(s, a, p, d)) strong[a][nStrong[a]++] = p;
        }
        for (int start = 0; start < 81; ++start) {
            if (!nStrong[start]) continue;
            // State cell*2 + 1: reached as "cell is d"; cell*2: as "cell is not d".
            std::array<std::int16_t, 162> from;
            from.fill(-1);
            std::array<int, 162> queue{};
            int head = 0, tail = 0;
            // The start is entered as "not d" and is its own predecessor, the mark ChainStates
            // stops at. For cell 40 the states are 80 for "not d" and 81 for "is d".
            from[start * 2] = static_cast<std::int16_t>(start * 2);
            queue[tail++] = start * 2;
            while (head < tail) {
                const int st = queue[head++];
                const int c = st / 2;
                // From "not d" only a strong link leads on, to "is d"; from "is d" a peer that
                // holds d becomes "not d". As the search goes level by level, the first way to
                // reach a state is also a shortest one.
                if (!(st & 1)) {
                    for (int i = 0; i < nStrong[c]; ++i) {
                        const int nx = strong[c][i] * 2 + 1;
                        if (from[nx] < 0) from[nx] = static_cast<std::int16_t>(st), queue[tail++] = nx;
                    }
                } else {
                    for (int p : t.peers[c])
                        if ((s.cand[p] & b) && from[p * 2] < 0) from[p * 2] = static_cast<std::int16_t>(st), queue[tail++] = p * 2;
                }
            }
            Deduction ded;
            ded.technique = Technique::XChain;
            ded.digit = d;
            ded.digits = b;
            ded.start = start;
            // The table lives only for this pass of the loop, so a visitor that keeps the
            // deduction must resolve its chains before it returns.
            ded.from = from.data();
            Mask done[81] = {};
            for (int end = 0; end < 81; ++end) {
                // Only ends reached as "is d" count: either the start is d or this end is, so a
                // cell seeing both cannot be.
                if (from[end * 2 + 1] < 0 || end == start) continue;
                for (int c : t.peers[start])
                    if (c != end && t.sees[c][end] && (s.cand[c] & b) && !done[c]) {
                        done[c] = b;
                        ded.AddElimination(c, b, end);
                    }
            }
            if (ded.nElim && visit(ded)) return true;
        }
    }
    return false;
}

// Chain through bivalue cells: "start is not x" forces the other digit of each
// cell in turn; an end cell forced to x means a cell seeing both is not x.
bool XYChain(const State& s, const Visit& visit) {
    const auto& t = T();
    for (int start = 0; start < 81; ++start) {
        if (Count(s.cand[start]) != 2) continue;
        // Both digits of the start are tried as x, because assuming the absence of one or the
        // other leads to different chains.
        for (Mask x = s.cand[start]; x; x &= static_cast<Mask>(x - 1)) {
            const Mask xb = x & static_cast<Mask>(-x);
            // State (cell*9 + digit-1)*2 + truth.
            std::array<std::int16_t, 81 * 9 * 2> from;
            from.fill(-1);
            std::array<int, 81 * 9 * 2> queue{};
            int head = 0, tail = 0;
            // Cell 10 with digit 3 as true is (90 + 2) * 2 + 1 = 185. The highest state, 1457,
            // fits the 16-bit entries of from.
            auto encode = [](int c, Mask m, bool truth) { return (c * 9 + std::countr_zero(m)) * 2 + truth; };
            const int first = encode(start, xb, false);
            from[first] = static_cast<std::int16_t>(first);
            queue[tail++] = first;
            while (head < tail) {
                const int st = queue[head++];
                const bool truth = st & 1;
                const int c = st / 2 / 9;
                const Mask m = static_cast<Mask>(1u << (st / 2 % 9));
                if (!truth) {
                    // The start and the cells added below have two candidates, so one bit is left
                    // here and encode gets the single digit it needs.
                    const Mask other = s.cand[c] & static_cast<Mask>(~m);
                    const int nx = encode(c, other, true);
                    if (from[nx] < 0) from[nx] = static_cast<std::int16_t>(st), queue[tail++] = nx;
                } else {
                    for (int p : t.peers[c]) {
                        // Cells with more than two candidates are left out, since losing one digit
                        // would not force another in them.
                        if (Count(s.cand[p]) != 2 || !(s.cand[p] & m)) continue;
                        const int nx = encode(p, m, false);
                        if (from[nx] < 0) from[nx] = static_cast<std::int16_t>(st), queue[tail++] = nx;
                    }
                }
            }
            Deduction ded;
            ded.technique = Technique::XYChain;
            ded.digit = Lowest(xb);
            ded.digits = xb;
            ded.start = start;
            ded.from = from.data();
            Mask done[81] = {};
            const int xd = std::countr_zero(xb);
            for (int end = 0; end < 81; ++end) {
                // The end has to be forced to the digit the start was assumed not to be; an end
                // forced to another digit proves nothing about x.
                if (end == start || from[(end * 9 + xd) * 2 + 1] < 0) continue;
                for (int c : t.peers[start])
                    if (c != end && t.sees[c][end] && (s.cand[c] & xb) && !done[c]) {
                        done[c] = xb;
                        ded.AddElimination(c, xb, end);
                    }
            }
            if (ded.nElim && visit(ded)) return true;
        }
    }
    return false;
}

namespace {

// A tenth more each time a chain's links pass 4, 6, 8, 12, 16, 24, 32, ...:
// a long chain is harder to find and to follow than a short one.
int LengthBonus(int links) {
    int bonus = 0;
    // The limits grow by 3/2 and 4/3 in turn: 4, 6, 8, 12, 16. Seven links pass 4 and 6 and give
    // 2; exactly four links give 0, as the comparison is strict.
    for (int step = 4, i = 0; links > step; ++i) {
        ++bonus;
        step = i % 2 ? step * 4 / 3 : step * 3 / 2;
    }
    return bonus;
}

}  // namespace

int StepScale(const Deduction& d) {
    int links = 0;
    // A proof carries its own length and goes before the table. A step with neither keeps 0 links
    // and gets no bonus.
    if (d.proof) links = d.proof->Length();
    else if (d.from && d.nElim) {
        // The length is taken from the chain of the first elimination, even if later ones have
        // other ends.
        const int end = d.elim[0].chainEnd;
        const int state = d.technique == Technique::XYChain ? (end * 9 + std::countr_zero(static_cast<unsigned>(d.digits))) * 2 + 1
                                                            : end * 2 + 1;
        // Links lie between states, so there is one fewer: the path "not d", "is d", "not d", "is
        // d" has four states and three links.
        links = static_cast<int>(d.ChainStates(state).size()) - 1;
    }
    return Rater::Scale(d.technique) + LengthBonus(links);
}

// Names a finder and, for subsets and fish, its size. Singles fall to the default and return
// false, because they use a visitor of another type and are called directly.
bool Find(Technique t, const State& s, const Visit& visit) {
    switch (t) {
        case Technique::LockedCandidates: return LockedCandidates(s, visit);
        case Technique::NakedPair: return NakedSubset(s, 2, visit);
        case Technique::HiddenPair: return HiddenSubset(s, 2, visit);
        case Technique::NakedTriple: return NakedSubset(s, 3, visit);
        case Technique::HiddenTriple: return HiddenSubset(s, 3, visit);
        case Technique::NakedQuad: return NakedSubset(s, 4, visit);
        case Technique::HiddenQuad: return HiddenSubset(s, 4, visit);
        case Technique::XWing: return Fish(s, 2, visit);
        case Technique::Swordfish: return Fish(s, 3, visit);
        case Technique::Jellyfish: return Fish(s, 4, visit);
        case Technique::XYWing: return XYWing(s, visit);
        case Technique::XYZWing: return XYZWing(s, visit);
        case Technique::XChain: return XChain(s, visit);
        case Technique::XYChain: return XYChain(s, visit);
        case Technique::Skyscraper: return Skyscraper(s, visit);
        case Technique::TwoStringKite: return TwoStringKite(s, visit);
        case Technique::TurbotFish: return TurbotFish(s, visit);
        case Technique::WWing: return WWing(s, visit);
        case Technique::UniqueRectangle: return UniqueRectangle(s, visit);
        case Technique::FinnedFish: return FinnedFish(s, visit);
        case Technique::SimpleColouring: return SimpleColouring(s, visit);
        case Technique::WXYZWing: return WXYZWing(s, visit);
        case Technique::AlsXz: return AlsXz(s, visit);
        case Technique::GroupedXChain: return GroupedXChain(s, visit);
        case Technique::NiceLoop: return NiceLoop(s, visit);
        case Technique::ForcingChain: return ForcingChain(s, visit);
        case Technique::DynamicForcingChain: return DynamicForcingChain(s, visit);
        default: return false;
    }
}

// The lowest cell wins a tie through the strict comparison, and -1 means that no cell has
// candidates left, so a caller must test for it before using the index.
int FewestCandidates(const State& s) {
    int best = -1;
    for (int c = 0; c < 81; ++c)
        if (s.cand[c] && (best < 0 || Count(s.cand[c]) < Count(s.cand[best]))) best = c;
    return best;
}

}  // namespace techniques
