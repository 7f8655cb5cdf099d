/*
 * Checks all arguments first, then makes one puzzle per day and prints it, stepping the date with
 * NextDay. Puzzles go to standard output and times to standard error, so the report never mixes
 * with the puzzles.
 */
#include <iostream>
#include <string>

#include "Commands.h"
#include "engine/Daily.h"
#include "engine/Grid.h"

namespace {

// Leaves the length of months and leap years to ParseDate: it tries the next day number and, if
// that is refused, moves to day 1 of the next month. After December 31, day 32 is refused, month
// 13 becomes 1 and the year goes up.
daily::Date NextDay(daily::Date d) {
    ++d.day;
    if (daily::ParseDate(daily::ToString(d))) return d;
    d.day = 1;
    if (++d.month > 12) d.month = 1, ++d.year;
    return d;
}

}  // namespace

// Prints the daily puzzles of N days from a date, one a line.
int RunDaily(Args args) {
    std::optional<daily::Date> from;
    std::int64_t days = 1;
    int rule = daily::kRule;
    bool report = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--report") {
            report = true;
            continue;
        }
        if (arg != "--days" && arg != "--rule") {
            // Whatever is not a known option is read as the date, so a mistyped option is reported
            // as a bad date; of several dates the last one counts.
            from = daily::ParseDate(arg);
            if (!from) return UsageError("daily: not a date (YYYY-MM-DD): " + std::string(arg));
            continue;
        }
        if (i + 1 >= args.size()) return UsageError("daily: " + std::string(arg) + " needs a value");
        const std::string_view value = args[++i];
        const auto n = ParseInteger(value);
        if (arg == "--days") {
            if (!n || *n < 1 || *n > 100000) return UsageError("daily: --days must be 1..100000, not " + std::string(value));
            days = *n;
        } else {
            if (!n || *n < 1 || *n > daily::kRule)
                return UsageError("daily: --rule must be 1.." + std::to_string(daily::kRule) + ", not " + std::string(value));
            rule = static_cast<int>(*n);
        }
    }
    if (!from) return UsageError("daily: a date (YYYY-MM-DD) is required");

    Timings times;
    daily::Date date = *from;
    for (std::int64_t i = 0; i < days; ++i) {
        times.Start();
        const daily::Puzzle p = daily::Make(date, rule);
        times.Stop();
        std::cout << grid::ToPuzzleString(p.givens) << '\n';
        date = NextDay(date);
    }
    std::cout.flush();
    if (report) times.Print(std::cerr);
    return std::cout ? 0 : 1;
}
