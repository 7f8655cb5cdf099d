#include "engine/SudokuCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "engine/Rules.h"
#include "oracle/engine/SudokuCore.h"

namespace {

const char* kSolved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

Matrix Puzzle(const std::string& text) { return Matrix::FromGrid(*grid::Parse(text)); }

// Fewest and most blanks over all rows, columns and zones.
std::pair<int, int> BlankRange(const Grid& g) {
    int lo = 9, hi = 0;
    for (int u = 0; u < 9; ++u) {
        int row = 0, col = 0, zone = 0;
        for (int i = 0; i < 9; ++i) {
            row += g[u][i] == 0;
            col += g[i][u] == 0;
            zone += g[3 * (u / 3) + i / 3][3 * (u % 3) + i % 3] == 0;
        }
        lo = std::min({lo, row, col, zone});
        hi = std::max({hi, row, col, zone});
    }
    return {lo, hi};
}

TEST(SudokuCoreTest, SparseMatrixRowsAndColumns) {
    const Matrix empty = SudokuCore::createSparseMatrix(Matrix(9, 9));
    EXPECT_EQ(empty.length, 729);
    const Matrix full = SudokuCore::createSparseMatrix(Puzzle(kSolved));
    EXPECT_EQ(full.length, 81);
    // Digit 5 at (4, 7), zone 5: the four columns of the table.
    Matrix one(9, 9);
    one.set(4, 7, 5);
    const Matrix rows = SudokuCore::createSparseMatrix(one);
    EXPECT_EQ(rows.length, 80 * 9 + 1);
    // The 43 empty cells before (4, 7) contribute nine rows each.
    const auto& given = rows.get((4 * 9 + 7) * 9);
    std::vector<int> ones;
    for (int j = 0; j < 324; ++j)
        if (given[static_cast<std::size_t>(j)] == 1) ones.push_back(j);
    EXPECT_EQ(ones, (std::vector<int>{43, 81 + 36 + 4, 162 + 63 + 4, 243 + 45 + 4}));
    for (const auto& row : empty.toArray()) {
        ASSERT_EQ(row.size(), 324u);
        EXPECT_EQ(std::count(row.begin(), row.end(), 1), 4);
    }
}

TEST(SudokuCoreTest, CoverMatrixRoundTrip) {
    const Matrix g = Puzzle(kSolved);
    EXPECT_EQ(SudokuCore::coverMatrixToSudoku(SudokuCore::createSparseMatrix(g)), g);
}

TEST(SudokuCoreTest, BlankBounds) {
    // Level 1 allows 3 to 7 blanks per unit. Start from 4 blanks in every unit
    // (digits 1 to 4 blanked), give row 0 four more spread over its zones and
    // put one back in row 8: 39 blanks in all, every unit in bounds but row 0.
    Grid g = *grid::Parse(kSolved);
    for (auto& row : g)
        for (int& v : row)
            if (v <= 4) v = 0;
    int added = 0;
    for (int c = 0; c < 9 && added < 4; ++c)
        if (g[0][c] != 0 && (c % 3 != 2)) {
            g[0][c] = 0;
            ++added;
        }
    for (int c = 0; c < 9; ++c)
        if (g[8][c] == 0) {
            g[8][c] = 1;  // any digit: only blanks count
            break;
        }
    ASSERT_EQ(81 - grid::CountGivens(g), 39);
    int rowBlanks = 0;
    for (int v : g[0]) rowBlanks += v == 0;
    ASSERT_EQ(rowBlanks, 8);
    for (int u = 0; u < 9; ++u) {
        int col = 0, zone = 0, row = 0;
        for (int i = 0; i < 9; ++i) {
            row += g[u][i] == 0;
            col += g[i][u] == 0;
            zone += g[3 * (u / 3) + i / 3][3 * (u % 3) + i % 3] == 0;
        }
        if (u > 0) {
            ASSERT_TRUE(row >= 3 && row <= 7) << "row " << u;
        }
        ASSERT_TRUE(col >= 3 && col <= 7) << "column " << u;
        ASSERT_TRUE(zone >= 3 && zone <= 7) << "zone " << u;
    }
    EXPECT_FALSE(SudokuCore::testBlankNumber(Matrix::FromGrid(g), 1));
    EXPECT_TRUE(SudokuCore::testBlankNumber(Matrix::FromGrid(g), 7));  // any other level: 0..9
    struct Case {
        int level;
        int blanksPerUnit;  // a grid with exactly this many blanks in every unit
        bool pass;
    };
    // A Latin-square layout: blank the cells whose digit is <= k, which puts
    // k blanks in every row, column and zone.
    const Case cases[] = {{1, 2, false}, {1, 3, true}, {1, 7, true}, {1, 8, false}, {2, 3, false}, {2, 8, true},
                          {3, 9, true},  {4, 4, false}, {4, 5, true}, {0, 0, true},  {7, 9, true}};
    for (const Case& c : cases) {
        Grid h = *grid::Parse(kSolved);
        for (auto& row : h)
            for (int& v : row)
                if (v <= c.blanksPerUnit) v = 0;
        EXPECT_EQ(SudokuCore::testBlankNumber(Matrix::FromGrid(h), c.level), c.pass)
            << "level " << c.level << ", " << c.blanksPerUnit << " blanks";
    }
}

TEST(SudokuCoreTest, UniquenessTestAndCounting) {
    SudokuCore core(1);
    EXPECT_FALSE(core.testOnlyAns(Matrix(9, 9)));
    EXPECT_TRUE(core.testOnlyAns(Puzzle(kSolved)));
    Grid g = *grid::Parse(kSolved);
    struct Case {
        const char* what;
        Grid grid;
        int count;
    };
    Grid clash = g;
    clash[0][0] = clash[0][1];
    Grid rectangle = g;  // a 2x2 block of blanks that the rest of the grid pins down
    for (int r : {0, 1})
        for (int c : {0, 1}) rectangle[r][c] = 0;
    Grid onlyOneGiven{};
    onlyOneGiven[0][0] = 5;
    const Case cases[] = {
        {"full", g, 1},
        {"clashing givens", clash, 0},
        {"four blanks", rectangle, 1},
        {"one given", onlyOneGiven, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(core.CountSolutions(c.grid, 2), c.count) << c.what;
}

TEST(SudokuCoreTest, SolveGivesTheSolutionsInOrder) {
    SudokuCore core(1);
    const Matrix full = Puzzle(kSolved);
    Grid holes = full.toGrid();
    holes[0][0] = 0;
    const auto one = core.solve(Matrix::FromGrid(holes));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], full);
    EXPECT_EQ(core.getAns(), full);
    EXPECT_EQ(core.getPuz(), Matrix::FromGrid(holes));

    // A deadly rectangle left blank: two solutions, in the reference's order.
    Grid two = full.toGrid();
    // Two digits swapped across two rows of one band and two columns: the
    // cells can take either arrangement.
    bool found = false;
    for (int r1 = 0; r1 < 9 && !found; ++r1)
        for (int r2 = r1 + 1; r2 < 3 * (r1 / 3) + 3 && !found; ++r2)
            for (int c1 = 0; c1 < 9 && !found; ++c1)
                for (int c2 = c1 + 1; c2 < 9 && !found; ++c2)
                    if (two[r1][c1] == two[r2][c2] && two[r1][c2] == two[r2][c1]) {
                        two[r1][c1] = two[r1][c2] = two[r2][c1] = two[r2][c2] = 0;
                        found = true;
                    }
    ASSERT_TRUE(found);
    const auto both = core.solve(Matrix::FromGrid(two));
    oracle::SudokuCore reference(1);
    EXPECT_EQ(both, reference.solve(Matrix::FromGrid(two)));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NE(both[0], both[1]);
    EXPECT_EQ(core.getAns(), both[0]);

    Grid clash = full.toGrid();
    clash[0][0] = clash[0][1];
    EXPECT_TRUE(core.solve(Matrix::FromGrid(clash)).empty());
    EXPECT_EQ(core.getAns(), Matrix(9, 9));
}

TEST(SudokuCoreTest, InitAtEveryLevel) {
    struct Case {
        int level;  // 0 stands for init()
        bool useDefault;
        int givens, fewest, most;
    };
    const Case cases[] = {{1, false, 42, 3, 7}, {2, false, 36, 4, 8}, {3, false, 30, 4, 9},
                          {4, false, 26, 5, 9}, {0, false, 36, 4, 8}, {7, false, 36, 4, 8},
                          {0, true, 36, 4, 8}};
    for (const Case& c : cases) {
        SudokuCore core(100 + static_cast<std::uint64_t>(c.level));
        const auto result = c.useDefault ? core.init() : core.init(c.level);
        const std::string what = c.useDefault ? "init()" : "init(" + std::to_string(c.level) + ")";
        ASSERT_EQ(result.size(), 2u) << what;
        EXPECT_EQ(result[0], core.puzzle) << what;
        EXPECT_EQ(result[1], core.ans) << what;
        const Grid p = core.getPuzGrid(), a = core.getAnsGrid();
        EXPECT_EQ(grid::CountGivens(p), c.givens) << what;
        EXPECT_TRUE(Rules::IsSolved(a)) << what;
        std::vector<int> row0(a[0].begin(), a[0].end());
        std::sort(row0.begin(), row0.end());
        EXPECT_EQ(row0, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << what;
        for (int r = 0; r < 9; ++r)
            for (int col = 0; col < 9; ++col)
                if (p[r][col] != 0) {
                    EXPECT_EQ(p[r][col], a[r][col]) << what;
                }
        const auto [lo, hi] = BlankRange(p);
        EXPECT_GE(lo, c.fewest) << what;
        EXPECT_LE(hi, c.most) << what;
        const auto solutions = core.solve(core.puzzle);
        ASSERT_EQ(solutions.size(), 1u) << what;
        EXPECT_EQ(solutions[0], result[1]) << what;
    }
}

TEST(SudokuCoreTest, SeedsAndSmallHelpers) {
    SudokuCore a(42), b(42), c(43);
    EXPECT_EQ(a.init(3), b.init(3));
    EXPECT_NE(a.init(3), c.init(3));
    EXPECT_NE(a.init(3), b.init(2));  // b has moved on; a new draw differs
    // Unseeded cores differ from each other.
    SudokuCore x, y;
    EXPECT_NE(x.init(1), y.init(1));

    EXPECT_EQ(SudokuCore::getBlock(4, 7), 5);
    EXPECT_EQ(SudokuCore::getBlock(8, 0), 6);
    const int clues[] = {0, 42, 36, 30, 26, 0};
    for (int level = 0; level <= 5; ++level) EXPECT_EQ(SudokuCore::getClue(level), clues[level]) << level;

    // Shuffle permutes and, with one engine, does not repeat itself.
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<int> before = list;
    a.Shuffle(list);
    std::vector<int> once = list;
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, before);
    std::vector<int> again = before;
    a.Shuffle(again);
    EXPECT_NE(again, once);
}

}  // namespace

