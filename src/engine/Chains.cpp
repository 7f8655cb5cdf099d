// Grouped chains, nice loops and forcing chains.
//
// Chains here are over nodes: a candidate, or (grouped chains and nice loops)
// a group, the cells of a digit that a box and a line share. A strong link
// (one of two nodes is true) goes on from a node held false, a weak link (not
// both true) from one held true. Forcing chains follow every implication from
// a premise at once; the dynamic form also takes the singles a premise makes
// along the way, a static one only the links of the position as it stands.
#include <algorithm>
#include <bitset>
#include <functional>
#include <set>

#include "engine/Techniques.h"

namespace techniques {

namespace {

// ---- alternating inference chains --------------------------------------------

using Cells = std::bitset<81>;

// A node's links, at most as many as a node can have (a cell's 20 peers and
// the groups that see it, or a group's seers; a cell's other digits).
struct Links {
    std::array<std::int16_t, 48> weak;
    std::array<std::int16_t, 8> strong;
    int nWeak = 0, nStrong = 0;
    void AddWeak(int j) {
        if (nWeak < static_cast<int>(weak.size())) weak[static_cast<std::size_t>(nWeak++)] = static_cast<std::int16_t>(j);
    }
    void AddStrong(int j) {
        if (nStrong < static_cast<int>(strong.size())) strong[static_cast<std::size_t>(nStrong++)] = static_cast<std::int16_t>(j);
    }
};

struct Graph {
    std::vector<ChainNode> nodes;
    std::vector<Cells> cells, seen;  // per node: its cells, the cells that see all of them
    std::vector<Links> links;
};

// The peers of each cell as a set.
const std::array<Cells, 81>& PeerSets() {
    static const std::array<Cells, 81> sets = [] {
        std::array<Cells, 81> out{};
        for (int c = 0; c < 81; ++c)
            for (int p : T().peers[c]) out[static_cast<std::size_t>(c)].set(static_cast<std::size_t>(p));
        return out;
    }();
    return sets;
}


unsigned UnitsOf(const ChainNode& n) {
    unsigned m = ~0u >> 5;  // 27 bits
    for (int c : n.cells)
        if (c >= 0) m &= (1u << RowUnit(c)) | (1u << ColUnit(c)) | (1u << ZoneUnit(c));
    return m;
}

// Nodes and links of a position, with the grouped nodes; `cellLinks` adds
// the links between the digits of a cell (without them no chain leaves its digit).
Graph Build(const State& s, bool cellLinks) {
    const auto& t = T();
    const auto& peerSets = PeerSets();
    Graph g;
    g.nodes.reserve(400);
    for (int c = 0; c < 81; ++c)
        for (Mask m = s.cand[c]; m; m &= static_cast<Mask>(m - 1)) {
            const int d = Lowest(m);
            ChainNode n;
            n.cells[0] = static_cast<std::int8_t>(c);
            n.digit = static_cast<std::int8_t>(d);
            g.nodes.push_back(n);
        }
    for (int d = 1; d <= 9; ++d)
            for (int z = 0; z < 9; ++z)
                for (int line = 0; line < 6; ++line) {  // the box's three rows, then its three columns
                    ChainNode n;
                    n.digit = static_cast<std::int8_t>(d);
                    int k = 0;
                    for (int i = 0; i < 3; ++i) {
                        const int r = 3 * (z / 3) + (line < 3 ? line : i), col = 3 * (z % 3) + (line < 3 ? i : line - 3);
                        if (s.cand[r * 9 + col] & Bit(d)) n.cells[static_cast<std::size_t>(k++)] = static_cast<std::int8_t>(r * 9 + col);
                    }
                    if (k >= 2) g.nodes.push_back(n);
                }
    std::array<std::array<int, 10>, 27> places{};  // per unit and digit
    for (int u = 0; u < 27; ++u)
        for (int c : t.unit[u])
            for (Mask m = s.cand[c]; m; m &= static_cast<Mask>(m - 1)) ++places[u][Lowest(m)];
    const int n = static_cast<int>(g.nodes.size());
    std::vector<unsigned> units;
    std::vector<int> size;
    std::array<std::vector<int>, 10> byDigit;
    for (int i = 0; i < n; ++i) {
        const ChainNode& x = g.nodes[static_cast<std::size_t>(i)];
        Cells own, seen;
        seen.set();
        int k = 0;
        for (int c : x.cells) {
            if (c < 0) continue;
            ++k;
            own.set(static_cast<std::size_t>(c));
            seen &= peerSets[static_cast<std::size_t>(c)];
        }
        g.cells.push_back(own);
        g.seen.push_back(seen & ~own);
        units.push_back(UnitsOf(x));
        size.push_back(k);
        byDigit[static_cast<std::size_t>(x.digit)].push_back(i);
    }
    g.links.assign(static_cast<std::size_t>(n), {});
    for (int d = 1; d <= 9; ++d)
        for (int i : byDigit[static_cast<std::size_t>(d)])
            for (int j : byDigit[static_cast<std::size_t>(d)]) {
                const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j);
                if (i == j || (g.cells[b] & ~g.seen[a]).any()) continue;
                g.links[a].AddWeak(j);
                // Strong: together they are every place of the digit in a unit they share.
                for (unsigned shared = units[a] & units[b]; shared; shared &= shared - 1)
                    if (places[static_cast<std::size_t>(std::countr_zero(shared))][static_cast<std::size_t>(d)] == size[a] + size[b]) {
                        g.links[a].AddStrong(j);
                        break;
                    }
            }
    if (cellLinks)
        // Two digits of one cell: never both; the only two: one of them.
        // The cells' candidates come first, a cell's together.
        for (int i = 0; i < n && !g.nodes[static_cast<std::size_t>(i)].Grouped(); ++i)
            for (int j = i - 8 < 0 ? 0 : i - 8; j < n && j <= i + 8; ++j) {
                const ChainNode &a = g.nodes[static_cast<std::size_t>(i)], &b = g.nodes[static_cast<std::size_t>(j)];
                if (i == j || b.Grouped() || a.Cell() != b.Cell()) continue;
                g.links[static_cast<std::size_t>(i)].AddWeak(j);
                if (Count(s.cand[a.Cell()]) == 2) g.links[static_cast<std::size_t>(i)].AddStrong(j);
            }
    // A weak link on to a node with no strong link leads nowhere: dropped.
    for (Links& l : g.links) {
        int kept = 0;
        for (int k = 0; k < l.nWeak; ++k)
            if (g.links[static_cast<std::size_t>(l.weak[static_cast<std::size_t>(k)])].nStrong) l.weak[static_cast<std::size_t>(kept++)] = l.weak[static_cast<std::size_t>(k)];
        l.nWeak = kept;
    }
    return g;
}

struct Found {
    ChainProof proof;
    std::vector<Elimination> elims;
    int start = -1, kind = 0, unit = -1;
    int cost = 0;  // orders the chains: the links, or an estimate until traced
    std::function<bool(ChainProof&)> trace;  // fills `proof` when it is wanted; false: not this technique's
};

void AddElim(std::vector<Elimination>& out, const State& s, int c, Mask m) {
    m &= s.cand[c];
    if (!m) return;
    for (Elimination& e : out)
        if (e.cell == c) return void(e.digits |= m);
    out.push_back({static_cast<std::uint8_t>(c), m, -1});
}

// What "a or b is true" removes.
std::vector<Elimination> EitherRemoves(const State& s, const Graph& g, int ai, int bi) {
    std::vector<Elimination> out;
    const ChainNode &a = g.nodes[static_cast<std::size_t>(ai)], &b = g.nodes[static_cast<std::size_t>(bi)];
    if (a.digit == b.digit) {
        const Cells both = g.seen[static_cast<std::size_t>(ai)] & g.seen[static_cast<std::size_t>(bi)];
        if (both.none()) return out;
        for (int c = 0; c < 81; ++c)
            if (both.test(static_cast<std::size_t>(c))) AddElim(out, s, c, Bit(a.digit));
        return out;
    }
    if (a.Grouped() || b.Grouped()) return out;
    const Mask pair = static_cast<Mask>(Bit(a.digit) | Bit(b.digit));
    if (a.Cell() == b.Cell()) AddElim(out, s, a.Cell(), static_cast<Mask>(s.cand[a.Cell()] & ~pair));
    else if (T().sees[a.Cell()][b.Cell()]) {
        AddElim(out, s, a.Cell(), Bit(b.digit));
        AddElim(out, s, b.Cell(), Bit(a.digit));
    }
    return out;
}

// Breadth first from node a held false, alternating strong and weak links:
// `from` the state each state was reached from, `queue` the states in order.
int Spread(const Graph& g, int a, std::vector<int>& from, std::vector<int>& queue) {
    std::fill(from.begin(), from.end(), -1);
    int head = 0, tail = 0;
    from[static_cast<std::size_t>(2 * a)] = 2 * a;
    queue[static_cast<std::size_t>(tail++)] = 2 * a;
    while (head < tail) {
        const int st = queue[static_cast<std::size_t>(head++)];
        const int x = st / 2;
        const bool on = st & 1;
        const Links& l = g.links[static_cast<std::size_t>(x)];
        const int count = on ? l.nWeak : l.nStrong;
        for (int k = 0; k < count; ++k) {
            const int y = on ? l.weak[static_cast<std::size_t>(k)] : l.strong[static_cast<std::size_t>(k)];
            const int nx = 2 * y + !on;
            if (from[static_cast<std::size_t>(nx)] >= 0) continue;
            from[static_cast<std::size_t>(nx)] = st;
            queue[static_cast<std::size_t>(tail++)] = nx;
        }
    }
    return tail;
}

// Every chain from a node held false: to another node held true (one of the
// two is true), or back to itself held true (it is true). A chain's links are
// traced only when it is handed on.
std::vector<Found> Alternating(const State& s, const Graph& g, bool needGroup) {
    std::vector<Found> out;
    const int n = static_cast<int>(g.nodes.size());
    std::vector<int> from(static_cast<std::size_t>(2 * n)), queue(static_cast<std::size_t>(2 * n)), dist(static_cast<std::size_t>(2 * n));
    for (int a = 0; a < n; ++a) {
        if (!g.links[static_cast<std::size_t>(a)].nStrong) continue;  // held false, it implies nothing
        const int tail = Spread(g, a, from, queue);
        const ChainNode& an = g.nodes[static_cast<std::size_t>(a)];
        for (int i = 0; i < tail; ++i) {
            const int st = queue[static_cast<std::size_t>(i)];
            dist[static_cast<std::size_t>(st)] = i ? dist[static_cast<std::size_t>(from[static_cast<std::size_t>(st)])] + 1 : 0;
            if (!(st & 1)) continue;
            const int b = st / 2;
            std::vector<Elimination> elims;
            if (b == a) {
                if (!an.Grouped()) AddElim(elims, s, an.Cell(), static_cast<Mask>(s.cand[an.Cell()] & ~Bit(an.digit)));
            } else if (b > a) {
                elims = EitherRemoves(s, g, a, b);
            } else {
                continue;  // the same pair from its other end
            }
            if (elims.empty()) continue;
            Found f;
            f.start = an.Cell();
            f.kind = b == a;
            f.elims = std::move(elims);
            f.cost = dist[static_cast<std::size_t>(st)];
            f.trace = [&g, a, st, needGroup](ChainProof& proof) {
                std::vector<int> from(2 * g.nodes.size()), queue(2 * g.nodes.size());
                Spread(g, a, from, queue);
                std::vector<int> path;
                for (int x = st;; x = from[static_cast<std::size_t>(x)]) {
                    path.push_back(x);
                    if (from[static_cast<std::size_t>(x)] == x) break;
                }
                std::reverse(path.begin(), path.end());
                auto node = [&](int x) {
                    ChainNode c = g.nodes[static_cast<std::size_t>(x / 2)];
                    c.on = x & 1;
                    return c;
                };
                bool grouped = false;
                for (int x : path) grouped |= g.nodes[static_cast<std::size_t>(x / 2)].Grouped();
                if (needGroup && !grouped) return false;
                proof.premises.push_back(node(path.front()));
                proof.branches.emplace_back();
                for (std::size_t k = 1; k < path.size(); ++k) proof.branches[0].push_back({node(path[k - 1]), node(path[k])});
                return true;
            };
            out.push_back(std::move(f));
        }
    }
    return out;
}

// Shortest first; of chains that remove the same, only the shortest.
bool VisitAll(Technique t, std::vector<Found>& found, const Visit& visit) {
    // Of equals, a set of premises before a contradiction: it does not ask the
    // player to follow a candidate that turns out false.
    std::stable_sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        return x.cost != y.cost ? x.cost < y.cost : (x.kind == 2) < (y.kind == 2);
    });
    std::set<std::vector<std::pair<int, int>>> seen;
    for (Found& f : found) {
        std::vector<std::pair<int, int>> key;
        for (const Elimination& e : f.elims) key.emplace_back(e.cell, e.digits);
        std::sort(key.begin(), key.end());
        if (seen.count(key) || !f.trace(f.proof)) continue;
        seen.insert(key);
        Deduction ded;
        ded.technique = t;
        ded.start = f.start;
        ded.kind = f.kind;
        ded.unit = f.unit;
        for (const Elimination& e : f.elims) {
            if (ded.nElim == static_cast<int>(ded.elim.size())) break;
            ded.AddElimination(e.cell, e.digits);
            ded.digits |= e.digits;
        }
        ded.digit = Lowest(ded.elim[0].digits);
        ded.proof = &f.proof;
        if (visit(ded)) return true;
    }
    return false;
}

}  // namespace

