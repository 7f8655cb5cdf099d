/*
 * Holds what the commands share: the help text, the usage error, strict number parsing and the
 * timing report. The parsers return an empty optional instead of printing, so each command words
 * its own error. Messages go to standard error, which keeps standard output for puzzles.
 */
#include "Commands.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>

void PrintUsage(std::ostream& out) {
    out << "Usage: tessaroo-puzzle COMMAND [OPTIONS]\n"
           "Puzzles are 81-character lines, row by row; '.' or '0' is an empty cell.\n"
           "\n"
           "Commands:\n"
           "  generate --level 1..4 [--count N] [--seed S] [--solution] [--report]\n"
           "      print N (default 1) new puzzles with 42, 36, 30 or 26 givens that\n"
           "      need singles (1, 2), subsets at most (3) or more, never a trial (4);\n"
           "      --solution appends each puzzle's solution after a space;\n"
           "      the same seed always gives the same puzzles;\n"
           "      --report prints the time per puzzle (p50, p99, worst) on standard error\n"
           "  daily DATE [--days N] [--rule R] [--report]\n"
           "      print the daily puzzles of N (default 1) days from DATE (YYYY-MM-DD)\n"
           "  practice-table [--from S] [--count N] [--per K] [--jobs J] | --recheck\n"
           "      walk the puzzles of seeds S .. S+N-1 (default 1, 1000) on J threads and\n"
           "      print the practice table (C++) of the first K (default 2) per technique;\n"
           "      --recheck prints the table compiled in, less what no longer teaches\n"
           "  solve   read puzzles from standard input, print each solution\n"
           "  check   read puzzles from standard input, print unique, multiple or none\n"
           "  rate    read puzzles from standard input, print the hardest technique,\n"
           "          its place on the difficulty scale (1.0 .. 10.0) and the score\n"
           "  --help     show this text\n"
           "  --version  print the version\n"
           "\n"
           "solve and check name every line they cannot handle on standard error and\n"
           "then exit with status 1; bad usage exits with status 2.\n";
}

// Returns the exit status so that a command can print the message and leave in one return
// statement.
int UsageError(std::string_view message) {
    std::cerr << "tessaroo-puzzle: " << message << " (see tessaroo-puzzle --help)\n";
    return 2;
}

// The whole text must be a number that fits: "12x", " 12", "+12" and an empty text all give
// nullopt, and so does an overflow. A minus sign is accepted, so callers check the range
// themselves.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// As ParseInteger, but "-1" is refused and values up to the full 64 bits pass, as a seed may need.
std::optional<std::uint64_t> ParseUnsigned(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

void Timings::Start() { start_ = std::chrono::steady_clock::now(); }

// Each Stop adds one time, measured from the latest Start, so the two must be called in pairs.
void Timings::Stop() {
    ms_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count());
}

void Timings::Print(std::ostream& out) const {
    if (ms_.empty()) return;
    std::vector<double> sorted = ms_;
    // The formula below rounds the rank up in whole numbers: with 10 times, p50 is (500 + 99) /
    // 100 - 1 = 4, the fifth smallest, and p99 is index 9, the largest. A single time gives index
    // 0 for both.
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest time at least that share of the puzzles took.
    auto at = [&](int percent) { return sorted[(sorted.size() * percent + 99) / 100 - 1]; };
    char line[128];
    std::snprintf(line, sizeof line, "%zu puzzles, ms per puzzle: p50 %.1f, p99 %.1f, worst %.1f\n", sorted.size(),
                  at(50), at(99), sorted.back());
    out << line;
}
