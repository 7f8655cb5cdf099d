#include "engine/Rater.h"

#include <bit>
#include <cstdint>

#include "engine/Rules.h"

namespace {

using Mask = std::uint16_t;  // bit d-1 = digit d
constexpr Mask kAll = 0x1FF;

inline Mask Bit(int d) { return static_cast<Mask>(1u << (d - 1)); }
inline int Count(unsigned m) { return std::popcount(m); }
inline int Lowest(unsigned m) { return std::countr_zero(m) + 1; }  // as a digit

struct Tables {
    // Units 0-8 rows, 9-17 columns, 18-26 zones; cells of a zone row-major.
    std::array<std::array<int, 9>, 27> unit{};
    std::array<std::array<int, 20>, 81> peers{};
    std::array<std::array<bool, 81>, 81> sees{};

    Tables() {
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j) {
                unit[i][j] = i * 9 + j;
                unit[9 + i][j] = j * 9 + i;
                unit[18 + i][j] = (3 * (i / 3) + j / 3) * 9 + 3 * (i % 3) + j % 3;
            }
        for (int c = 0; c < 81; ++c) {
            const auto& rel = Rules::RelatedCells(c / 9, c % 9);
            for (int k = 0; k < 20; ++k) {
                const int p = rel[k].row * 9 + rel[k].col;
                peers[c][k] = p;
                sees[c][p] = true;
            }
        }
    }
};

const Tables& T() {
    static const Tables t;
    return t;
}

struct State {
    std::array<Mask, 81> cand{};
    std::array<std::uint8_t, 81> value{};
    int empty = 81;
    bool broken = false;

    void Place(int c, int d) {
        const Mask b = Bit(d);
        value[c] = static_cast<std::uint8_t>(d);
        cand[c] = 0;
        --empty;
        for (int p : T().peers[c]) {
            if (value[p] == d) broken = true;
            if (cand[p] & b) {
                cand[p] &= static_cast<Mask>(~b);
                if (cand[p] == 0) broken = true;
            }
        }
    }

    // True when something was removed.
    bool Eliminate(int c, Mask m) {
        if (!(cand[c] & m)) return false;
        cand[c] &= static_cast<Mask>(~m);
        if (cand[c] == 0) broken = true;
        return true;
    }

    // A digit with no place left in some unit.
    bool DeadUnit() const {
        for (const auto& u : T().unit) {
            Mask seen = 0;
            for (int c : u) seen |= value[c] ? Bit(value[c]) : cand[c];
            if (seen != kAll) return true;
        }
        return false;
    }
};

// Positions (bit i = i-th cell of the unit) of digit d in unit u.
inline unsigned Positions(const State& s, int u, int d) {
    unsigned m = 0;
    const Mask b = Bit(d);
    for (int i = 0; i < 9; ++i)
        if (s.cand[T().unit[u][i]] & b) m |= 1u << i;
    return m;
}

// Calls f(indices) for every k-subset of 0..n-1 until f returns true.
template <class F>
bool Combos(int n, int k, F&& f) {
    std::array<int, 4> idx{};
    for (int i = 0; i < k; ++i) idx[i] = i;
    if (k > n) return false;
    for (;;) {
        if (f(idx)) return true;
        int i = k - 1;
        while (i >= 0 && idx[i] == n - k + i) --i;
        if (i < 0) return false;
        ++idx[i];
        for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
    }
}

bool HiddenSingle(State& s) {
    for (const auto& u : T().unit) {
        unsigned once = 0, twice = 0;
        for (int c : u) {
            twice |= once & s.cand[c];
            once |= s.cand[c];
        }
        const unsigned single = once & ~twice;
        if (!single) continue;
        const int d = Lowest(single);
        for (int c : u)
            if (s.cand[c] & Bit(d)) {
                s.Place(c, d);
                return true;
            }
    }
    return false;
}

bool NakedSingle(State& s) {
    for (int c = 0; c < 81; ++c)
        if (s.cand[c] && Count(s.cand[c]) == 1) {
            s.Place(c, Lowest(s.cand[c]));
            return true;
        }
    return false;
}

