// The puzzle engine side by side: the game's generator against the plain
// reference on the same seeds, against qqwing generating puzzles, and the
// solver against `qqwing --solve` on qqwing's expert puzzles. Every row
// prints its own ratio; times are per puzzle.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/SudokuCore.h"
#include "oracle/engine/SudokuCore.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Wall time of a shell command, in milliseconds; its output is discarded.
double TimeCommandMs(const std::string& command) {
    const auto start = Clock::now();
    const int status = std::system((command + " > /dev/null 2>&1").c_str());
    const double ms = MsSince(start);
    return status == 0 ? ms : -1.0;
}

bool HaveQqwing() { return std::system("command -v qqwing > /dev/null 2>&1") == 0; }

std::string TempFile(const char* name) { return std::string(TESS_BINARY_DIR) + "/" + name; }

// Fast and reference on the same seeds: the same puzzles, so the ratio is the
// cost of the same work.
void BM_GenerateVsReference(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    std::uint64_t seed = 1;
    double fastMs = 0, refMs = 0;
    long n = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        SudokuCore fast(seed);
        fast.init(level);
        const double f = MsSince(start);
        start = Clock::now();
        oracle::SudokuCore reference(seed);
        reference.init(level);
        refMs += MsSince(start);
        fastMs += f;
        ++n;
        ++seed;
        state.SetIterationTime(f / 1000.0);
        if (!(fast.puzzle == reference.puzzle)) state.SkipWithError("fast and reference differ");
    }
    state.counters["fast_ms"] = fastMs / static_cast<double>(n);
    state.counters["ref_ms"] = refMs / static_cast<double>(n);
    state.counters["ref/fast"] = refMs / fastMs;
}
BENCHMARK(BM_GenerateVsReference)->Arg(1)->Arg(2)->Arg(3)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateVsReference)->Arg(4)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Mean and 99th percentile over 1000 puzzles (seeds 1..1000).
void BM_GenerateDistribution(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    constexpr int kPuzzles = 1000;
    for (auto _ : state) {
        std::vector<double> ms;
        ms.reserve(kPuzzles);
        double draws = 0;
        for (int i = 0; i < kPuzzles; ++i) {
            const auto start = Clock::now();
            SudokuCore core(static_cast<std::uint64_t>(i + 1));
            core.init(level);
            ms.push_back(MsSince(start));
            draws += static_cast<double>(core.drawsTried());
        }
        double sum = 0;
        for (double v : ms) sum += v;
        std::sort(ms.begin(), ms.end());
        state.counters["mean_ms"] = sum / kPuzzles;
        state.counters["p99_ms"] = ms[kPuzzles * 99 / 100];
        state.counters["max_ms"] = ms.back();
        state.counters["draws"] = draws / kPuzzles;
        state.counters["ns/draw"] = sum * 1e6 / draws;
    }
}
BENCHMARK(BM_GenerateDistribution)->Arg(3)->Arg(4)->Iterations(1)->Unit(benchmark::kSecond);

// qqwing generating (and checking) the same number of puzzles in a subprocess,
// its start-up subtracted, against our generator at the given level.
void BM_GenerateVsQqwing(benchmark::State& state) {
    if (!HaveQqwing()) {
        state.SkipWithError("qqwing is not installed");
        return;
    }
    const int level = static_cast<int>(state.range(0));
    constexpr int kPuzzles = 100;
    for (auto _ : state) {
        const double startup = TimeCommandMs("qqwing --generate 0 --one-line");
        const double theirs = TimeCommandMs("qqwing --generate " + std::to_string(kPuzzles) + " --one-line") - startup;
        const auto start = Clock::now();
        SudokuCore core(7);
        for (int i = 0; i < kPuzzles; ++i) core.init(level);
        const double ours = MsSince(start);
        state.counters["ours_ms"] = ours / kPuzzles;
        state.counters["qqwing_ms"] = theirs / kPuzzles;
        state.counters["qqwing/ours"] = theirs / ours;
    }
}
BENCHMARK(BM_GenerateVsQqwing)->Arg(3)->Arg(4)->Iterations(1)->Unit(benchmark::kSecond);

// Solving qqwing's expert puzzles: our solver (which also proves the solution
// unique) against `qqwing --solve` on the same file, start-up subtracted.
void BM_SolveExpertVsQqwing(benchmark::State& state) {
    if (!HaveQqwing()) {
        state.SkipWithError("qqwing is not installed");
        return;
    }
    constexpr int kPuzzles = 200;
    const std::string file = TempFile("bench-expert.txt");
    if (std::system(("qqwing --generate " + std::to_string(kPuzzles) + " --difficulty expert --one-line > " + file)
                        .c_str()) != 0) {
        state.SkipWithError("qqwing --generate failed");
        return;
    }
    std::vector<Matrix> puzzles;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (auto g = grid::Parse(line)) puzzles.push_back(Matrix::FromGrid(*g));
    for (auto _ : state) {
        const double startup = TimeCommandMs("qqwing --solve --one-line < /dev/null");
        const double theirs = TimeCommandMs("qqwing --solve --one-line < " + file) - startup;
        SudokuCore core(1);
        const auto start = Clock::now();
        std::size_t solved = 0;
        for (const Matrix& p : puzzles) solved += core.solve(p).size() == 1;
        const double ours = MsSince(start);
        if (solved != puzzles.size()) state.SkipWithError("a puzzle was not uniquely solved");
        const double n = static_cast<double>(puzzles.size());
        state.counters["ours_us"] = ours * 1000 / n;
        state.counters["qqwing_us"] = theirs * 1000 / n;
        state.counters["qqwing/ours"] = theirs / ours;
    }
    std::remove(file.c_str());
}
BENCHMARK(BM_SolveExpertVsQqwing)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
