#pragma once
// The commands of tessaroo-puzzle. Each takes the arguments after its name and
// returns the exit status: 0 done, 1 some input line failed, 2 bad usage.

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

using Args = std::span<const std::string_view>;

int RunGenerate(Args args);
int RunSolve(Args args, std::istream& in);
int RunCheck(Args args, std::istream& in);
int RunRate(Args args, std::istream& in);
int RunDaily(Args args);
int RunPracticeTable(Args args);

// Shared by the commands.
void PrintUsage(std::ostream& out);
// One line on standard error, exit status 2.
int UsageError(std::string_view message);
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<std::uint64_t> ParseUnsigned(std::string_view text);

// Wall time per made puzzle, printed as p50, p99 and the worst (--report).
class Timings {
public:
    void Start();
    void Stop();
    void Print(std::ostream& out) const;

private:
    std::vector<double> ms_;
    std::chrono::steady_clock::time_point start_;
};
