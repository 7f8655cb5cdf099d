#pragma once
// The puzzle of the day: the same on every copy of the game, on every
// platform, offline. The generator's seed is SplitMix64 of
// 0x7E55A400D0000001 xor (year * 10000 + month * 100 + day); the level
// follows the weekday.
//   Rule 1: Monday and Tuesday 42 givens, Wednesday and Thursday 36, Friday
//   and Saturday 30, Sunday 26, each the generator's first unique draw.
//   Rule 2: the levels' technique gates (engine/Levels.h): Monday 42 givens
//   and Tuesday 36, singles; Wednesday and Thursday 30, the basic ladder
//   (these three as the generator makes them); Friday and Saturday 26 givens
//   dug from the day's full grid, beyond the basic ladder; Sunday (level 5)
//   a minimal puzzle dug from it that needs chains. Never a trial.
// The generator draws only integers from its own engine, so the standard
// library cannot change the puzzle. A changed rule gets a new number and its
// own cache key; rule 2 takes in the rater, so a change of the full ladder
// that changes a day's puzzle is a new rule.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Grid.h"

namespace daily {

inline constexpr int kRule = 2;  // the rule new days are made by

struct Date {
    int year = 2000, month = 1, day = 1;
    bool operator==(const Date&) const = default;
};

// "YYYY-MM-DD", a real calendar day of the years 1..9999; nullopt otherwise.
std::optional<Date> ParseDate(std::string_view text);
std::string ToString(const Date& date);
// Days since 1970-01-01 (proleptic Gregorian), for streaks of days in a row.
long DayNumber(const Date& date);
int Weekday(const Date& date);  // 0 Monday .. 6 Sunday
int Level(const Date& date, int rule = kRule);  // 1..4 the generator's level, 5 Sunday's chains
std::uint64_t Seed(const Date& date);

struct Puzzle {
    Date date;
    int level = 1;
    Grid givens{};
};

// Makes the day's puzzle by a rule (1 or 2; another number: kRule).
Puzzle Make(const Date& date, int rule = kRule);

}  // namespace daily
