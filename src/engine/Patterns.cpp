// Single-digit patterns, wings, uniqueness and almost locked sets.
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/Techniques.h"

namespace techniques {

namespace {

bool InPattern(const Deduction& d, int c) {
    for (int i = 0; i < d.nCells; ++i)
        if (d.cells[static_cast<std::size_t>(i)] == c) return true;
    return false;
}

void Remove(const State& s, Deduction& out, int c, Mask m) {
    if ((s.cand[c] & m) && out.nElim < static_cast<int>(out.elim.size()))
        out.AddElimination(c, static_cast<Mask>(s.cand[c] & m));
}

// m removed from every cell outside the pattern that sees both a and b.
void RemoveSeeingBoth(const State& s, Deduction& out, int a, int b, Mask m) {
    const auto& t = T();
    for (int c : t.peers[a])
        if (c != b && t.sees[c][b] && !InPattern(out, c)) Remove(s, out, c, m);
}

// A conjugate pair: the only two places of a digit in a unit.
struct Link {
    int a = -1, b = -1, unit = -1;
};

struct Links {
    std::array<Link, 27> link{};
    int n = 0;
};

// The conjugate pairs of d, in the order of the units.
Links StrongLinks(const State& s, int d) {
    Links out;
    for (int u = 0; u < 27; ++u) {
        const unsigned pos = Positions(s, u, d);
        if (Count(pos) != 2) continue;
        out.link[static_cast<std::size_t>(out.n++)] = {T().unit[u][std::countr_zero(pos)],
                                                       T().unit[u][31 - std::countl_zero(pos)], u};
    }
    return out;
}

bool IsLine(int u) { return u < kZoneUnit; }
bool IsRowUnit(int u) { return u < 9; }

// Line l, position x: a cell of a row (rows) or of a column.
int LineCell(bool rows, int l, int x) { return rows ? l * 9 + x : x * 9 + l; }

Deduction Pattern(Technique t, int digit) {
    Deduction ded;
    ded.technique = t;
    ded.digit = digit;
    ded.digits = Bit(digit);
    return ded;
}

// The cells of a unit as a set of bits (bit i = cell i), in two words.
struct CellSet {
    std::uint64_t lo = 0, hi = 0;
    void Add(int c) { (c < 64 ? lo : hi) |= std::uint64_t{1} << (c & 63); }
    bool Has(int c) const { return ((c < 64 ? lo : hi) >> (c & 63)) & 1; }
    bool Empty() const { return !lo && !hi; }
    CellSet operator&(const CellSet& o) const { return {lo & o.lo, hi & o.hi}; }
    CellSet operator|(const CellSet& o) const { return {lo | o.lo, hi | o.hi}; }
    CellSet Minus(const CellSet& o) const { return {lo & ~o.lo, hi & ~o.hi}; }
    bool Within(const CellSet& o) const { return Minus(o).Empty(); }
    static CellSet All() { return {~std::uint64_t{0}, (std::uint64_t{1} << 17) - 1}; }
};

const std::array<CellSet, 81>& PeerSets() {
    static const std::array<CellSet, 81> peers = [] {
        std::array<CellSet, 81> out{};
        for (int c = 0; c < 81; ++c)
            for (int p : T().peers[c]) out[static_cast<std::size_t>(c)].Add(p);
        return out;
    }();
    return peers;
}

}  // namespace

// Two lines of one digit with two places each, one end of each in a common
// crossing line: one of the other two ends holds the digit.
bool Skyscraper(const State& s, const Visit& visit) {
    for (int d = 1; d <= 9; ++d)
        for (const bool rows : {true, false}) {
            const int first = rows ? 0 : 9;
            for (int l1 = 0; l1 < 9; ++l1) {
                const unsigned p1 = Positions(s, first + l1, d);
                if (Count(p1) != 2) continue;
                for (int l2 = l1 + 1; l2 < 9; ++l2) {
                    const unsigned p2 = Positions(s, first + l2, d);
                    const unsigned shared = p1 & p2;
                    if (Count(p2) != 2 || Count(shared) != 1) continue;
                    const int base = std::countr_zero(shared);
                    const int top1 = LineCell(rows, l1, std::countr_zero(p1 & ~shared));
                    const int top2 = LineCell(rows, l2, std::countr_zero(p2 & ~shared));
                    Deduction ded = Pattern(Technique::Skyscraper, d);
                    ded.unit = first + l1;
                    ded.other = first + l2;
                    ded.AddCell(top1), ded.AddCell(LineCell(rows, l1, base)), ded.AddCell(LineCell(rows, l2, base)),
                        ded.AddCell(top2);
                    RemoveSeeingBoth(s, ded, top1, top2, Bit(d));
                    if (ded.nElim && visit(ded)) return true;
                }
            }
        }
    return false;
}

// A row's and a column's pairs of one digit with an end of each in one box:
// one of the two far ends holds the digit.
bool TwoStringKite(const State& s, const Visit& visit) {
    for (int d = 1; d <= 9; ++d)
        for (int r = 0; r < 9; ++r) {
            const unsigned rp = Positions(s, r, d);
            if (Count(rp) != 2) continue;
            const std::array<int, 2> rowEnds = {r * 9 + std::countr_zero(rp), r * 9 + 31 - std::countl_zero(rp)};
            for (int c = 0; c < 9; ++c) {
                const unsigned cp = Positions(s, 9 + c, d);
                if (Count(cp) != 2) continue;
                const std::array<int, 2> colEnds = {std::countr_zero(cp) * 9 + c, (31 - std::countl_zero(cp)) * 9 + c};
                if (rowEnds[0] % 9 == c || rowEnds[1] % 9 == c) continue;  // the pairs share a cell
                for (int i = 0; i < 2; ++i)
                    for (int j = 0; j < 2; ++j) {
                        if (ZoneUnit(rowEnds[i]) != ZoneUnit(colEnds[j])) continue;
                        const int farRow = rowEnds[1 - i], farCol = colEnds[1 - j];
                        Deduction ded = Pattern(Technique::TwoStringKite, d);
                        ded.unit = r;
                        ded.other = 9 + c;
                        ded.AddCell(farRow), ded.AddCell(rowEnds[i]), ded.AddCell(colEnds[j]), ded.AddCell(farCol);
                        RemoveSeeingBoth(s, ded, farRow, farCol, Bit(d));
                        if (ded.nElim && visit(ded)) return true;
                    }
            }
        }
    return false;
}

// Two conjugate pairs of one digit joined by cells that see each other, one
// pair at least in a box (two lines make a skyscraper or a kite), or two
// parallel lines joined in a box.
bool TurbotFish(const State& s, const Visit& visit) {
    const auto& t = T();
    for (int d = 1; d <= 9; ++d) {
        const Links links = StrongLinks(s, d);
        for (int i = 0; i < links.n; ++i)
            for (int j = i + 1; j < links.n; ++j) {
                const Link& x = links.link[static_cast<std::size_t>(i)];
                const Link& y = links.link[static_cast<std::size_t>(j)];
                if (IsLine(x.unit) && IsLine(y.unit) && IsRowUnit(x.unit) != IsRowUnit(y.unit)) continue;  // a kite
                for (int ox = 0; ox < 2; ++ox)
                    for (int oy = 0; oy < 2; ++oy) {
                        const int a = ox ? x.b : x.a, b = ox ? x.a : x.b;
                        const int c = oy ? y.b : y.a, e = oy ? y.a : y.b;
                        if (a == c || a == e || b == c || b == e || !t.sees[b][c]) continue;
                        // Parallel lines joined along a crossing line: a skyscraper.
                        if (IsLine(x.unit) && IsLine(y.unit) && (RowUnit(b) == RowUnit(c) || ColUnit(b) == ColUnit(c)))
                            continue;
                        Deduction ded = Pattern(Technique::TurbotFish, d);
                        ded.unit = x.unit;
                        ded.other = y.unit;
                        ded.AddCell(a), ded.AddCell(b), ded.AddCell(c), ded.AddCell(e);
                        RemoveSeeingBoth(s, ded, a, e, Bit(d));
                        if (ded.nElim && visit(ded)) return true;
                    }
            }
    }
    return false;
}

// Two cells holding the same two digits x and y, joined by a conjugate pair
// of x whose ends see one each: one of the two cells holds y.
bool WWing(const State& s, const Visit& visit) {
    const auto& t = T();
    std::array<Links, 10> links;
    for (int d = 1; d <= 9; ++d) links[static_cast<std::size_t>(d)] = StrongLinks(s, d);
    for (int a = 0; a < 81; ++a) {
        const Mask m = s.cand[a];
        if (Count(m) != 2) continue;
        for (int b = a + 1; b < 81; ++b) {
            if (s.cand[b] != m || t.sees[a][b]) continue;
            for (Mask xs = m; xs; xs &= static_cast<Mask>(xs - 1)) {
                const int x = Lowest(xs), y = Lowest(m & ~Bit(x));
                const Links& lx = links[static_cast<std::size_t>(x)];
                for (int i = 0; i < lx.n; ++i) {
                    const Link& l = lx.link[static_cast<std::size_t>(i)];
                    for (int o = 0; o < 2; ++o) {
                        const int p = o ? l.b : l.a, q = o ? l.a : l.b;
                        if (p == a || p == b || q == a || q == b || !t.sees[p][a] || !t.sees[q][b]) continue;
                        Deduction ded = Pattern(Technique::WWing, y);
                        ded.unit = l.unit;
                        ded.AddCell(a), ded.AddCell(p), ded.AddCell(q), ded.AddCell(b);
                        RemoveSeeingBoth(s, ded, a, b, Bit(y));
                        if (ded.nElim && visit(ded)) return true;
                    }
                }
            }
        }
    }
    return false;
}

// Four cells at the corners of a rectangle over two boxes, all holding the
// digits a and b: were they to hold only those, a and b could swap and the
// puzzle would have two solutions. Type 1: three corners hold only a and b,
// so the fourth is neither. Type 2: the other two hold one more digit, the
// same, so one of them is that digit. Type 4: the other two are the only
// places of a in a unit, so neither can be b.
bool UniqueRectangle(const State& s, const Visit& visit) {
    for (int r1 = 0; r1 < 9; ++r1)
        for (int r2 = r1 + 1; r2 < 9; ++r2)
            for (int c1 = 0; c1 < 9; ++c1)
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    if ((r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3)) continue;  // not two boxes
                    const std::array<int, 4> k = {r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2};
                    Mask common = kAll;
                    for (int c : k) common &= s.cand[c];
                    if (Count(common) < 2) continue;
                    for (Mask am = common; am; am &= static_cast<Mask>(am - 1)) {
                        const int a = Lowest(am);
                        for (Mask bm = am & static_cast<Mask>(am - 1); bm; bm &= static_cast<Mask>(bm - 1)) {
                            const int b = Lowest(bm);
                            const Mask ab = Bit(a) | Bit(b);
                            std::array<int, 4> roof{};
                            int nRoof = 0;
                            for (int c : k)
                                if (s.cand[c] & ~ab) roof[static_cast<std::size_t>(nRoof++)] = c;
                            Deduction ded = Pattern(Technique::UniqueRectangle, a);
                            ded.digits = ab;
                            for (int c : k) ded.AddCell(c);
                            if (nRoof == 1) {
                                ded.kind = 1;
                                Remove(s, ded, roof[0], ab);
                                if (visit(ded)) return true;
                                continue;
                            }
                            if (nRoof != 2) continue;
                            const int g = roof[0], h = roof[1];
                            if (RowUnit(g) != RowUnit(h) && ColUnit(g) != ColUnit(h)) continue;  // diagonal
                            const Mask extra = s.cand[g] & static_cast<Mask>(~ab);
                            if (Count(extra) == 1 && (s.cand[h] & static_cast<Mask>(~ab)) == extra) {
                                Deduction two = ded;
                                two.kind = 2;
                                two.digit = Lowest(extra);
                                RemoveSeeingBoth(s, two, g, h, extra);
                                if (two.nElim && visit(two)) return true;
                            }
                            for (int u : {RowUnit(g) == RowUnit(h) ? RowUnit(g) : ColUnit(g), ZoneUnit(g)}) {
                                if (u == ZoneUnit(g) && ZoneUnit(h) != u) continue;
                                for (const int locked : {a, b}) {
                                    const int gone = locked == a ? b : a;
                                    if (Count(Positions(s, u, locked)) != 2) continue;  // g and h hold it: only they
                                    Deduction four = ded;
                                    four.kind = 4;
                                    four.digit = gone;
                                    four.unit = u;
                                    Remove(s, four, g, Bit(gone));
                                    Remove(s, four, h, Bit(gone));
                                    if (visit(four)) return true;
                                }
                            }
                        }
                    }
                }
    return false;
}