bool GroupedXChain(const State& s, const Visit& visit) {
    // Without the links inside cells every chain keeps to its digit.
    const Graph g = Build(s, false);
    std::vector<Found> found = Alternating(s, g, true);
    return VisitAll(Technique::GroupedXChain, found, visit);
}

bool NiceLoop(const State& s, const Visit& visit) {
    const Graph g = Build(s, true);
    std::vector<Found> found = Alternating(s, g, false);
    return VisitAll(Technique::NiceLoop, found, visit);
}

// ---- forcing chains -----------------------------------------------------------

namespace {

enum Rule : std::int8_t { kPremise, kWeak, kNaked, kHidden };

// Everything a premise implies, and how each node was reached.
struct Implied {
    std::array<Mask, 81> on{}, off{};
    // How a node was reached, together as they are written together.
    struct Reached {
        std::int16_t parent;  // the weak link's true node
        std::int16_t seq;
        std::int16_t depth;   // the longest way from the premise
        std::int8_t rule;
        std::int8_t unit;     // the hidden single's unit
    };
    std::array<Reached, 729> at;  // valid for the nodes set in on or off
    // The first contradiction: a node made both true and false (`clash`, its
    // second reason in the fields below), a cell left without a digit
    // (`emptyCell`), or a unit without a place for a digit (`emptyUnit`, `emptyDigit`).
    int clash = -1, emptyCell = -1, emptyUnit = -1, emptyDigit = 0;
    std::int8_t clashRule = kPremise, clashUnit = -1;
    std::int16_t clashParent = -1;
    int clashDepth = 0;  // the clash's two ways, their lengths added
    void Reset() {
        on.fill(0), off.fill(0);
        clash = emptyCell = emptyUnit = -1;
        emptyDigit = 0;
    }
    bool Contradiction() const { return clash >= 0 || emptyCell >= 0 || emptyUnit >= 0; }
    bool Holds(int node, bool truth) const {
        return ((truth ? on : off)[static_cast<std::size_t>(node / 9)] >> (node % 9)) & 1;
    }
};

int NodeOf(int c, int d) { return c * 9 + d - 1; }

// One bit set; cheaper than a count where the build has no popcount instruction.
bool Single(Mask m) { return m && !(m & (m - 1)); }

ChainNode Node(int node, bool truth) {
    ChainNode n;
    n.cells[0] = static_cast<std::int8_t>(node / 9);
    n.digit = static_cast<std::int8_t>(node % 9 + 1);
    n.on = truth;
    return n;
}

// The nodes a single rests on: the cell's other candidates, or the digit's
// other places in the unit, all false.
template <class F>
void Reasons(const State& s, int node, Rule rule, int parent, int unit, F&& f) {
    const int c = node / 9, d = node % 9 + 1;
    switch (rule) {
        case kWeak: f(parent, true); break;
        case kNaked:
            for (Mask m = static_cast<Mask>(s.cand[c] & ~Bit(d)); m; m &= static_cast<Mask>(m - 1)) f(NodeOf(c, Lowest(m)), false);
            break;
        case kHidden:
            for (int x : T().unit[unit])
                if (x != c && (s.cand[x] & Bit(d))) f(NodeOf(x, d), false);
            break;
        case kPremise: break;
    }
}

// Follows a premise to its end or its first contradiction. `dynamic` takes
// every single the premise makes; otherwise only those of a cell with two
// candidates or a digit with two places in a unit.
using Places = std::array<std::array<std::uint8_t, 10>, 27>;  // per unit and digit

Places PlacesOf(const State& s) {
    Places p{};
    for (int u = 0; u < 27; ++u)
        for (int c : T().unit[u])
            for (Mask m = s.cand[c]; m; m &= static_cast<Mask>(m - 1)) ++p[static_cast<std::size_t>(u)][static_cast<std::size_t>(Lowest(m))];
    return p;
}

// Cell sets as two words, for the propagation's inner loop.
struct Words {
    std::uint64_t lo = 0, hi = 0;
    void Reset(int c) { (c < 64 ? lo : hi) &= ~(1ULL << (c & 63)); }
};

struct WordTables {
    std::array<Words, 81> peers{};
    std::array<Words, 27> units{};
    std::array<std::array<std::uint8_t, 3>, 81> unitsOf{};  // row, column, zone
    WordTables() {
        const auto& t = T();
        auto add = [](Words& w, int c) { (c < 64 ? w.lo : w.hi) |= 1ULL << (c & 63); };
        for (int c = 0; c < 81; ++c) {
            for (int p : t.peers[c]) add(peers[static_cast<std::size_t>(c)], p);
            unitsOf[static_cast<std::size_t>(c)] = {static_cast<std::uint8_t>(RowUnit(c)), static_cast<std::uint8_t>(ColUnit(c)),
                                                    static_cast<std::uint8_t>(ZoneUnit(c))};
        }
        for (int u = 0; u < 27; ++u)
            for (int c : t.unit[u]) add(units[static_cast<std::size_t>(u)], c);
    }
};

const WordTables& WT() {
    static const WordTables w;
    return w;
}

class Propagator {
public:
    Propagator(const State& s, const Places& places, const std::array<Words, 10>& cells, bool dynamic, Implied& out)
        : s_(s), places_(places), open_(places), live_(cells), dynamic_(dynamic), out_(out), w_(WT()) {}

