#pragma once
// The commands of tessaroo-puzzle. Each takes the arguments after its name and
// returns the exit status: 0 done, 1 some input line failed, 2 bad usage.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

using Args = std::span<const std::string_view>;

int RunGenerate(Args args);
int RunSolve(Args args, std::istream& in);
int RunCheck(Args args, std::istream& in);
int RunRate(Args args, std::istream& in);

// Shared by the commands.
void PrintUsage(std::ostream& out);
// One line on standard error, exit status 2.
int UsageError(std::string_view message);
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<std::uint64_t> ParseUnsigned(std::string_view text);