// A fish whose base lines have some more places, fins, all in one box: if no
// fin holds the digit the fish does, so the cover lines' cells in the fin's
// box outside the base lines cannot hold it. Sashimi when a base line has
// only one place in the cover lines. Smaller fish first.
bool FinnedFish(const State& s, const Visit& visit) {
    std::array<std::array<unsigned, 18>, 10> places{};  // digit, line: the line's places of the digit
    for (int d = 1; d <= 9; ++d)
        for (int u = 0; u < 18; ++u) places[static_cast<std::size_t>(d)][static_cast<std::size_t>(u)] = Positions(s, u, d);
    for (int k = 2; k <= 4; ++k)
        for (int d = 1; d <= 9; ++d)
            for (const bool rows : {true, false}) {
                std::array<unsigned, 9> pos{};
                std::array<int, 9> lines{};
                int n = 0;
                for (int l = 0; l < 9; ++l) {
                    const unsigned p = places[static_cast<std::size_t>(d)][static_cast<std::size_t>((rows ? 0 : 9) + l)];
                    if (Count(p) >= 2) pos[static_cast<std::size_t>(n)] = p, lines[static_cast<std::size_t>(n++)] = l;
                }
                if (n < k) continue;
                // Base lines in order, a choice dropped as soon as its places
                // leave no cover line for a fin's stack.
                std::array<int, 4> idx{};
                auto tooWide = [&](unsigned all) {
                    for (int stack = 0; stack < 3; ++stack)
                        if (Count(all & ~(7u << (3 * stack))) < k) return false;
                    return true;
                };
                auto choose = [&](auto&& self, int depth, int from, unsigned all) -> bool {
                    if (depth < k) {
                        for (int i = from; i <= n - (k - depth); ++i) {
                            const unsigned next = all | pos[static_cast<std::size_t>(i)];
                            if (tooWide(next)) continue;
                            idx[static_cast<std::size_t>(depth)] = i;
                            if (self(self, depth + 1, i + 1, next)) return true;
                        }
                        return false;
                    }
                    unsigned base = 0;
                    for (int i = 0; i < k; ++i) base |= 1u << lines[static_cast<std::size_t>(idx[static_cast<std::size_t>(i)])];
                    for (int stack = 0; stack < 3; ++stack) {
                        const unsigned inStack = all & (7u << (3 * stack)), required = all & ~inStack;
                        const int extras = k - Count(required);
                        if (extras <= 0) continue;
                        for (unsigned e = inStack; e; e = (e - 1) & inStack) {
                            if (Count(e) != extras) continue;
                            const unsigned cover = required | e;
                            unsigned finLines = 0;
                            bool everyLineCovered = true;
                            for (int i = 0; i < k; ++i) {
                                const unsigned p = pos[static_cast<std::size_t>(idx[static_cast<std::size_t>(i)])];
                                if (p & ~cover) finLines |= 1u << lines[static_cast<std::size_t>(idx[static_cast<std::size_t>(i)])];
                                everyLineCovered &= (p & cover) != 0;
                            }
                            if (!finLines || !everyLineCovered) continue;
                            const int band = std::countr_zero(finLines) / 3;
                            if (finLines & ~(7u << (3 * band))) continue;  // fins in more than one box
                            Deduction ded = Pattern(Technique::FinnedFish, d);
                            ded.kind = k;
                            ded.base = base;
                            ded.cover = cover;
                            ded.baseRows = rows;
                            ded.other = kZoneUnit + (rows ? 3 * band + stack : 3 * stack + band);
                            bool fits = true;
                            for (int l = 0; l < 9 && fits; ++l)
                                for (int x = 0; x < 9; ++x)
                                    if ((base & (1u << l)) && (s.cand[LineCell(rows, l, x)] & Bit(d))) {
                                        if (ded.nCells == static_cast<int>(ded.cells.size())) fits = false;
                                        else ded.AddCell(LineCell(rows, l, x));
                                    }
                            if (!fits) continue;
                            for (int x = 3 * stack; x < 3 * stack + 3; ++x)
                                if (cover & (1u << x))
                                    for (int l = 3 * band; l < 3 * band + 3; ++l)
                                        if (!(base & (1u << l))) Remove(s, ded, LineCell(rows, l, x), Bit(d));
                            if (ded.nElim && visit(ded)) return true;
                        }
                    }
                    return false;
                };
                if (choose(choose, 0, 0, 0)) return true;
            }
    return false;
}