bool LockedCandidates(State& s) {
    const auto& t = T();
    // Pointing: a zone's candidates of d on one line clear the rest of the line.
    for (int z = 0; z < 9; ++z)
        for (int d = 1; d <= 9; ++d) {
            const unsigned pos = Positions(s, 18 + z, d);
            if (Count(pos) < 2) continue;
            const int r0 = 3 * (z / 3), c0 = 3 * (z % 3);
            unsigned rows = 0, cols = 0;
            for (int i = 0; i < 9; ++i)
                if (pos & (1u << i)) rows |= 1u << (i / 3), cols |= 1u << (i % 3);
            bool hit = false;
            if (Count(rows) == 1) {
                const int r = r0 + std::countr_zero(rows);
                for (int c = 0; c < 9; ++c)
                    if (c / 3 != z % 3) hit |= s.Eliminate(r * 9 + c, Bit(d));
            }
            if (Count(cols) == 1) {
                const int c = c0 + std::countr_zero(cols);
                for (int r = 0; r < 9; ++r)
                    if (r / 3 != z / 3) hit |= s.Eliminate(r * 9 + c, Bit(d));
            }
            if (hit) return true;
        }
    // Claiming: a line's candidates of d in one zone clear the rest of the zone.
    for (int u = 0; u < 18; ++u)
        for (int d = 1; d <= 9; ++d) {
            const unsigned pos = Positions(s, u, d);
            if (Count(pos) < 2) continue;
            unsigned bands = 0;
            for (int i = 0; i < 9; ++i)
                if (pos & (1u << i)) bands |= 1u << (i / 3);
            if (Count(bands) != 1) continue;
            const int cell = t.unit[u][std::countr_zero(pos)];
            const int z = Rules::ZoneOf(cell / 9, cell % 9);
            bool hit = false;
            for (int c : t.unit[18 + z]) {
                const bool onLine = u < 9 ? c / 9 == u : c % 9 == u - 9;
                if (!onLine) hit |= s.Eliminate(c, Bit(d));
            }
            if (hit) return true;
        }
    return false;
}

bool NakedSubset(State& s, int k) {
    for (const auto& u : T().unit) {
        std::array<int, 9> cells{};
        int n = 0;
        for (int c : u)
            if (s.cand[c] && Count(s.cand[c]) <= k) cells[n++] = c;
        int open = 0;
        for (int c : u) open += s.cand[c] != 0;
        if (open <= k) continue;
        const bool hit = Combos(n, k, [&](const std::array<int, 4>& idx) {
            Mask all = 0;
            for (int i = 0; i < k; ++i) all |= s.cand[cells[idx[i]]];
            if (Count(all) != k) return false;
            bool any = false;
            for (int c : u) {
                bool inSet = false;
                for (int i = 0; i < k; ++i) inSet |= cells[idx[i]] == c;
                if (!inSet) any |= s.Eliminate(c, all);
            }
            return any;
        });
        if (hit) return true;
    }
    return false;
}

bool HiddenSubset(State& s, int k) {
    for (int u = 0; u < 27; ++u) {
        std::array<unsigned, 9> pos{};
        std::array<int, 9> digits{};
        int n = 0, open = 0;
        for (int d = 1; d <= 9; ++d) {
            const unsigned p = Positions(s, u, d);
            if (p) ++open;
            if (p && Count(p) <= k) pos[n] = p, digits[n++] = d;
        }
        if (open <= k) continue;
        const bool hit = Combos(n, k, [&](const std::array<int, 4>& idx) {
            unsigned cellsMask = 0;
            Mask keep = 0;
            for (int i = 0; i < k; ++i) cellsMask |= pos[idx[i]], keep |= Bit(digits[idx[i]]);
            if (Count(cellsMask) != k) return false;
            bool any = false;
            for (int i = 0; i < 9; ++i)
                if (cellsMask & (1u << i)) any |= s.Eliminate(T().unit[u][i], static_cast<Mask>(kAll & ~keep));
            return any;
        });
        if (hit) return true;
    }
    return false;
}