    void Run(int premise) {
        Set(premise / 9, premise % 9 + 1, true, kPremise, -1, -1);
        // Only true nodes wait: a false one takes its effect as it is set.
        while (head_ < tail_ && !stop_) {
            const int node = queue_[static_cast<std::size_t>(head_++)], c = node / 9, d = node % 9 + 1;
            const Mask b = Bit(d);
            for (Mask m = static_cast<Mask>(s_.cand[c] & ~b); m; m &= static_cast<Mask>(m - 1)) Set(c, Lowest(m), false, kWeak, node, -1);
            // The peers that still hold d, lowest first.
            const Words& peers = w_.peers[static_cast<std::size_t>(c)];
            const Words& live = live_[static_cast<std::size_t>(d)];
            for (std::uint64_t m = peers.lo & live.lo; m; m &= m - 1) Set(std::countr_zero(m), d, false, kWeak, node, -1);
            for (std::uint64_t m = peers.hi & live.hi; m; m &= m - 1) Set(64 + std::countr_zero(m), d, false, kWeak, node, -1);
        }
    }

private:
    // Digit d of cell cell made true or false.
    void Set(int cell, int d, bool truth, Rule rule, int parent, int unit) {
        if (stop_) return;
        const std::size_t c = static_cast<std::size_t>(cell);
        const Mask b = Bit(d);
        const int node = NodeOf(cell, d);
        if ((truth ? out_.on : out_.off)[c] & b) return;
        int depth = 0;
        switch (rule) {
            case kWeak: depth = out_.at[static_cast<std::size_t>(parent)].depth + 1; break;
            case kNaked:
            case kHidden:
                Reasons(s_, node, rule, parent, unit, [&](int p, bool) { depth = std::max<int>(depth, out_.at[static_cast<std::size_t>(p)].depth + 1); });
                break;
            case kPremise: break;
        }
        if ((truth ? out_.off : out_.on)[c] & b) {
            out_.clashDepth = depth + out_.at[static_cast<std::size_t>(node)].depth;
            out_.clash = node;
            out_.clashRule = rule;
            out_.clashParent = static_cast<std::int16_t>(parent);
            out_.clashUnit = static_cast<std::int8_t>(unit);
            stop_ = true;
            return;
        }
        (truth ? out_.on : out_.off)[c] |= b;
        out_.at[static_cast<std::size_t>(node)] = {static_cast<std::int16_t>(parent), static_cast<std::int16_t>(seq_++),
                                                  static_cast<std::int16_t>(depth), rule, static_cast<std::int8_t>(unit)};
        if (truth) queue_[static_cast<std::size_t>(tail_++)] = static_cast<std::int16_t>(node);
        else {
            live_[static_cast<std::size_t>(d)].Reset(cell);
            TakenOff(cell, d);
        }
    }