// One digit's conjugate pairs joined into a chain, its cells coloured in turn
// with two colours: one colour holds the digit. A trap: a cell that sees both
// colours cannot hold it. A wrap: two cells of one colour see each other, so
// that colour is wrong. Each step shows one chain of pairs, shortest first.
bool SimpleColouring(const State& s, const Visit& visit) {
    const auto& t = T();
    for (int d = 1; d <= 9; ++d) {
        const Links links = StrongLinks(s, d);
        std::array<std::array<int, 3>, 81> adj{};
        std::array<int, 81> nAdj{};
        for (int i = 0; i < links.n; ++i) {
            const Link& l = links.link[static_cast<std::size_t>(i)];
            auto add = [&](int from, int to) {
                auto& list = adj[static_cast<std::size_t>(from)];
                int& n = nAdj[static_cast<std::size_t>(from)];
                if (std::find(list.begin(), list.begin() + n, to) == list.begin() + n && n < 3) list[static_cast<std::size_t>(n++)] = to;
            };
            add(l.a, l.b), add(l.b, l.a);
        }
        // Shortest path of pairs from `from`, to every cell of its chain.
        auto paths = [&](int from, std::array<int, 81>& parent) {
            parent.fill(-1);
            std::array<int, 81> queue{};
            int head = 0, tail = 0;
            parent[static_cast<std::size_t>(from)] = from;
            queue[static_cast<std::size_t>(tail++)] = from;
            while (head < tail) {
                const int c = queue[static_cast<std::size_t>(head++)];
                for (int i = 0; i < nAdj[static_cast<std::size_t>(c)]; ++i) {
                    const int nx = adj[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)];
                    if (parent[static_cast<std::size_t>(nx)] < 0) parent[static_cast<std::size_t>(nx)] = c, queue[static_cast<std::size_t>(tail++)] = nx;
                }
            }
        };
        // The path from `from` to `to`, into ded; false when longer than a pattern holds.
        auto trace = [&](const std::array<int, 81>& parent, int from, int to, Deduction& ded) {
            std::array<int, 81> rev{};
            int n = 0;
            for (int c = to; c != from; c = parent[static_cast<std::size_t>(c)]) rev[static_cast<std::size_t>(n++)] = c;
            rev[static_cast<std::size_t>(n++)] = from;
            if (n > static_cast<int>(ded.cells.size())) return false;
            for (int i = n - 1; i >= 0; --i) ded.AddCell(rev[static_cast<std::size_t>(i)]);
            return true;
        };
        std::array<int, 81> colour;
        colour.fill(-1);
        for (int root = 0; root < 81; ++root) {
            if (!nAdj[static_cast<std::size_t>(root)] || colour[static_cast<std::size_t>(root)] >= 0) continue;
            std::array<int, 81> chain{};
            int n = 0;
            bool twoColours = true;
            colour[static_cast<std::size_t>(root)] = 0;
            chain[static_cast<std::size_t>(n++)] = root;
            for (int head = 0; head < n; ++head) {
                const int c = chain[static_cast<std::size_t>(head)];
                for (int i = 0; i < nAdj[static_cast<std::size_t>(c)]; ++i) {
                    const int nx = adj[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)];
                    if (colour[static_cast<std::size_t>(nx)] < 0) {
                        colour[static_cast<std::size_t>(nx)] = 1 - colour[static_cast<std::size_t>(c)];
                        chain[static_cast<std::size_t>(n++)] = nx;
                    } else if (colour[static_cast<std::size_t>(nx)] == colour[static_cast<std::size_t>(c)]) {
                        twoColours = false;  // a broken position
                    }
                }
            }
            if (!twoColours || n < 3) continue;
            std::sort(chain.begin(), chain.begin() + n);
            std::array<int, 81> parent{};
            for (int i = 0; i < n; ++i) {
                const int p = chain[static_cast<std::size_t>(i)];
                bool traced = false;
                for (int j = i + 1; j < n; ++j) {
                    const int q = chain[static_cast<std::size_t>(j)];
                    const bool same = colour[static_cast<std::size_t>(p)] == colour[static_cast<std::size_t>(q)];
                    if (same && !t.sees[p][q]) continue;
                    if (!same) {
                        // A trap needs a cell outside the chain seeing both.
                        bool any = false;
                        for (int c : t.peers[p]) any |= c != q && t.sees[c][q] && (s.cand[c] & Bit(d));
                        if (!any) continue;
                    }
                    if (!traced) paths(p, parent), traced = true;
                    Deduction ded = Pattern(Technique::SimpleColouring, d);
                    ded.kind = same ? 2 : 1;
                    if (!trace(parent, p, q, ded)) continue;
                    if (same) {
                        for (int c = 0; c < ded.nCells; ++c) {
                            const int cell = ded.cells[static_cast<std::size_t>(c)];
                            if (colour[static_cast<std::size_t>(cell)] == colour[static_cast<std::size_t>(p)]) Remove(s, ded, cell, Bit(d));
                        }
                    } else {
                        RemoveSeeingBoth(s, ded, p, q, Bit(d));
                    }
                    if (ded.nElim && visit(ded)) return true;
                }
            }
        }
    }
    return false;
}

