#include "engine/Daily.h"

#include <array>
#include <cstdio>

#include "engine/Levels.h"
#include "engine/SudokuCore.h"

namespace daily {

namespace {

bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysIn(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Leap(y) ? 29 : kDays[m - 1];
}

// Each step can be reversed, so two different inputs never give the same result.
std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

constexpr int kChains = 5;

// Puzzles past the basic ladder are rare among the generator's 26-givens draws
// (one unique draw in seven passes, one in fifteen needs chains: a tenth of a
// second a puzzle and a tail of seconds) and common among dug ones: givens
// are taken out of the day's full grid in a random order while the solution
// stays unique, down to `givens` (0: until none can go, a minimal puzzle),
// and the dig is kept when it passes the gate (about one in five, a few
// milliseconds each). A grid gets a few digs before the next is completed,
// so no grid can hold the day up.
Grid Dig(std::uint64_t seed, int givens, Gate gate) {
    constexpr int kDigsPerGrid = 16;
    SudokuCore core(seed);
    std::array<int, 81> order{};
    for (;;) {
        core.Begin(4);
        const Grid full = core.FullGrid();
        for (int dig = 0; dig < kDigsPerGrid; ++dig) {
            for (int i = 0; i < 81; ++i) order[static_cast<std::size_t>(i)] = i;
            core.Shuffle(order);
            Grid g = full;
            int left = 81;
            for (int cell : order) {
                if (left == givens) break;
                int& v = g[cell / 9][cell % 9];
                const int kept = v;
                v = 0;
                if (core.CountSolutions(g, 2) == 1) --left;
                else v = kept;
            }
            if (givens > 0 && left != givens) continue;
            GateCheck check(g, gate);
            while (!check.Step(1 << 20)) {
            }
            if (check.Passed()) return g;
        }
    }
}

}  // namespace

std::optional<Date> ParseDate(std::string_view t) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
    auto number = [&](std::size_t from, std::size_t len, int& out) {
        out = 0;
        for (std::size_t i = from; i < from + len; ++i) {
            if (t[i] < '0' || t[i] > '9') return false;
            out = out * 10 + (t[i] - '0');
        }
        return true;
    };
    Date d;
    if (!number(0, 4, d.year) || !number(5, 2, d.month) || !number(8, 2, d.day)) return std::nullopt;
    // The month range is tested before DaysIn, which uses the month as an index into its table.
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysIn(d.year, d.month)) return std::nullopt;
    return d;
}

std::string ToString(const Date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

// Howard Hinnant's days_from_civil.
long DayNumber(const Date& d) {
    // Years start in March here, so a leap day falls at the end. 1970-01-01 becomes year 1969, era
    // 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 = 0.
    const int y = d.year - (d.month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<long>(era) * 146097 + doe - 719468;
}

int Weekday(const Date& d) {
    // 1970-01-01 was a Thursday (3 with Monday 0).
    const long w = (DayNumber(d) + 3) % 7;
    // The remainder keeps the sign of a day before 1970: 1969-12-28 is day -4, which gives -1 and
    // so 6, Sunday.
    return static_cast<int>(w < 0 ? w + 7 : w);
}

int Level(const Date& d, int rule) {
    static constexpr int kRule1[7] = {1, 1, 2, 2, 3, 3, 4};
    static constexpr int kRule2[7] = {1, 2, 3, 3, 4, 4, kChains};
    return (rule == 1 ? kRule1 : kRule2)[Weekday(d)];
}

std::uint64_t Seed(const Date& d) {
    // 2024-03-05 becomes 20240305.
    const auto ymd = static_cast<std::uint64_t>(d.year * 10000 + d.month * 100 + d.day);
    return SplitMix64(0x7E55A400D0000001ULL ^ ymd);
}

Puzzle Make(const Date& date, int rule) {
    if (rule != 1) rule = 2;
    Puzzle p;
    p.date = date;
    p.level = Level(date, rule);
    if (rule == 1) {
        SudokuCore core(Seed(date));
        core.init(p.level);
        p.givens = core.getPuzGrid();
    } else if (p.level == kChains) {
        p.givens = Dig(Seed(date), 0, Gate::Chains);
    } else if (p.level == 4) {
        p.givens = Dig(Seed(date), SudokuCore::getClue(4), Gate::Beyond);
    } else {
        p.givens = LevelMaker(Seed(date)).Make(p.level);
    }
    return p;
}

}  // namespace daily
