/*
 * Checks the calendar sums behind the daily puzzle and the puzzles made from dates. The first test
 * covers reading a date, counting days, and finding its weekday and level. The second makes whole
 * puzzles and compares them with stored grids.
 */
#include "engine/Daily.h"

#include <gtest/gtest.h>

#include "engine/SudokuCore.h"

namespace {

TEST(DailyTest, DatesParseAndCount) {
    // A text passes only as a real day written yyyy-mm-dd: 2000 is a leap year because 400 divides
    // it, 1900 is not, and 2026-1-01 lacks a digit.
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
    // The difference is 2 because 29 February 2000 lies in between.
    EXPECT_EQ(daily::DayNumber(*daily::ParseDate("2000-03-01")) - daily::DayNumber(*daily::ParseDate("2000-02-28")), 2);
    EXPECT_EQ(daily::DayNumber(*daily::ParseDate("2027-01-01")) - daily::DayNumber(*daily::ParseDate("2026-12-31")), 1);
    // 2026-12-21 is a Monday, 2026-12-27 a Sunday.
    for (int d = 21; d <= 27; ++d) EXPECT_EQ(daily::Weekday({2026, 12, d}), d - 21);
    // Index 0 is Monday, so the level climbs from 1 there to 4 on Sunday.
    const int levels[] = {1, 1, 2, 2, 3, 3, 4};
    for (int d = 21; d <= 27; ++d) EXPECT_EQ(daily::Level({2026, 12, d}), levels[d - 21]);
}

// The rule is fixed: these puzzles are what every copy of the game shows on
// those days (the browser test checks the same three).
TEST(DailyTest, TheRuleGivesFixedUniquePuzzles) {
    const struct {
        daily::Date date;
        const char* puzzle;
    } cases[] = {
        {{2026, 12, 21}, "....82941..135..2..28.74..573.....1.1..43..78.8.7.14..357..618.6..8.7..4.495137.."},
        {{2026, 12, 25}, "..3.81.7..9.5.38.11...2.9.5.4.....96...75.2.....6..4....7..9....5..4...9.6.2..74."},
        {{2027, 3, 6}, "......4...6..87....2....35.5.4268.....3....94.7...9.2884.5....2..187.9.5.5.1....."},
    };
    SudokuCore core(1);
    for (const auto& c : cases) {
        const daily::Puzzle p = daily::Make(c.date);
        EXPECT_EQ(grid::ToPuzzleString(p.givens), c.puzzle) << daily::ToString(c.date);
        // Counting as far as 2 is enough to tell a unique puzzle from one with several solutions.
        EXPECT_EQ(core.CountSolutions(p.givens, 2), 1);
        EXPECT_EQ(p.level, daily::Level(c.date));
    }
    EXPECT_NE(daily::Seed({2026, 12, 25}), daily::Seed({2026, 12, 26}));
}

}  // namespace