// Fish of size k: k base lines whose candidates of d fall in k cover lines.
bool Fish(State& s, int k) {
    for (int d = 1; d <= 9; ++d)
        for (int base = 0; base < 2; ++base) {  // 0: rows as base, 1: columns
            std::array<unsigned, 9> pos{};
            std::array<int, 9> lines{};
            int n = 0;
            for (int l = 0; l < 9; ++l) {
                const unsigned p = Positions(s, base * 9 + l, d);
                if (Count(p) >= 2 && Count(p) <= k) pos[n] = p, lines[n++] = l;
            }
            const bool hit = Combos(n, k, [&](const std::array<int, 4>& idx) {
                unsigned cover = 0, baseSet = 0;
                for (int i = 0; i < k; ++i) cover |= pos[idx[i]], baseSet |= 1u << lines[idx[i]];
                if (Count(cover) != k) return false;
                bool any = false;
                for (int x = 0; x < 9; ++x) {
                    if (!(cover & (1u << x))) continue;
                    for (int l = 0; l < 9; ++l)
                        if (!(baseSet & (1u << l))) {
                            const int cell = base == 0 ? l * 9 + x : x * 9 + l;
                            any |= s.Eliminate(cell, Bit(d));
                        }
                }
                return any;
            });
            if (hit) return true;
        }
    return false;
}

bool XYWing(State& s) {
    const auto& t = T();
    for (int p = 0; p < 81; ++p) {
        const Mask pm = s.cand[p];
        if (Count(pm) != 2) continue;
        for (int a : t.peers[p]) {
            const Mask am = s.cand[a];
            if (Count(am) != 2 || Count(am & pm) != 1) continue;
            const Mask z = am & static_cast<Mask>(~pm);
            const Mask bm = static_cast<Mask>((pm & ~am) | z);
            for (int b : t.peers[p]) {
                if (b == a || s.cand[b] != bm) continue;
                bool any = false;
                for (int c : t.peers[a])
                    if (c != b && t.sees[c][b]) any |= s.Eliminate(c, z);
                if (any) return true;
            }
        }
    }
    return false;
}

bool XYZWing(State& s) {
    const auto& t = T();
    for (int p = 0; p < 81; ++p) {
        const Mask pm = s.cand[p];
        if (Count(pm) != 3) continue;
        for (int a : t.peers[p]) {
            const Mask am = s.cand[a];
            if (Count(am) != 2 || (am & pm) != am) continue;
            for (int b : t.peers[p]) {
                const Mask bm = s.cand[b];
                if (b == a || Count(bm) != 2 || (bm & pm) != bm || bm == am) continue;
                const Mask z = am & bm;
                bool any = false;
                for (int c : t.peers[p])
                    if (c != a && c != b && t.sees[c][a] && t.sees[c][b]) any |= s.Eliminate(c, z);
                if (any) return true;
            }
        }
    }
    return false;
}

// Whether a and b are the only two places of d in a unit they share.
bool StrongLink(const State& s, int a, int b, int d) {
    const int ra = a / 9, ca = a % 9, rb = b / 9, cb = b % 9;
    auto only = [&](int u) { return Count(Positions(s, u, d)) == 2; };
    if (ra == rb && only(ra)) return true;
    if (ca == cb && only(9 + ca)) return true;
    const int za = Rules::ZoneOf(ra, ca);
    return za == Rules::ZoneOf(rb, cb) && only(18 + za);
}