namespace {

// What the generator made for these seeds before it could be cut into slices:
// the puzzle and the number of sets of givens drawn.
struct Golden {
    std::uint64_t seed;
    int level;
    long draws;
    const char* puzzle;
};
const Golden kGolden[] = {
    {1u, 1, 10, "..4671.98..3..5.4791.......3627.....74..186.58..43.9.24.856.2...951.78..13.89..5."},
    {1u, 4, 51156, "......39.6..9....7.17..4..63....9.81.4...8......43.9..478.6.......1....31......5."},
    {7u, 2, 1454, ".315..6....7...4...6.841.7....7.4.32.5...8..46...5.7..1.4.8..292.6.138..3..27.1.6"},
    {7u, 4, 60836, ".3...7..8.2........698.......87.4.3...2.3.9.....9..7.11..68..2..9...3.5......9.4."},
    {42u, 3, 19, ".5..4..9.4..5..3.69.1..35..3.....1.4.18..9.2..4...7..3.95.....126.8.......7.2..5."},
    {2026u, 2, 1279, "..2.51..63.....5.7546.9..2.29.5.4.....32.8....65..934.659....83...9152.....68...5"},
    {2026u, 4, 59151, "....514...8.....9....3.7.2.29.5.....4..2.87...6.....4..5.7..18.7.8...........39.5"},
    {123456789u, 3, 157, "...2..8.....5189....7....5...18.6.92..6..178..9......6.2..9.5.3..9.7.1..16...5..9"},
    {123456789u, 4, 3111, ".1..67.3.6.3...9.........51.7.8....2.....1.8.89......6..819....3....2.4..6...52.."},
};

TEST(SudokuCoreTest, SlicesGiveTheSamePuzzleAfterTheSameDraws) {
    for (const Golden& g : kGolden) {
        for (long slice : {SudokuCore::kUnlimited, 1L, 7L, 4096L}) {
            SudokuCore core(g.seed);
            const std::string what = "seed " + std::to_string(g.seed) + " level " + std::to_string(g.level) +
                                     " slice " + std::to_string(slice);
            if (slice == SudokuCore::kUnlimited) {
                core.init(g.level);
            } else {
                core.Begin(g.level);
                long steps = 1;
                while (!core.Step(slice)) ++steps;
                // No slice draws more than it was given.
                EXPECT_EQ(steps, (g.draws + slice - 1) / slice) << what;
                EXPECT_TRUE(core.Step(slice)) << what;  // a finished core stays finished
            }
            EXPECT_EQ(core.drawsTried(), g.draws) << what;
            EXPECT_EQ(grid::ToPuzzleString(core.getPuzGrid()), g.puzzle) << what;
        }
    }
    // Puzzles in a row from one engine come out the same either way.
    SudokuCore whole(99), sliced(99);
    for (int i = 0; i < 3; ++i) {
        whole.init(4);
        sliced.Begin(4);
        while (!sliced.Step(500)) {
        }
        EXPECT_EQ(sliced.getPuz(), whole.getPuz()) << i;
        EXPECT_EQ(sliced.getAns(), whole.getAns()) << i;
        EXPECT_EQ(sliced.drawsTried(), whole.drawsTried()) << i;
    }
}

}  // namespace
