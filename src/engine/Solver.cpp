/*
 * Counts the solutions of a grid up to a limit, keeping the first few when the caller gives a
 * place for them. Start turns the grid into a State of candidate and used-digit masks and queues
 * the cells with one candidate; the recursive search then lets Propagate place forced digits,
 * picks the tightest cell or house and tries its options on copies of the State. Place is the one
 * step that fills a cell after Start, so masks, empty count and queue change together there. The
 * queue belongs to the Search object, not to the State, and therefore has to be emptied before a
 * new branch begins.
 */
#include "engine/Solver.h"

#include <bit>

namespace solver {

namespace {

constexpr std::uint16_t kAll = 0x1FF;

// Houses 0..8 rows, 9..17 columns, 18..26 zones; a house's cells ascending.
struct Tables {
    std::array<std::array<std::uint8_t, 9>, 27> cells{};
    std::array<std::array<std::uint8_t, 20>, 81> peers{};
    // The row, column and zone of a cell as house numbers: cell 40 is row 4, column 4, zone 4, so
    // it holds 4, 13 and 22.
    std::array<std::array<std::uint8_t, 3>, 81> houses{};
    constexpr Tables() {
        for (int cell = 0; cell < 81; ++cell) {
            const int r = cell / 9, c = cell % 9, z = 3 * (r / 3) + c / 3;
            houses[cell] = {std::uint8_t(r), std::uint8_t(9 + c), std::uint8_t(18 + z)};
        }
        std::array<int, 27> filled{};
        // Walking the cells upwards is what leaves the cells of a house ascending, and the order
        // in which solutions are found depends on that.
        for (int cell = 0; cell < 81; ++cell)
            for (std::uint8_t h : houses[cell]) cells[h][filled[h]++] = std::uint8_t(cell);
        for (int cell = 0; cell < 81; ++cell) {
            int n = 0;
            for (int other = 0; other < 81; ++other) {
                if (other == cell) continue;
                bool peer = false;
                for (int i = 0; i < 3; ++i) peer = peer || houses[cell][i] == houses[other][i];
                if (peer) peers[cell][n++] = std::uint8_t(other);
            }
        }
    }
};
constexpr Tables kT{};

// One node of the search, with no pointers in it, so a plain copy is a full snapshot and a failed
// branch needs no undo.
struct State {
    std::array<std::uint16_t, 81> cand;  // of an empty cell; 0 once filled
    std::array<std::uint16_t, 27> used;  // digits placed in each house
    std::array<std::uint8_t, 81> value;  // 1..9, 0 while empty
    int empty;
};

class Search {
public:
    Search(int limit, Result* out) : limit_(limit), out_(out) {}

    // Fills `s` from the grid; false when two givens clash.
    bool Start(const Grid& g, State& s) {
        s.used.fill(0);
        s.value.fill(0);
        s.empty = 0;
        for (int cell = 0; cell < 81; ++cell) {
            const int v = g[cell / 9][cell % 9];
            // A value outside 1..9 is counted as an empty cell here; its candidates have to wait
            // for the second pass, when the givens of its three houses are all known.
            if (v < 1 || v > 9) {
                ++s.empty;
                continue;
            }
            const auto bit = std::uint16_t(1u << (v - 1));
            const auto& h = kT.houses[cell];
            if ((s.used[h[0]] | s.used[h[1]] | s.used[h[2]]) & bit) return false;
            s.used[h[0]] |= bit;
            s.used[h[1]] |= bit;
            s.used[h[2]] |= bit;
            s.value[cell] = std::uint8_t(v);
        }
        queued_ = 0;
        for (int cell = 0; cell < 81; ++cell) {
            if (s.value[cell]) {
                s.cand[cell] = 0;
                continue;
            }
            const auto& h = kT.houses[cell];
            const auto c = std::uint16_t(kAll & ~(s.used[h[0]] | s.used[h[1]] | s.used[h[2]]));
            // An empty cell with no candidate ends the start as a clash does, and the count stays
            // 0.
            if (!c) return false;
            s.cand[cell] = c;
            // c & (c - 1) clears the lowest bit, so a zero result means one candidate is left:
            // 0b100 & 0b011 is 0, while 0b110 & 0b101 is 0b100.
            if (!(c & (c - 1))) queue_[queued_++] = std::uint8_t(cell);
        }
        return true;
    }

