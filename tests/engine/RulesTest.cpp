/*
 * Checks the board rules on small hand-made grids: zone numbers, which cells restrict each other,
 * the digits left for a cell, and the tests for a correct digit and a finished board. Expected
 * values are written out as literals, so the rules are not checked against themselves. The tests
 * share only the solved grid, which is parsed afresh on each call, so changing a copy affects no
 * other test.
 */
#include "engine/Rules.h"

#include <gtest/gtest.h>

#include <set>

namespace {

Grid Solved() {
    return *grid::Parse("534678912672195348198342567859761423426853791713924856961537284287419635345286179");
}

TEST(RulesTest, ZoneAndRelation) {
    EXPECT_EQ(Rules::ZoneOf(0, 0), 0);
    // Zones count left to right, then down: row 4 is in band 1 and column 7 in stack 2, so 3 * 1 +
    // 2 = 5.
    EXPECT_EQ(Rules::ZoneOf(4, 7), 5);
    EXPECT_EQ(Rules::ZoneOf(8, 8), 8);
    EXPECT_EQ(Rules::ZoneOf(6, 2), 6);
    struct Case {
        int r1, c1, r2, c2;
        bool related;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false},  // never itself
        {0, 0, 0, 8, true},   // row
        {0, 0, 8, 0, true},   // column
        {0, 0, 2, 2, true},   // zone only
        {0, 0, 3, 3, false},
        {2, 2, 3, 3, false},  // diagonal neighbours in different zones
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rules::Related(c.r1, c.c1, c.r2, c.c2), c.related) << c.r1 << c.c1 << c.r2 << c.c2;
}

TEST(RulesTest, RelatedCellsAreRowThenColumnThenZone) {
    const auto& cells = Rules::RelatedCells(4, 4);
    std::set<std::pair<int, int>> seen;
    for (const CellPos& p : cells) {
        EXPECT_TRUE(Rules::Related(4, 4, p.row, p.col));
        seen.insert({p.row, p.col});
    }
    // 8 cells from the row, 8 from the column and the 4 zone cells in neither make 20. The set
    // drops repeats, so a cell listed twice can't make up the number.
    EXPECT_EQ(seen.size(), 20u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(cells[static_cast<std::size_t>(i)].row, 4) << i;
    for (int i = 8; i < 16; ++i) EXPECT_EQ(cells[static_cast<std::size_t>(i)].col, 4) << i;
    EXPECT_EQ(cells[0], (CellPos{4, 0}));
    EXPECT_EQ(cells[8], (CellPos{0, 4}));
    // The zone of (4, 4) spans rows and columns 3 to 5. Without row 4 and column 4 only its
    // corners remain, from (3, 3) to (5, 5).
    EXPECT_EQ(cells[16], (CellPos{3, 3}));
    EXPECT_EQ(cells[19], (CellPos{5, 5}));
}

TEST(RulesTest, CandidatesIgnoreTheCellsOwnDigit) {
    Grid g{};
    g[0][1] = 3;  // row
    g[5][0] = 8;  // column
    g[2][2] = 5;  // zone
    g[0][0] = 9;  // the cell itself
    g[4][4] = 1;  // unrelated
    const auto flags = Rules::Candidates(g, 0, 0);
    // Entry d - 1 stands for digit d. The 3, 8 and 5 clear entries 2, 7 and 4, while the cell's
    // own 9 and the unrelated 1 stay set.
    const std::array<int, 9> expected{1, 1, 0, 1, 0, 1, 1, 0, 1};
    EXPECT_EQ(flags, expected);
}

TEST(RulesTest, WinCheck) {
    Grid g = Solved();
    EXPECT_TRUE(Rules::IsSolved(g));
    EXPECT_TRUE(Rules::CheckOneNum(g, 4, 4, g[4][4]));

    Grid empty = g;
    empty[3][3] = 0;
    EXPECT_FALSE(Rules::IsSolved(empty));

    // Swapping two digits of a row keeps the row valid but breaks columns.
    Grid swapped = g;
    std::swap(swapped[0][0], swapped[0][1]);
    EXPECT_FALSE(Rules::IsSolved(swapped));
    EXPECT_FALSE(Rules::CheckOneNum(swapped, 0, 0, swapped[0][0]));

    // A clash only within the zone.
    Grid zone{};
    zone[0][0] = 7;
    zone[1][1] = 7;
    EXPECT_FALSE(Rules::CheckOneNum(zone, 0, 0, 7));
    // The cell is empty here: the digit is judged as passed in, whatever the grid holds at that
    // place.
    EXPECT_TRUE(Rules::CheckOneNum(zone, 0, 3, 6));
    EXPECT_FALSE(Rules::CheckOneNum(zone, 0, 3, 0));
}

}  // namespace
