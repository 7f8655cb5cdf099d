// The puzzle engine side by side: the game's generator against the plain
// reference on the same seeds, against qqwing generating puzzles, and the
// solver and uniqueness check against `qqwing --solve` on 1000 of qqwing's
// expert puzzles, with the exact-cover search the game used before beside them. Every row
// prints its own ratio; times are per puzzle.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/DancingLinks.h"
#include "engine/Solver.h"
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

// The exact-cover search the fast solver replaced, linked from the grid as
// the game did: the "before" beside it in the same run.
constexpr int kColumns = 324;
std::array<int, 4> ColumnsOf(int id) {
    const int cell = id / 9, d = id % 9, r = cell / 9, c = cell % 9, z = 3 * (r / 3) + c / 3;
    return {1 + cell, 1 + 81 + r * 9 + d, 1 + 162 + c * 9 + d, 1 + 243 + z * 9 + d};
}
int ExactCoverSolve(DancingLinks& links, const Grid& g) {
    links.reset(kColumns);
    for (int cell = 0; cell < 81; ++cell) {
        const int v = g[cell / 9][cell % 9];
        for (int d = 0; d < 9; ++d)
            if (v == 0 || v == d + 1) links.addRow(cell * 9 + d, ColumnsOf(cell * 9 + d));
    }
    return links.search(2);
}
int ExactCoverCount(DancingLinks& links, const Grid& g) {
    std::array<int, 27> used{};
    for (int cell = 0; cell < 81; ++cell)
        if (const int v = g[cell / 9][cell % 9]) {
            const int r = cell / 9, c = cell % 9, bit = 1 << v;
            for (int h : {r, 9 + c, 18 + 3 * (r / 3) + c / 3}) used[static_cast<std::size_t>(h)] |= bit;
        }
    links.reset(kColumns);
    for (int cell = 0; cell < 81; ++cell) {
        const int v = g[cell / 9][cell % 9], r = cell / 9, c = cell % 9;
        if (v) {
            for (int col : ColumnsOf(cell * 9 + v - 1)) links.dropColumn(col);
            continue;
        }
        const int taken = used[static_cast<std::size_t>(r)] | used[static_cast<std::size_t>(9 + c)] |
                          used[static_cast<std::size_t>(18 + 3 * (r / 3) + c / 3)];
        for (int d = 1; d <= 9; ++d)
            if (!(taken & (1 << d))) links.addRow(cell * 9 + d - 1, ColumnsOf(cell * 9 + d - 1));
    }
    return links.search(2);
}

// Microseconds a puzzle for `work` over all of `puzzles`, the best of `rounds`.
template <class Work>
double BestUsPerPuzzle(const std::vector<Grid>& puzzles, int rounds, Work work) {
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        std::size_t unique = 0;
        for (const Grid& p : puzzles) unique += work(p) == 1;
        const double us = MsSince(start) * 1000 / static_cast<double>(puzzles.size());
        if (unique != puzzles.size()) return -1;
        best = std::min(best, us);
    }
    return best;
}

// qqwing's expert puzzles: `qqwing --solve` on the file (start-up
// subtracted) against our solution (which also proves it unique) and our
// uniqueness check, the exact-cover search beside both.
void BM_SolveExpertVsQqwing(benchmark::State& state) {
    if (!HaveQqwing()) {
        state.SkipWithError("qqwing is not installed");
        return;
    }
    constexpr int kPuzzles = 1000;
    const std::string file = TempFile("bench-expert.txt");
    if (std::system(("qqwing --generate " + std::to_string(kPuzzles) + " --difficulty expert --one-line > " + file)
                        .c_str()) != 0) {
        state.SkipWithError("qqwing --generate failed");
        return;
    }
    std::vector<Grid> puzzles;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (auto g = grid::Parse(line)) puzzles.push_back(*g);
    DancingLinks links;
    for (auto _ : state) {
        const double startup = TimeCommandMs("qqwing --solve --one-line < /dev/null");
        const double theirs = (TimeCommandMs("qqwing --solve --one-line < " + file) - startup) * 1000 /
                              static_cast<double>(puzzles.size());
        const double solve = BestUsPerPuzzle(puzzles, 5, [](const Grid& g) { return solver::Solve(g, 2).count; });
        const double count = BestUsPerPuzzle(puzzles, 5, [](const Grid& g) { return solver::Count(g, 2); });
        const double oldSolve = BestUsPerPuzzle(puzzles, 1, [&](const Grid& g) { return ExactCoverSolve(links, g); });
        const double oldCount = BestUsPerPuzzle(puzzles, 1, [&](const Grid& g) { return ExactCoverCount(links, g); });
        if (solve < 0 || count < 0 || oldSolve < 0 || oldCount < 0) state.SkipWithError("a puzzle was not uniquely solved");
        state.counters["solve_us"] = solve;
        state.counters["qqwing_us"] = theirs;
        state.counters["solve/qqwing"] = solve / theirs;
        state.counters["unique_us"] = count;
        state.counters["exact_cover_solve_us"] = oldSolve;
        state.counters["exact_cover_unique_us"] = oldCount;
        std::printf("solve qqwing expert  %8.2f us   qqwing %8.2f us   ratio %5.3f  (exact-cover search %.2f us)\n", solve,
                    theirs, solve / theirs, oldSolve);
        std::printf("uniqueness check     %8.2f us   goal  %8.2f us            (exact-cover search %.2f us)\n", count,
                    10.0, oldCount);
    }
    std::remove(file.c_str());
}
BENCHMARK(BM_SolveExpertVsQqwing)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
