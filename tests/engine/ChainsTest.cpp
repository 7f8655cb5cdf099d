// Grouped X-chains and nice loops on small positions: each finds its chain,
// and a position one link short of it gives nothing.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/Techniques.h"

namespace {

using namespace techniques;

// Every empty cell holds `others` (by default 5-9: never two places or two
// digits alone, so they make no strong link), and the listed cells their own candidates.
State Position(std::initializer_list<std::pair<int, Mask>> cells, Mask others = 0x1F0) {
    State s;
    s.cand.fill(others);
    for (const auto& [cell, mask] : cells) s.cand[static_cast<std::size_t>(cell)] = mask;
    return s;
}

Mask Digits(std::initializer_list<int> digits) {
    Mask m = 0;
    for (int d : digits) m |= Bit(d);
    return m;
}

// Whether some pattern of the finder removes digit d from cell c; `grouped`
// is set when its chain passes through a group.
bool Removes(bool (*finder)(const State&, const Visit&), const State& s, int c, int d, bool* grouped = nullptr) {
    return finder(s, [&](const Deduction& ded) {
        for (int i = 0; i < ded.nElim; ++i) {
            const Elimination& e = ded.elim[static_cast<std::size_t>(i)];
            if (e.cell != c || !(e.digits & Bit(d))) continue;
            if (grouped && ded.proof)
                for (const ChainLink& l : ded.proof->branches.front()) *grouped |= l.from.Grouped() || l.to.Grouped();
            return true;
        }
        return false;
    });
}

constexpr int Cell(int r, int c) { return r * 9 + c; }

// The 1s of row 0 lie in (0,0) and in box 3's top row; those of box 3 in that
// row and (2,8); column 8's in (2,8) and (5,8). So (0,0) or (5,8) is 1, and
// (5,0), which sees both, is not.
TEST(Chains, AGroupedXChainRunsThroughABoxsCellsOnOneLine) {
    const Mask one = static_cast<Mask>(0x1F0 | Bit(1));
    const std::initializer_list<std::pair<int, Mask>> cells = {
        {Cell(0, 0), one}, {Cell(0, 6), one}, {Cell(0, 7), one}, {Cell(2, 8), one},
        {Cell(5, 8), one}, {Cell(5, 0), one}, {Cell(7, 0), one}};
    const State s = Position(cells);
    bool grouped = false;
    EXPECT_TRUE(Removes(GroupedXChain, s, Cell(5, 0), 1, &grouped));
    EXPECT_TRUE(grouped);
    EXPECT_FALSE(Removes(XChain, s, Cell(5, 0), 1)) << "the cells alone make no chain";

    // A fourth 1 in row 0 breaks the strong link from (0,0) to the group.
    State broken = s;
    broken.cand[Cell(0, 4)] = one;
    EXPECT_FALSE(Removes(GroupedXChain, broken, Cell(5, 0), 1));
}

// (0,0) is 1 or 2; if 2, the 2 of row 0 is not in (0,5), which is then 3,
// so column 5's other 3 (4,5) is not, and row 4's 3 is in (4,0). Either
// (0,0) is 1 or (4,0) is 3, and (4,0), seeing (0,0), cannot be 1.
TEST(Chains, ANiceLoopJoinsTwoDigitsAndTwoKindsOfLink) {
    const State s = Position({{Cell(0, 0), Digits({1, 2})},
                              {Cell(0, 5), Digits({2, 3})},
                              {Cell(4, 5), Digits({3, 5, 6})},
                              {Cell(4, 0), Digits({1, 3, 5})},
                              {Cell(8, 0), Digits({1, 5})}});
    EXPECT_TRUE(Removes(NiceLoop, s, Cell(4, 0), 1));
    EXPECT_FALSE(Removes(XYChain, s, Cell(4, 0), 1)) << "(4,0) has three candidates";

    // A third candidate in (0,5): its 2 gone no longer makes it 3.
    State broken = s;
    broken.cand[Cell(0, 5)] = Digits({2, 3, 4});
    EXPECT_FALSE(Removes(NiceLoop, broken, Cell(4, 0), 1));
}

// (0,0) holds 1, 2 or 3. 1 makes (0,4) 4; 2 makes (1,0) 4; 3 makes (1,1) 4:
// each sees (1,4), which cannot be 4 whichever digit (0,0) takes.
TEST(Chains, ACellForcingChainFollowsEveryCandidateOfTheCell) {
    const State s = Position({{Cell(0, 0), Digits({1, 2, 3})},
                              {Cell(0, 4), Digits({1, 4})},
                              {Cell(1, 0), Digits({2, 4})},
                              {Cell(1, 1), Digits({3, 4})},
                              {Cell(1, 4), Digits({4, 5, 6})},
                              {Cell(1, 7), Digits({4, 5, 6})},
                              {Cell(7, 4), Digits({4, 5, 6})}},
                             kAll);  // every digit keeps places everywhere: no branch runs out
    auto fromCell = [](const State& state) {
        bool found = false;
        ForcingChain(state, [&](const Deduction& d) {
            if (d.kind != 0 || d.start != Cell(0, 0)) return false;
            for (int i = 0; i < d.nElim; ++i)
                found |= d.elim[static_cast<std::size_t>(i)].cell == Cell(1, 4) && (d.elim[static_cast<std::size_t>(i)].digits & Bit(4));
            if (found) {
                EXPECT_EQ(d.proof->branches.size(), 3u);
            }
            return found;
        });
        return found;
    };
    EXPECT_TRUE(fromCell(s));

    // With a third digit in (1,1), a 3 in (0,0) leaves its 4 open.
    State broken = s;
    broken.cand[Cell(1, 1)] = Digits({3, 4, 5});
    EXPECT_FALSE(fromCell(broken));
}

}  // namespace