// Alternating chain on one digit: "start is not d" implies "end is d" along
// strong then weak links, so a cell seeing both ends cannot be d. Walks need
// not be simple: every link is a valid implication on its own.
bool XChain(State& s) {
    const auto& t = T();
    for (int d = 1; d <= 9; ++d) {
        const Mask b = Bit(d);
        std::array<std::array<int, 20>, 81> strong{};
        std::array<int, 81> nStrong{};
        for (int a = 0; a < 81; ++a) {
            if (!(s.cand[a] & b)) continue;
            for (int p : t.peers[a])
                if ((s.cand[p] & b) && StrongLink(s, a, p, d)) strong[a][nStrong[a]++] = p;
        }
        for (int start = 0; start < 81; ++start) {
            if (!nStrong[start]) continue;
            // isTrue[c]: reached as "c is d"; isFalse[c]: reached as "c is not d".
            std::array<bool, 81> isTrue{}, isFalse{};
            std::array<int, 162> queue{};
            int head = 0, tail = 0;
            isFalse[start] = true;
            queue[tail++] = start;  // entries >= 81 mean "true" states
            while (head < tail) {
                const int st = queue[head++];
                if (st < 81) {
                    for (int i = 0; i < nStrong[st]; ++i) {
                        const int nx = strong[st][i];
                        if (!isTrue[nx]) isTrue[nx] = true, queue[tail++] = nx + 81;
                    }
                } else {
                    const int c = st - 81;
                    for (int p : t.peers[c])
                        if ((s.cand[p] & b) && !isFalse[p]) isFalse[p] = true, queue[tail++] = p;
                }
            }
            bool any = false;
            for (int end = 0; end < 81; ++end) {
                if (!isTrue[end] || end == start) continue;
                for (int c : t.peers[start])
                    if (c != end && t.sees[c][end]) any |= s.Eliminate(c, b);
            }
            if (any) return true;
        }
    }
    return false;
}

// Chain through bivalue cells: "start is not x" forces the other digit of each
// cell in turn; an end cell forced to x means a cell seeing both is not x.
bool XYChain(State& s) {
    const auto& t = T();
    for (int start = 0; start < 81; ++start) {
        if (Count(s.cand[start]) != 2) continue;
        for (Mask x = s.cand[start]; x; x &= static_cast<Mask>(x - 1)) {
            const Mask xb = x & static_cast<Mask>(-x);
            // isTrue[c] bit d: (c, d) reached as true.
            std::array<Mask, 81> isTrue{}, isFalse{};
            std::array<int, 81 * 9 * 2> queue{};
            int head = 0, tail = 0;
            auto encode = [](int c, Mask m, bool truth) { return (c * 9 + std::countr_zero(m)) * 2 + truth; };
            isFalse[start] = xb;
            queue[tail++] = encode(start, xb, false);
            while (head < tail) {
                const int st = queue[head++];
                const bool truth = st & 1;
                const int c = st / 2 / 9;
                const Mask m = static_cast<Mask>(1u << (st / 2 % 9));
                if (!truth) {
                    const Mask other = s.cand[c] & static_cast<Mask>(~m);
                    if (!(isTrue[c] & other)) isTrue[c] |= other, queue[tail++] = encode(c, other, true);
                } else {
                    for (int p : t.peers[c])
                        if (Count(s.cand[p]) == 2 && (s.cand[p] & m) && !(isFalse[p] & m))
                            isFalse[p] |= m, queue[tail++] = encode(p, m, false);
                }
            }
            bool any = false;
            for (int end = 0; end < 81; ++end) {
                if (end == start || !(isTrue[end] & xb)) continue;
                for (int c : t.peers[start])
                    if (c != end && t.sees[c][end]) any |= s.Eliminate(c, xb);
            }
            if (any) return true;
        }
    }
    return false;
}

struct Solver {
    Rating& out;
    // Inside a trial only singles and locked candidates follow the assumption:
    // that is how a person checks a guess, and it keeps a search of a sparse
    // puzzle a plain propagating backtrack instead of the whole ladder at every node.
    bool inTrial = false;

    void Record(Technique t) {
        ++out.uses[static_cast<int>(t)];
        out.score += Rater::Weight(t);
        if (t > out.hardest) out.hardest = t;
    }

