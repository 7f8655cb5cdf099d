/*
 * Checks the daily puzzle from the date up: parsing text into a date, numbering days, choosing a
 * weekday's level under a rule, and making the puzzle. One test pins exact grids, so a change in
 * seeding, drawing or level choice that alters a listed day shows up as a different string.
 * Another takes freshly made puzzles and judges them by their properties, using a solution counter
 * and the technique gate.
 */
#include "engine/Daily.h"

#include <gtest/gtest.h>

#include "engine/Levels.h"
#include "engine/SudokuCore.h"

namespace {

TEST(DailyTest, DatesParseAndCount) {
    // The refused dates cover leap years (1900 divides by 100 but not by 400, 2000 by both), month
    // and day out of range, a one-digit month, missing dashes, empty text and year 0.
    const struct {
        const char* text;
        bool ok;
    } cases[] = {{"2026-12-25", true}, {"2024-02-29", true}, {"2025-02-29", false}, {"1900-02-29", false},
                 {"2000-02-29", true}, {"2026-13-01", false}, {"2026-00-10", false}, {"2026-1-01", false},
                 {"2026-01-32", false}, {"20260101", false},  {"", false},           {"0000-01-01", false}};
    for (const auto& c : cases) {
        const auto d = daily::ParseDate(c.text);
        EXPECT_EQ(d.has_value(), c.ok) << c.text;
        if (d) {
            EXPECT_EQ(daily::ToString(*d), c.text);
        }
    }
    EXPECT_EQ(daily::DayNumber(*daily::ParseDate("1970-01-01")), 0);
    // 2000 is a leap year, so 29 February lies between the two dates and the difference is 2.
    EXPECT_EQ(daily::DayNumber(*daily::ParseDate("2000-03-01")) - daily::DayNumber(*daily::ParseDate("2000-02-28")), 2);
    EXPECT_EQ(daily::DayNumber(*daily::ParseDate("2027-01-01")) - daily::DayNumber(*daily::ParseDate("2026-12-31")), 1);
    // 2026-12-21 is a Monday, 2026-12-27 a Sunday.
    for (int d = 21; d <= 27; ++d) EXPECT_EQ(daily::Weekday({2026, 12, d}), d - 21);
    // Both tables start at Monday, so 2026-12-25 reads index 4: level 3 under rule 1, level 4
    // under rule 2.
    const int rule1[] = {1, 1, 2, 2, 3, 3, 4};
    const int rule2[] = {1, 2, 3, 3, 4, 4, 5};
    for (int d = 21; d <= 27; ++d) {
        EXPECT_EQ(daily::Level({2026, 12, d}, 1), rule1[d - 21]);
        EXPECT_EQ(daily::Level({2026, 12, d}), rule2[d - 21]);
    }
}

// The rules are fixed: these puzzles are what every copy of the game shows on
// those days (the browser test checks three of them).
TEST(DailyTest, TheRulesGiveFixedPuzzles) {
    const struct {
        daily::Date date;
        int rule;
        const char* puzzle;
    } cases[] = {
        {{2026, 12, 21}, 1, "....82941..135..2..28.74..573.....1.1..43..78.8.7.14..357..618.6..8.7..4.495137.."},
        {{2026, 12, 25}, 1, "..3.81.7..9.5.38.11...2.9.5.4.....96...75.2.....6..4....7..9....5..4...9.6.2..74."},
        {{2027, 3, 6}, 1, "......4...6..87....2....35.5.4268.....3....94.7...9.2884.5....2..187.9.5.5.1....."},
        // A week of rule 2, Monday to Sunday.
        {{2026, 12, 21}, 2, "....82941..135..2..28.74..573.....1.1..43..78.8.7.14..357..618.6..8.7..4.495137.."},
        {{2026, 12, 22}, 2, ".7..8.4...216.7.9.9...14.5...7...23..54.2...92..74...6..29..37.513.7...8.9.8...42"},
        {{2026, 12, 23}, 2, "1...49.577...1...2.4.5....95..9.47...6.2.5.81...1.....8..7..1......913.8......52."},
        {{2026, 12, 24}, 2, "8..........4752.6.2...6..37....15...5.73....24.1.7....783.9...6..9...3...4...89.5"},
        {{2026, 12, 25}, 2, ".....1.....4.738.....4...3.........69..7.42.3..5.9.....8.3......51847....6.2.57.."},
        {{2026, 12, 26}, 2, "....18.9....5.........9.6171...7....9...4...6...9..23847......3.......8..6.78.9.2"},
        {{2026, 12, 27}, 2, "94..6.2...5....7.6.....9...2......54.8.9..6..5...23.8....157......8....23.8......"},
    };
    for (const auto& c : cases) {
        const daily::Puzzle p = daily::Make(c.date, c.rule);
        EXPECT_EQ(grid::ToPuzzleString(p.givens), c.puzzle) << daily::ToString(c.date) << " rule " << c.rule;
        EXPECT_EQ(p.level, daily::Level(c.date, c.rule));
    }
    EXPECT_EQ(daily::Make({2026, 12, 27}).givens, daily::Make({2026, 12, 27}, 2).givens);
    // A rule number of 7 must give the same grid as rule 2.
    EXPECT_EQ(daily::Make({2026, 12, 27}, 7).givens, daily::Make({2026, 12, 27}, 2).givens);
    EXPECT_NE(daily::Seed({2026, 12, 25}), daily::Seed({2026, 12, 26}));
}

// Rule 2's days pass their level's gate with its givens; Sunday's is a minimal
// puzzle that needs chains.
TEST(DailyTest, RuleTwoDaysPassTheirGate) {
    SudokuCore core(1);
    // 3 January 2027 is a Sunday, so the range is two whole weeks with two Sundays.
    for (int day = 3; day <= 16; ++day) {
        const daily::Date date{2027, 1, day};
        const daily::Puzzle p = daily::Make(date);
        const std::string what = daily::ToString(date);
        ASSERT_EQ(core.CountSolutions(p.givens, 2), 1) << what;
        const bool sunday = daily::Weekday(date) == 6;
        GateCheck check(p.givens, sunday ? Gate::Chains : GateOf(p.level));
        // Step returns true once the check is finished, and the verdict is read only after that.
        while (!check.Step(64)) {
        }
        EXPECT_TRUE(check.Passed()) << what;
        if (!sunday) {
            EXPECT_EQ(grid::CountGivens(p.givens), SudokuCore::getClue(p.level)) << what;
            continue;
        }
        EXPECT_EQ(p.level, 5) << what;
        for (int cell = 0; cell < 81; ++cell) {
            Grid less = p.givens;
            // An empty cell has no given to remove; the unchanged grid would count 1 and fail the
            // check below.
            if (less[cell / 9][cell % 9] == 0) continue;
            less[cell / 9][cell % 9] = 0;
            // Counting stops at 2, so 2 means at least two solutions: each given is needed for
            // uniqueness.
            EXPECT_EQ(core.CountSolutions(less, 2), 2) << what << " stays unique without cell " << cell;
        }
    }
}

}  // namespace
