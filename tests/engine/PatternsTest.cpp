// The later techniques on small positions: all candidates open but for the
// few a pattern needs, so that the pattern is the only one. Each finds its
// exact removals, and a near miss finds nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/Techniques.h"

namespace {

using namespace techniques;

int At(int r, int c) { return r * 9 + c; }
int Row(int r) { return r; }
int Col(int c) { return 9 + c; }

State Open() {
    State s;
    s.cand.fill(kAll);
    return s;
}

// Digit d stays in unit u only in the cells `keep`.
void Only(State& s, int u, int d, std::initializer_list<int> keep) {
    for (int c : T().unit[u])
        if (std::find(keep.begin(), keep.end(), c) == keep.end()) s.cand[c] &= static_cast<Mask>(~Bit(d));
}

void Holds(State& s, int cell, std::initializer_list<int> digits) {
    s.cand[cell] = 0;
    for (int d : digits) s.cand[cell] |= Bit(d);
}

using Removals = std::vector<std::pair<int, int>>;  // cell, digit

// The removals of the first pattern found, sorted; false when none is.
bool First(Technique t, const State& s, Removals& out, Deduction& found) {
    const bool any = Find(t, s, [&](const Deduction& d) { return found = d, true; });
    out.clear();
    for (int i = 0; i < found.nElim; ++i)
        for (Mask m = found.elim[i].digits; m; m &= static_cast<Mask>(m - 1)) out.push_back({found.elim[i].cell, Lowest(m)});
    std::sort(out.begin(), out.end());
    return any;
}

struct Case {
    const char* name;
    Technique technique;
    std::function<void(State&)> build;
    Removals removes;  // empty: a near miss, nothing found
    int kind = 0;      // the variant the pattern reports, where it has one
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // 5 twice in rows 0 and 4, column 1 shared: the tops see (1,7), (2,7), (3,6), (5,6).
        {"skyscraper", Technique::Skyscraper,
         [](State& s) { Only(s, Row(0), 5, {At(0, 1), At(0, 6)}), Only(s, Row(4), 5, {At(4, 1), At(4, 7)}); },
         {{At(1, 7), 5}, {At(2, 7), 5}, {At(3, 6), 5}, {At(5, 6), 5}}},
        {"skyscraper, a third 5 in the row", Technique::Skyscraper,
         [](State& s) { Only(s, Row(0), 5, {At(0, 1), At(0, 6)}), Only(s, Row(4), 5, {At(4, 1), At(4, 4), At(4, 7)}); }, {}},
        {"skyscraper, the tops aligned: an X-wing", Technique::Skyscraper,
         [](State& s) { Only(s, Row(0), 5, {At(0, 1), At(0, 6)}), Only(s, Row(4), 5, {At(4, 1), At(4, 6)}); }, {}},
        // Row 1's 4s at (1,2), (1,7), column 0's at (2,0), (6,0): (1,2) and (2,0) share box 0.
        {"two-string kite", Technique::TwoStringKite,
         [](State& s) { Only(s, Row(1), 4, {At(1, 2), At(1, 7)}), Only(s, Col(0), 4, {At(2, 0), At(6, 0)}); },
         {{At(6, 7), 4}}},
        {"two-string kite, no end in a common box", Technique::TwoStringKite,
         [](State& s) { Only(s, Row(1), 4, {At(1, 2), At(1, 7)}), Only(s, Col(0), 4, {At(3, 0), At(6, 0)}); }, {}},
        // Box 0's 3s at (0,0), (2,1); row 2 joins (2,1) to column 5's pair (2,5), (7,5).
        {"turbot fish", Technique::TurbotFish,
         [](State& s) {
             Only(s, 18, 3, {At(0, 0), At(2, 1)});
             Only(s, Col(5), 3, {At(2, 5), At(7, 5)});
         },
         {{At(7, 0), 3}}},
        {"turbot fish, the pairs not joined", Technique::TurbotFish,
         [](State& s) {
             Only(s, 18, 3, {At(0, 0), At(2, 1)});
             Only(s, Col(5), 3, {At(3, 5), At(7, 5)});
         },
         {}},
        // (0,0) and (4,8) hold 1 and 2; column 4's 1s at (0,4), (4,4) see one each.
        {"w-wing", Technique::WWing,
         [](State& s) {
             Holds(s, At(0, 0), {1, 2}), Holds(s, At(4, 8), {1, 2});
             Only(s, Col(4), 1, {At(0, 4), At(4, 4)});
         },
         {{At(0, 8), 2}, {At(4, 0), 2}}},
        {"w-wing, a third 1 in the column", Technique::WWing,
         [](State& s) {
             Holds(s, At(0, 0), {1, 2}), Holds(s, At(4, 8), {1, 2});
             Only(s, Col(4), 1, {At(0, 4), At(4, 4), At(7, 4)});
         },
         {}},
        {"unique rectangle type 1", Technique::UniqueRectangle,
         [](State& s) { Holds(s, At(0, 0), {5, 9}), Holds(s, At(0, 3), {5, 9}), Holds(s, At(1, 0), {5, 9}); },
         {{At(1, 3), 5}, {At(1, 3), 9}}, 1},
        {"unique rectangle type 2", Technique::UniqueRectangle,
         [](State& s) {
             Holds(s, At(0, 0), {5, 9}), Holds(s, At(0, 3), {5, 9});
             Holds(s, At(1, 0), {5, 7, 9}), Holds(s, At(1, 3), {5, 7, 9});
         },
         {{At(1, 1), 7}, {At(1, 2), 7}, {At(1, 4), 7}, {At(1, 5), 7}, {At(1, 6), 7}, {At(1, 7), 7}, {At(1, 8), 7}}, 2},
        {"unique rectangle type 4", Technique::UniqueRectangle,
         [](State& s) {
             Holds(s, At(0, 0), {5, 9}), Holds(s, At(0, 3), {5, 9});
             Only(s, Row(1), 5, {At(1, 0), At(1, 3)});
         },
         {{At(1, 0), 9}, {At(1, 3), 9}}, 4},
        {"unique rectangle, the two extra digits differ", Technique::UniqueRectangle,
         [](State& s) {
             Holds(s, At(0, 0), {5, 9}), Holds(s, At(0, 3), {5, 9});
             Holds(s, At(1, 0), {5, 7, 9}), Holds(s, At(1, 3), {5, 8, 9});
         },
         {}},
        {"unique rectangle over four boxes", Technique::UniqueRectangle,
         [](State& s) { Holds(s, At(0, 0), {5, 9}), Holds(s, At(0, 3), {5, 9}), Holds(s, At(4, 0), {5, 9}); }, {}},
        // Rows 1 and 5 on columns 2 and 7, row 5's extra 6 at (5,8) in box 5.
        {"finned x-wing", Technique::FinnedFish,
         [](State& s) { Only(s, Row(1), 6, {At(1, 2), At(1, 7)}), Only(s, Row(5), 6, {At(5, 2), At(5, 7), At(5, 8)}); },
         {{At(3, 7), 6}, {At(4, 7), 6}}, 2},
        // Row 1 on columns 2 and 7, row 5 on 2 and 8: either far end may be the fin;
        // the first cover tried is columns 2 and 8, with (1,7) the fin in box 2.
        {"sashimi x-wing", Technique::FinnedFish,
         [](State& s) { Only(s, Row(1), 6, {At(1, 2), At(1, 7)}), Only(s, Row(5), 6, {At(5, 2), At(5, 8)}); },
         {{At(0, 8), 6}, {At(2, 8), 6}}, 2},
        // Columns 0, 3 and 6 on rows 0, 4 and 8, column 6's extra 8 at (6,6) in box 8.
        {"finned swordfish", Technique::FinnedFish,
         [](State& s) {
             Only(s, Col(0), 8, {At(0, 0), At(4, 0)});
             Only(s, Col(3), 8, {At(4, 3), At(8, 3)});
             Only(s, Col(6), 8, {At(0, 6), At(6, 6), At(8, 6)});
         },
         {{At(8, 7), 8}, {At(8, 8), 8}}, 3},
        {"finned x-wing, the fin in another box", Technique::FinnedFish,
         [](State& s) { Only(s, Row(1), 6, {At(1, 2), At(1, 7)}), Only(s, Row(5), 6, {At(5, 2), At(5, 4), At(5, 7)}); }, {}},
        // Rows 1 and 6 and column 5 chain (1,1), (1,5), (6,5), (6,2): the ends' colours differ.
        {"simple colouring trap", Technique::SimpleColouring,
         [](State& s) {
             Only(s, Row(1), 7, {At(1, 1), At(1, 5)});
             Only(s, Col(5), 7, {At(1, 5), At(6, 5)});
             Only(s, Row(6), 7, {At(6, 5), At(6, 2)});
         },
         {{At(0, 2), 7}, {At(2, 2), 7}, {At(7, 1), 7}, {At(8, 1), 7}}, 1},
        // (0,0) and (2,1) get one colour and share box 0: that colour goes.
        {"simple colouring wrap", Technique::SimpleColouring,
         [](State& s) {
             Only(s, Row(0), 7, {At(0, 0), At(0, 5)});
             Only(s, Col(5), 7, {At(0, 5), At(5, 5)});
             Only(s, Row(5), 7, {At(5, 5), At(5, 1)});
             Only(s, Col(1), 7, {At(5, 1), At(2, 1)});
         },
         {{At(0, 0), 7}, {At(2, 1), 7}, {At(5, 5), 7}}, 2},
        {"simple colouring, the chain broken", Technique::SimpleColouring,
         [](State& s) {
             Only(s, Row(1), 7, {At(1, 1), At(1, 5)});
             Only(s, Col(5), 7, {At(1, 5), At(6, 5), At(8, 5)});
             Only(s, Row(6), 7, {At(6, 5), At(6, 2)});
         },
         {}},
        // Pivot (0,0) with 1-4, wings (0,6) 1 4, (1,1) 2 4, (2,2) 3 4: only 4 is loose.
        {"wxyz-wing", Technique::WXYZWing,
         [](State& s) {
             Holds(s, At(0, 0), {1, 2, 3, 4}), Holds(s, At(0, 6), {1, 4});
             Holds(s, At(1, 1), {2, 4}), Holds(s, At(2, 2), {3, 4});
         },
         {{At(0, 1), 4}, {At(0, 2), 4}}},
        {"wxyz-wing, five digits", Technique::WXYZWing,
         [](State& s) {
             Holds(s, At(0, 0), {1, 2, 3, 4}), Holds(s, At(0, 6), {1, 5});
             Holds(s, At(1, 1), {2, 4}), Holds(s, At(2, 2), {3, 4});
         },
         {}},
        // Row 0's (0,0) 1 2 and (0,1) 2 3 with (4,0) 1 3, joined by the 1s of column 0.
        {"als-xz", Technique::AlsXz,
         [](State& s) { Holds(s, At(0, 0), {1, 2}), Holds(s, At(0, 1), {2, 3}), Holds(s, At(4, 0), {1, 3}); },
         {{At(1, 0), 3}, {At(2, 0), 3}, {At(3, 1), 3}, {At(4, 1), 3}, {At(5, 1), 3}}},
        {"als-xz, the sets not joined", Technique::AlsXz,
         [](State& s) { Holds(s, At(0, 0), {1, 2}), Holds(s, At(0, 1), {2, 3}), Holds(s, At(4, 2), {1, 3}); }, {}},
    };
    return cases;
}

TEST(Patterns, EachFindsItsRemovalsAndNoMore) {
    for (const Case& c : Cases()) {
        State s = Open();
        c.build(s);
        Removals got;
        Deduction d;
        const bool found = First(c.technique, s, got, d);
        EXPECT_EQ(found, !c.removes.empty()) << c.name;
        EXPECT_EQ(got, c.removes) << c.name;
        if (found) {
            EXPECT_EQ(d.technique, c.technique) << c.name;
            if (c.kind) {
                EXPECT_EQ(d.kind, c.kind) << c.name;
            }
        }
    }
}

// The single-digit shapes stay apart: a skyscraper is not found again as a
// turbot fish, a kite neither.
TEST(Patterns, TurbotFishLeavesSkyscrapersAndKitesToThemselves) {
    for (const Case& c : Cases()) {
        if (c.removes.empty() || (c.technique != Technique::Skyscraper && c.technique != Technique::TwoStringKite)) continue;
        State s = Open();
        c.build(s);
        Removals got;
        Deduction d;
        EXPECT_FALSE(First(Technique::TurbotFish, s, got, d)) << c.name;
    }
}

}  // namespace