    // Digit d gone from cell c: a cell or a unit it empties is a
    // contradiction; one it leaves with one digit or place gives a single.
    void TakenOff(int c, int d) {
        const Mask left = static_cast<Mask>(s_.cand[c] & ~out_.off[static_cast<std::size_t>(c)]);
        if (!left) {
            out_.emptyCell = c;
            stop_ = true;
            return;
        }
        if (Single(left) && (dynamic_ || Single(static_cast<Mask>(s_.cand[c] & (s_.cand[c] - 1))))) Set(c, Lowest(left), true, kNaked, -1, -1);
        for (int u : w_.unitsOf[static_cast<std::size_t>(c)]) {
            const int open = --open_[static_cast<std::size_t>(u)][static_cast<std::size_t>(d)];
            if (open == 0 && !stop_) {
                out_.emptyUnit = u;
                out_.emptyDigit = d;
                stop_ = true;
                return;
            }
            if (open != 1 || !(dynamic_ || places_[static_cast<std::size_t>(u)][static_cast<std::size_t>(d)] == 2)) continue;
            // The one place left: the lowest cell of the unit still holding d.
            const Words& cells = w_.units[static_cast<std::size_t>(u)];
            const Words& live = live_[static_cast<std::size_t>(d)];
            if (const std::uint64_t lo = cells.lo & live.lo) Set(std::countr_zero(lo), d, true, kHidden, -1, u);
            else if (const std::uint64_t hi = cells.hi & live.hi) Set(64 + std::countr_zero(hi), d, true, kHidden, -1, u);
        }
    }