    // Searches from a state whose singles queue is set; false once the limit is reached.
    bool Run(State& s) {
        // A contradiction ends this branch only. True tells the caller to go on with its next
        // option, since false is kept for a reached limit.
        if (!Propagate(s)) return true;
        if (s.empty == 0) {
            if (count_ < kKept && out_) {
                Grid& g = out_->solution[static_cast<std::size_t>(count_)];
                for (int cell = 0; cell < 81; ++cell) g[cell / 9][cell % 9] = s.value[cell];
            }
            // With limit 2 the first solution returns 1 < 2 and the search goes on; the second
            // returns false, which unwinds the whole recursion.
            return ++count_ < limit_;
        }
        // The fewest options, cells before houses on a tie. After the singles
        // every constraint left has at least two.
        int bestCell = -1, bestCount = 10;
        for (int cell = 0; cell < 81; ++cell) {
            const std::uint16_t c = s.cand[cell];
            if (!c) continue;
            const int n = std::popcount(c);
            if (n < bestCount) {
                bestCount = n;
                bestCell = cell;
                // Propagate leaves no cell with one candidate, so 2 cannot be beaten and the
                // lowest such cell is taken.
                if (n == 2) break;
            }
        }
        int bestHouse = -1, bestDigit = 0;
        if (bestCount > 2) {
            for (int h = 0; h < 27 && bestCount > 2; ++h) {
                const std::uint16_t open = std::uint16_t(kAll & ~s.used[h]);
                if (!open) continue;
                std::array<int, 9> n{};
                for (std::uint8_t cell : kT.cells[h]) {
                    for (std::uint16_t c = s.cand[cell]; c; c &= std::uint16_t(c - 1)) ++n[std::countr_zero(c)];
                }
                for (int d = 0; d < 9; ++d) {
                    // A digit already placed in the house has n[d] == 0 and would win as the
                    // smallest count without the test on open. The strict comparison keeps an
                    // earlier cell or house on a tie.
                    if ((open >> d & 1) && n[d] < bestCount) {
                        bestCount = n[d];
                        bestHouse = h;
                        bestDigit = d;
                        if (bestCount == 2) break;
                    }
                }
            }
        }
        if (bestHouse < 0) {
            for (std::uint16_t c = s.cand[bestCell]; c; c &= std::uint16_t(c - 1)) {
                State next = s;
                // A branch that failed may have left cells in the queue; they describe its
                // discarded copy and would be wrong for this one.
                queued_ = 0;
                if (Place(next, bestCell, std::uint16_t(c & -c)) && !Run(next)) return false;
            }
            return true;
        }
        const auto bit = std::uint16_t(1u << bestDigit);
        for (std::uint8_t cell : kT.cells[bestHouse]) {
            if (!(s.cand[cell] & bit)) continue;
            State next = s;
            queued_ = 0;
            if (Place(next, cell, bit) && !Run(next)) return false;
        }
        return true;
    }

    int Count() const { return count_; }

private:
    // Puts a digit in an empty cell and takes it from the peers; false when
    // a peer is left without candidates.
    bool Place(State& s, int cell, std::uint16_t bit) {
        // The bit must be a single one: 0b1000 has three trailing zeros and gives digit 4.
        s.value[cell] = std::uint8_t(std::countr_zero(bit) + 1);
        s.cand[cell] = 0;
        --s.empty;
        const auto& h = kT.houses[cell];
        s.used[h[0]] |= bit;
        s.used[h[1]] |= bit;
        s.used[h[2]] |= bit;
        for (std::uint8_t p : kT.peers[cell]) {
            std::uint16_t c = s.cand[p];
            if (!(c & bit)) continue;
            c = std::uint16_t(c & ~bit);
            if (!c) return false;
            s.cand[p] = c;
            // Queued when the set shrinks to one digit. Losing that digit too makes Place fail, so
            // along one branch a cell enters the queue at most once.
            if (!(c & (c - 1))) queue_[queued_++] = p;
        }
        return true;
    }

    // Naked and hidden singles until none is left; false on a contradiction
    // (a cell without candidates, a digit without a place in a house).
    bool Propagate(State& s) {
        for (;;) {
            while (queued_ > 0) {
                const int cell = queue_[--queued_];
                // A hidden single may have filled the cell after it was queued; its candidate set
                // is then 0 and holds no digit to place.
                if (s.value[cell]) continue;
                if (!Place(s, cell, s.cand[cell])) return false;
            }
            if (s.empty == 0) return true;
            bool placed = false;
            for (int h = 0; h < 27; ++h) {
                std::uint16_t once = 0, twice = 0;
                const auto& cells = kT.cells[h];
                for (std::uint8_t cell : cells) {
                    const std::uint16_t c = s.cand[cell];
                    // The order matters: twice has to see once as it was before this cell. For
                    // cells {1,2}, {2,3}, {3} once ends as {1,2,3} and twice as {2,3}, which
                    // leaves 1 as the hidden single.
                    twice |= once & c;
                    once |= c;
                }
                if ((once | s.used[h]) != kAll) return false;
                for (std::uint16_t single = std::uint16_t(once & ~twice); single;
                     single &= std::uint16_t(single - 1)) {
                    const auto bit = std::uint16_t(single & -single);
                    int at = -1;
                    for (std::uint8_t cell : cells)
                        if (s.cand[cell] & bit) {
                            at = cell;
                            break;
                        }
                    // Taken by an earlier single of this house.
                    if (at < 0) return false;
                    if (!Place(s, at, bit)) return false;
                    placed = true;
                }
                // Naked singles are cheaper to place than a house is to scan, so the queue is
                // drained first and the scan starts again at house 0.
                if (queued_ > 0) break;
            }
            // Reached with nothing placed only after a full pass over the 27 houses, so no single
            // of either kind is left.
            if (!placed && queued_ == 0) return true;
        }
    }

    int limit_;
    Result* out_;
    int count_ = 0;
    std::array<std::uint8_t, 81 * 20> queue_{};
    int queued_ = 0;
};

int Run(const Grid& grid, int limit, Result* out) {
    if (limit <= 0) return 0;
    Search search(limit, out);
    State s;
    if (!search.Start(grid, s)) return 0;
    search.Run(s);
    return search.Count();
}

}  // namespace

Result Solve(const Grid& grid, int limit) {
    Result r{};
    r.count = Run(grid, limit, &r);
    return r;
}

// A null result pointer makes the search skip the copy and count in the same order.
int Count(const Grid& grid, int limit) { return Run(grid, limit, nullptr); }

}  // namespace solver