// A pivot and three cells it sees, four cells holding four digits between
// them, each digit but one, z, in cells that all see one another: the four
// cannot all avoid z, so a cell that sees every z among them is not z.
bool WXYZWing(const State& s, const Visit& visit) {
    const auto& t = T();
    for (int p = 0; p < 81; ++p) {
        const Mask pm = s.cand[p];
        if (Count(pm) < 2 || Count(pm) > 4) continue;
        std::array<int, 20> wings{};
        int n = 0;
        for (int w : t.peers[p])
            if (Count(s.cand[w]) >= 2 && Count(s.cand[w] | pm) <= 4) wings[static_cast<std::size_t>(n++)] = w;
        std::sort(wings.begin(), wings.begin() + n);
        for (int i = 0; i < n; ++i) {
            const int a = wings[static_cast<std::size_t>(i)];
            const Mask m1 = pm | s.cand[a];
            for (int j = i + 1; j < n; ++j) {
                const int b = wings[static_cast<std::size_t>(j)];
                const Mask m2 = m1 | s.cand[b];
                if (Count(m2) > 4) continue;
                for (int k = j + 1; k < n; ++k) {
                    const int c = wings[static_cast<std::size_t>(k)];
                    const Mask all = m2 | s.cand[c];
                    if (Count(all) != 4) continue;
                    const std::array<int, 4> cells = {p, a, b, c};
                    int z = 0, loose = 0;
                    for (Mask e = all; e; e &= static_cast<Mask>(e - 1)) {
                        const Mask bit = e & static_cast<Mask>(-e);
                        bool restricted = true;
                        for (int x = 0; x < 4; ++x)
                            for (int y = x + 1; y < 4; ++y)
                                if ((s.cand[cells[x]] & bit) && (s.cand[cells[y]] & bit) && !t.sees[cells[x]][cells[y]])
                                    restricted = false;
                        if (!restricted) ++loose, z = Lowest(bit);
                    }
                    if (loose != 1) continue;
                    Deduction ded = Pattern(Technique::WXYZWing, z);
                    for (int x : cells) ded.AddCell(x);
                    for (int x = 0; x < 81; ++x) {
                        if (!(s.cand[x] & Bit(z)) || InPattern(ded, x)) continue;
                        bool seesAll = true;
                        for (int y : cells) seesAll &= !(s.cand[y] & Bit(z)) || t.sees[x][y];
                        if (seesAll) Remove(s, ded, x, Bit(z));
                    }
                    if (ded.nElim && visit(ded)) return true;
                }
            }
        }
    }
    return false;
}

