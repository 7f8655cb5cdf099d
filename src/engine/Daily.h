#pragma once
// The puzzle of the day: the same on every copy of the game, on every
// platform, offline. Rule 1: the generator's seed is SplitMix64 of
// 0x7E55A400D0000001 xor (year * 10000 + month * 100 + day), the level
// follows the weekday (Monday and Tuesday 42 givens, Wednesday and Thursday
// 36, Friday and Saturday 30, Sunday 26). The generator draws only integers
// from its own engine, so the standard library cannot change the puzzle; a
// changed rule gets a new number and its own cache key.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Grid.h"

namespace daily {

inline constexpr int kRule = 1;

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
int Level(const Date& date);    // the generator's level, 1..4
std::uint64_t Seed(const Date& date);

struct Puzzle {
    Date date;
    int level = 1;
    Grid givens{};
};

// Makes the day's puzzle (the 26-givens Sunday takes the longest).
Puzzle Make(const Date& date);

}  // namespace daily
