/*
 * Holds what the commands share: the help text, the usage error and strict number parsing. The
 * parsers print nothing and return an empty optional, so the calling command words its own message
 * and passes on the 2 from UsageError.
 */
#include "Commands.h"

#include <charconv>
#include <iostream>

void PrintUsage(std::ostream& out) {
    out << "Usage: tessaroo-puzzle COMMAND [OPTIONS]\n"
           "Puzzles are 81-character lines, row by row; '.' or '0' is an empty cell.\n"
           "\n"
           "Commands:\n"
           "  generate --level 1..4 [--count N] [--seed S] [--solution]\n"
           "      print N (default 1) new puzzles with 42, 36, 30 or 26 givens;\n"
           "      --solution appends each puzzle's solution after a space;\n"
           "      the same seed always gives the same puzzles\n"
           "  solve   read puzzles from standard input, print each solution\n"
           "  check   read puzzles from standard input, print unique, multiple or none\n"
           "  rate    read puzzles from standard input, print the hardest technique and the score\n"
           "  --help     show this text\n"
           "  --version  print the version\n"
           "\n"
           "solve and check name every line they cannot handle on standard error and\n"
           "then exit with status 1; bad usage exits with status 2.\n";
}

int UsageError(std::string_view message) {
    std::cerr << "tessaroo-puzzle: " << message << " (see tessaroo-puzzle --help)\n";
    return 2;
}

// Accepts a number only when it fills the whole text: "-5" gives -5, while "5x", "+5", an empty
// text and a value beyond 64 bits give nullopt. Range checks are left to the caller.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Unsigned so that seeds up to 2^64 - 1 fit. from_chars takes no minus sign for this type, so "-1"
// is refused and does not wrap.
std::optional<std::uint64_t> ParseUnsigned(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