    // One step of the easiest technique that makes progress; false when stuck.
    bool Step(State& s) {
        if (HiddenSingle(s)) return Record(Technique::HiddenSingle), true;
        if (NakedSingle(s)) return Record(Technique::NakedSingle), true;
        if (LockedCandidates(s)) return Record(Technique::LockedCandidates), true;
        if (inTrial) return TrialStep(s);
        if (NakedSubset(s, 2)) return Record(Technique::NakedPair), true;
        if (HiddenSubset(s, 2)) return Record(Technique::HiddenPair), true;
        if (NakedSubset(s, 3)) return Record(Technique::NakedTriple), true;
        if (HiddenSubset(s, 3)) return Record(Technique::HiddenTriple), true;
        if (NakedSubset(s, 4)) return Record(Technique::NakedQuad), true;
        if (HiddenSubset(s, 4)) return Record(Technique::HiddenQuad), true;
        if (Fish(s, 2)) return Record(Technique::XWing), true;
        if (Fish(s, 3)) return Record(Technique::Swordfish), true;
        if (Fish(s, 4)) return Record(Technique::Jellyfish), true;
        if (XYWing(s)) return Record(Technique::XYWing), true;
        if (XYZWing(s)) return Record(Technique::XYZWing), true;
        if (XChain(s)) return Record(Technique::XChain), true;
        if (XYChain(s)) return Record(Technique::XYChain), true;
        if (TrialStep(s)) return Record(Technique::Trial), true;
        return false;
    }

    // Runs steps until solved or broken. True when solved.
    bool Run(State& s) {
        while (!s.broken && s.empty > 0) {
            if (s.DeadUnit()) return false;
            if (!Step(s)) return false;
        }
        return !s.broken;
    }

    // Assumes the lowest candidate of a cell with the fewest candidates and
    // solves on. A contradiction removes the candidate; a solution places it,
    // and within a trial takes the whole solved branch, so that nested trials
    // stay one backtracking search instead of solving each branch again.
    bool TrialStep(State& s) {
        int best = -1;
        for (int c = 0; c < 81; ++c)
            if (s.cand[c] && (best < 0 || Count(s.cand[c]) < Count(s.cand[best]))) best = c;
        if (best < 0) return false;
        const int d = Lowest(s.cand[best]);
        State branch = s;
        branch.Place(best, d);
        Rating scratch;
        Solver inner{scratch, true};
        if (!inner.Run(branch)) s.Eliminate(best, Bit(d));
        else if (inTrial) s = branch;
        else s.Place(best, d);
        return true;
    }
};

}  // namespace

Rating Rater::Rate(const Grid& puzzle) {
    Rating out;
    State s;
    s.cand.fill(kAll);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const int d = puzzle[r][c];
            if (d < 1 || d > 9) continue;
            if (!(s.cand[r * 9 + c] & Bit(d))) s.broken = true;
            else s.Place(r * 9 + c, d);
        }
    Solver solver{out};
    out.solved = !s.broken && solver.Run(s);
    for (int c = 0; c < 81; ++c) out.solution[c / 9][c % 9] = s.value[c];
    return out;
}

std::string_view Rater::Name(Technique t) {
    switch (t) {
        case Technique::HiddenSingle: return "Hidden single";
        case Technique::NakedSingle: return "Naked single";
        case Technique::LockedCandidates: return "Locked candidates";
        case Technique::NakedPair: return "Naked pair";
        case Technique::HiddenPair: return "Hidden pair";
        case Technique::NakedTriple: return "Naked triple";
        case Technique::HiddenTriple: return "Hidden triple";
        case Technique::NakedQuad: return "Naked quad";
        case Technique::HiddenQuad: return "Hidden quad";
        case Technique::XWing: return "X-wing";
        case Technique::Swordfish: return "Swordfish";
        case Technique::Jellyfish: return "Jellyfish";
        case Technique::XYWing: return "XY-wing";
        case Technique::XYZWing: return "XYZ-wing";
        case Technique::XChain: return "X-chain";
        case Technique::XYChain: return "XY-chain";
        case Technique::Trial: return "Trial";
    }
    return "Unknown";
}

int Rater::Weight(Technique t) {
    // Rising with the ladder, so that a harder step never scores below an easier one.
    static constexpr std::array<int, kTechniqueCount> kWeights = {
        1, 2, 8, 12, 15, 20, 24, 28, 32, 36, 42, 48, 55, 62, 70, 80, 120};
    return kWeights[static_cast<std::size_t>(t)];
}