    const State& s_;
    const Places& places_;
    Places open_;  // the places not yet taken away
    std::array<Words, 10> live_;  // per digit, the cells that hold it and have not lost it
    bool dynamic_;
    bool stop_ = false;  // a contradiction is found
    Implied& out_;
    const WordTables& w_;
    std::array<std::int16_t, 729> queue_;
    int head_ = 0, tail_ = 0, seq_ = 0;
};

void Propagate(const State& s, const Places& places, const std::array<Words, 10>& cells, int premise, bool dynamic, Implied& out) {
    Propagator(s, places, cells, dynamic, out).Run(premise);
}

// The links that prove the nodes `ends` from the premise, in the order they
// were found; a clash adds its second reason last.
struct Tracer {
    const State& s;
    const Implied& im;
    std::vector<std::pair<int, int>> nodes;  // (seq, node*2 + truth) in the proof
    std::array<std::uint8_t, 729 * 2> in{};

    Tracer(const State& state, const Implied& implied) : s(state), im(implied) {}

    void Add(int node, bool truth) {
        const std::size_t key = static_cast<std::size_t>(node * 2 + truth);
        if (in[key]) return;
        in[key] = 1;
        nodes.emplace_back(im.at[static_cast<std::size_t>(node)].seq, node * 2 + truth);
        Reasons(s, node, static_cast<Rule>(im.at[static_cast<std::size_t>(node)].rule), im.at[static_cast<std::size_t>(node)].parent,
                im.at[static_cast<std::size_t>(node)].unit, [&](int p, bool pt) { Add(p, pt); });
    }
    std::vector<ChainLink> Links() {
        std::sort(nodes.begin(), nodes.end());
        std::vector<ChainLink> out;
        for (const auto& [seq, key] : nodes) {
            const int node = key / 2;
            const bool truth = key & 1;
            Reasons(s, node, static_cast<Rule>(im.at[static_cast<std::size_t>(node)].rule), im.at[static_cast<std::size_t>(node)].parent,
                    im.at[static_cast<std::size_t>(node)].unit, [&](int p, bool pt) { out.push_back({Node(p, pt), Node(node, truth)}); });
        }
        return out;
    }
};

// The branch that proves a premise false.
std::vector<ChainLink> ContradictionBranch(const State& s, const Implied& im) {
    Tracer tr{s, im};
    std::vector<ChainLink> tail;
    if (im.clash >= 0) {
        const bool truth = im.Holds(im.clash, true);  // the truth it had first
        tr.Add(im.clash, truth);
        Reasons(s, im.clash, static_cast<Rule>(im.clashRule), im.clashParent, im.clashUnit, [&](int p, bool pt) {
            tr.Add(p, pt);
            tail.push_back({Node(p, pt), Node(im.clash, !truth)});
        });
    } else if (im.emptyCell >= 0) {
        for (Mask m = s.cand[im.emptyCell]; m; m &= static_cast<Mask>(m - 1)) tr.Add(NodeOf(im.emptyCell, Lowest(m)), false);
    } else {
        for (int x : T().unit[im.emptyUnit])
            if (s.cand[x] & Bit(im.emptyDigit)) tr.Add(NodeOf(x, im.emptyDigit), false);
    }
    std::vector<ChainLink> out = tr.Links();
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// A conclusion before it is traced: what it removes (one cell's digits),
// where its premises are, and the cost that orders it.
struct Conclusion {
    int cost = 0;
    std::int8_t kind = 0;        // 0 a cell's candidates, 1 a digit's places in a unit, 2 a contradiction
    std::int8_t unit = -1;
    std::uint8_t start = 0;      // the cell named first
    std::uint8_t cell = 0;       // the cell that loses `digits`
    Mask digits = 0;
    std::int16_t end = -1;       // the node implied (sets), or the premise (contradiction)
    bool truth = false;
    std::int16_t premises = 0, nPremises = 0;  // into the pool of premises
    int order = 0;  // the order found in, which breaks ties
    std::size_t Key() const { return static_cast<std::size_t>(cell) * 512 + digits; }
};

bool Forcing(const State& s, bool dynamic, Technique technique, const Visit& visit) {
    const auto& t = T();
    std::array<int, 729> index;
    index.fill(-1);
    // Kept between calls: the searches of a hint run many of these.
    thread_local std::vector<Implied> implied;
    // Per (cell, digits) removed, the conclusion kept: of those that remove
    // the same only the first in the order visited is shown.
    thread_local std::vector<int> kept(81 * 512, -1);
    std::vector<Conclusion> found;
    int order = 0;
    auto add = [&](Conclusion& f) {
        f.order = order++;
        int& at = kept[f.Key()];
        if (at < 0) {
            at = static_cast<int>(found.size());
            found.push_back(f);
            return;
        }
        const Conclusion& old = found[static_cast<std::size_t>(at)];
        if (f.cost != old.cost ? f.cost < old.cost : (f.kind == 2) < (old.kind == 2)) found[static_cast<std::size_t>(at)] = f;
    };
    std::vector<std::int16_t> pool;  // the premises of each set, one after another
    found.reserve(512);
    pool.reserve(1024);
    const Places places = PlacesOf(s);
    std::array<Words, 10> cells{};  // per digit, the cells that hold it
    for (int c = 0; c < 81; ++c)
        for (Mask m = s.cand[c]; m; m &= static_cast<Mask>(m - 1)) {
            Words& w = cells[static_cast<std::size_t>(Lowest(m))];
            (c < 64 ? w.lo : w.hi) |= 1ULL << (c & 63);
        }
    int count = 0;
    for (int c = 0; c < 81; ++c) count += Count(s.cand[c]);
    if (static_cast<int>(implied.size()) < count) implied.resize(static_cast<std::size_t>(count));
    int next = 0;
    for (int c = 0; c < 81; ++c)
        for (Mask m = s.cand[c]; m; m &= static_cast<Mask>(m - 1)) {
            const int node = NodeOf(c, Lowest(m));
            index[static_cast<std::size_t>(node)] = next;
            Implied& im = implied[static_cast<std::size_t>(next++)];
            im.Reset();
            Propagate(s, places, cells, node, dynamic, im);
        }
    auto of = [&](int node) -> const Implied& { return implied[static_cast<std::size_t>(index[static_cast<std::size_t>(node)])]; };

    // A candidate that leads to a contradiction is false.
    for (int c = 0; c < 81; ++c)
        for (Mask m = s.cand[c]; m; m &= static_cast<Mask>(m - 1)) {
            const int node = NodeOf(c, Lowest(m));
            const Implied& im = of(node);
            if (!im.Contradiction()) continue;
            Conclusion f;
            f.start = f.cell = static_cast<std::uint8_t>(c);
            f.kind = 2;
            f.end = static_cast<std::int16_t>(node);
            f.digits = Bit(node % 9 + 1);
            // As for a set of premises: the lengths of the ways to its end added.
            if (im.clash >= 0) f.cost = im.clashDepth;
            else if (im.emptyCell >= 0)
                for (Mask e = s.cand[im.emptyCell]; e; e &= static_cast<Mask>(e - 1))
                    f.cost += im.at[static_cast<std::size_t>(NodeOf(im.emptyCell, Lowest(e)))].depth;
            else
                for (int x : t.unit[im.emptyUnit])
                    if (s.cand[x] & Bit(im.emptyDigit)) f.cost += im.at[static_cast<std::size_t>(NodeOf(x, im.emptyDigit))].depth;
            add(f);
        }
    // Every premise of a set (a cell's candidates, a digit's places in a unit)
    // implies the same node: it holds.
    auto common = [&](int first, int n, int start, int unit) {
        std::array<Mask, 81> on, off;
        on.fill(kAll), off.fill(kAll);
        for (int k = first; k < first + n; ++k) {
            const Implied& im = of(pool[static_cast<std::size_t>(k)]);
            if (im.Contradiction()) return;
            for (int c = 0; c < 81; ++c) on[c] &= im.on[c], off[c] &= im.off[c];
        }
        for (int c = 0; c < 81; ++c) {
            for (Mask m = static_cast<Mask>(on[c] | off[c]); m; m &= static_cast<Mask>(m - 1)) {
                const int d = Lowest(m);
                const bool truth = on[c] & Bit(d);
                const Mask gone = static_cast<Mask>(s.cand[c] & (truth ? ~Bit(d) : Bit(d)));
                if (!gone) continue;
                Conclusion f;
                f.start = static_cast<std::uint8_t>(start);
                f.kind = unit >= 0;
                f.unit = static_cast<std::int8_t>(unit);
                f.cell = static_cast<std::uint8_t>(c);
                f.digits = gone;
                f.end = static_cast<std::int16_t>(NodeOf(c, d));
                f.truth = truth;
                f.premises = static_cast<std::int16_t>(first);
                f.nPremises = static_cast<std::int16_t>(n);
                for (int k = first; k < first + n; ++k) f.cost += of(pool[static_cast<std::size_t>(k)]).at[static_cast<std::size_t>(f.end)].depth;
                add(f);
            }
        }
    };
    for (int c = 0; c < 81; ++c) {
        if (Count(s.cand[c]) < 2) continue;
        const int first = static_cast<int>(pool.size());
        for (Mask m = s.cand[c]; m; m &= static_cast<Mask>(m - 1)) pool.push_back(static_cast<std::int16_t>(NodeOf(c, Lowest(m))));
        common(first, static_cast<int>(pool.size()) - first, c, -1);
    }
    for (int u = 0; u < 27; ++u)
        for (int d = 1; d <= 9; ++d) {
            const int first = static_cast<int>(pool.size());
            for (int c : t.unit[u])
                if (s.cand[c] & Bit(d)) pool.push_back(static_cast<std::int16_t>(NodeOf(c, d)));
            const int n = static_cast<int>(pool.size()) - first;
            if (n >= 2) common(first, n, pool[static_cast<std::size_t>(first)] / 9, u);
            else pool.resize(static_cast<std::size_t>(first));
        }

    // Shortest first, a set of premises before a contradiction of the same
    // length, then in the order found.
    std::sort(found.begin(), found.end(), [](const Conclusion& x, const Conclusion& y) {
        if (x.cost != y.cost) return x.cost < y.cost;
        if ((x.kind == 2) != (y.kind == 2)) return y.kind == 2;
        return x.order < y.order;
    });
    for (const Conclusion& f : found) kept[f.Key()] = -1;
    bool stopped = false;
    ChainProof proof;
    for (const Conclusion& f : found) {
        proof.branches.clear();
        proof.premises.clear();
        if (f.kind == 2) {
            proof.premises.push_back(Node(f.end, true));
            proof.branches.push_back(ContradictionBranch(s, of(f.end)));
        } else {
            for (int k = f.premises; k < f.premises + f.nPremises; ++k) {
                const int p = pool[static_cast<std::size_t>(k)];
                Tracer tr{s, of(p)};
                tr.Add(f.end, f.truth);
                proof.premises.push_back(Node(p, true));
                proof.branches.push_back(tr.Links());
            }
        }
        Deduction ded;
        ded.technique = technique;
        ded.start = f.start;
        ded.kind = f.kind;
        ded.unit = f.unit;
        ded.AddElimination(f.cell, f.digits);
        ded.digits = f.digits;
        ded.digit = Lowest(f.digits);
        ded.proof = &proof;
        if (visit(ded)) {
            stopped = true;
            break;
        }
    }
    return stopped;
}

}  // namespace

bool ForcingChain(const State& s, const Visit& visit) { return Forcing(s, false, Technique::ForcingChain, visit); }
bool DynamicForcingChain(const State& s, const Visit& visit) { return Forcing(s, true, Technique::DynamicForcingChain, visit); }

}  // namespace techniques