// Two almost locked sets (n cells of one unit holding n+1 digits) sharing a
// digit x whose places in one all see those in the other: x is in at most
// one, so the other is locked without it and holds every other digit. For
// another shared digit z, one of the two holds z, so a cell that sees every
// z of both is not z.
bool AlsXz(const State& s, const Visit& visit) {
    constexpr int kMaxCells = 3;  // larger sets are hard to follow and slow the whole ladder past its budget
    struct Als {
        CellSet cells;
        Mask digits = 0;
        int unit = -1;
        std::array<std::uint8_t, kMaxCells> list{};
        int n = 0;
        std::array<CellSet, 9> with{};     // its cells holding each digit
        std::array<CellSet, 9> seesAll{};  // the cells that see all of those
        Mask reaching = 0;  // digits whose every place in it some other cell holding the digit sees
    };
    const auto& t = T();
    const auto& peers = PeerSets();
    std::array<CellSet, 9> holding{};
    for (int c = 0; c < 81; ++c)
        for (int d = 1; d <= 9; ++d)
            if (s.cand[c] & Bit(d)) holding[static_cast<std::size_t>(d - 1)].Add(c);
    std::vector<Als> sets;
    sets.reserve(256);
    for (int u = 0; u < 27; ++u) {
        std::array<int, 9> open{};
        int m = 0;
        for (int c : t.unit[u])
            if (s.cand[c] && Count(s.cand[c]) <= kMaxCells + 1) open[static_cast<std::size_t>(m++)] = c;
        auto keep = [&](unsigned pick, Mask digits, int n) {
            // Each set once: a cell alone from its row, a box's cells on one line from the line.
            if (n == 1 && u >= 9) return;
            Als als;
            for (int i = 0; i < m; ++i)
                if (pick & (1u << i)) {
                    const int c = open[static_cast<std::size_t>(i)];
                    als.cells.Add(c);
                    als.list[static_cast<std::size_t>(als.n++)] = static_cast<std::uint8_t>(c);
                }
            if (u >= kZoneUnit && n > 1) {
                bool oneRow = true, oneCol = true;
                for (int i = 1; i < als.n; ++i) {
                    oneRow &= RowUnit(als.list[static_cast<std::size_t>(i)]) == RowUnit(als.list[0]);
                    oneCol &= ColUnit(als.list[static_cast<std::size_t>(i)]) == ColUnit(als.list[0]);
                }
                if (oneRow || oneCol) return;
            }
            als.digits = digits;
            als.unit = u;
            for (int d = 1; d <= 9; ++d) {
                if (!(digits & Bit(d))) continue;
                CellSet sees = CellSet::All();
                for (int i = 0; i < als.n; ++i)
                    if (s.cand[als.list[static_cast<std::size_t>(i)]] & Bit(d)) {
                        als.with[static_cast<std::size_t>(d - 1)].Add(als.list[static_cast<std::size_t>(i)]);
                        sees = sees & peers[als.list[static_cast<std::size_t>(i)]];
                    }
                als.seesAll[static_cast<std::size_t>(d - 1)] = sees;
                if (!(sees & holding[static_cast<std::size_t>(d - 1)]).Minus(als.cells).Empty()) als.reaching |= Bit(d);
            }
            sets.push_back(als);
        };
        // Cells added in order; a choice with more digits than the largest set can hold goes no further.
        auto grow = [&](auto&& self, int from, unsigned pick, Mask digits, int n) -> void {
            for (int i = from; i < m; ++i) {
                const Mask more = digits | s.cand[open[static_cast<std::size_t>(i)]];
                if (Count(more) > kMaxCells + 1) continue;
                if (Count(more) == n + 2) keep(pick | 1u << i, more, n + 1);
                if (n + 1 < kMaxCells) self(self, i + 1, pick | 1u << i, more, n + 1);
            }
        };
        grow(grow, 0, 0, 0, 0);
    }
    std::set<std::pair<std::uint64_t, std::uint64_t>> made;  // removals made: cells, and the digit
    // What rules most pairs out, kept close together.
    struct Brief {
        Mask digits, reaching;
        CellSet cells;
        std::array<CellSet, 9> with;
    };
    std::vector<Brief> briefs;
    briefs.reserve(sets.size());
    for (const Als& a : sets) briefs.push_back({a.digits, a.reaching, a.cells, a.with});
    // The sets by their first cell holding each digit: a set joined to A by x
    // has every x within the cells that see all of A's x, its first one too.
    std::array<int, 81 * 9> head;
    head.fill(-1);
    std::vector<int> next(sets.size() * 9, -1);
    for (std::size_t j = 0; j < sets.size(); ++j)  // each list from the last set down
        for (int x = 0; x < 9; ++x) {
            const CellSet& w = sets[j].with[static_cast<std::size_t>(x)];
            if (w.Empty()) continue;
            const int first = w.lo ? std::countr_zero(w.lo) : 64 + std::countr_zero(w.hi);
            next[j * 9 + static_cast<std::size_t>(x)] = head[static_cast<std::size_t>(first * 9 + x)];
            head[static_cast<std::size_t>(first * 9 + x)] = static_cast<int>(j);
        }
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const Als& a = sets[i];
        for (Mask xs = a.digits; xs; xs &= static_cast<Mask>(xs - 1)) {
            const std::size_t x = static_cast<std::size_t>(Lowest(xs) - 1);
            // A removal needs a digit z besides x that both sets can reach.
            const Mask zs = a.reaching & static_cast<Mask>(~(1u << x));
            if (!zs) continue;
            const CellSet reach = a.seesAll[x].Minus(a.cells);
            for (int word = 0; word < 2; ++word)
                for (std::uint64_t bits = word ? reach.hi : reach.lo; bits; bits &= bits - 1) {
                    const int c = word * 64 + std::countr_zero(bits);
                    for (int j = head[static_cast<std::size_t>(c * 9) + x]; j >= 0; j = next[static_cast<std::size_t>(j) * 9 + x]) {
                        if (static_cast<std::size_t>(j) <= i) break;  // each pair once
                        const Brief& bj = briefs[static_cast<std::size_t>(j)];
                        const Mask common = a.digits & bj.digits;
                        if (!(zs & bj.reaching & common) || !(a.cells & bj.cells).Empty() || !bj.with[x].Within(reach)) continue;
                        const Als& b = sets[static_cast<std::size_t>(j)];
                        for (Mask zm = zs & bj.reaching & common; zm; zm &= static_cast<Mask>(zm - 1)) {
                            const int z = Lowest(zm);
                            const std::size_t zi = static_cast<std::size_t>(z - 1);
                            const CellSet gone = (a.seesAll[zi] & b.seesAll[zi] & holding[zi]).Minus(a.cells | b.cells);
                            if (gone.Empty()) continue;
                            // Many pairs of sets make the same removals: the first tells them.
                            if (!made.insert({gone.lo, gone.hi | static_cast<std::uint64_t>(z) << 32}).second) continue;
                            Deduction ded = Pattern(Technique::AlsXz, z);
                            ded.unit = a.unit;
                            ded.other = b.unit;
                            ded.kind = static_cast<int>(x) + 1;  // the digit that joins them
                            for (int k = 0; k < a.n; ++k) ded.AddCell(a.list[static_cast<std::size_t>(k)]);
                            for (int k = 0; k < b.n; ++k) ded.AddCell(b.list[static_cast<std::size_t>(k)]);
                            for (int e = 0; e < 81; ++e)
                                if (gone.Has(e)) Remove(s, ded, e, Bit(z));
                            if (visit(ded)) return true;
                        }
                    }
                }
        }
    }
    return false;
}

}  // namespace techniques
