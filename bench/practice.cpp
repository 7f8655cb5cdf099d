// Starting a practice game: picking a position of the table (decoded, its
// solution found, redrawn) for every technique of the ladder, beside walking
// one generated puzzle for the positions it offers, which a search at
// start-up would repeat until the technique came up (the rarest once in
// thousands of puzzles), and beside one hint on the picked position, which a
// check at start-up would cost. Reports the worst pick, its ratio to a 60 Hz
// frame, to one walk and to the hint.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/Practice.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_PracticePickVsWalk(benchmark::State& state) {
    double worst = 0, walks = 0, hints = 0;
    std::string where;
    int n = 0, picks = 0;
    for (auto _ : state) {
        for (int i = 0; i < static_cast<int>(HintTechnique::Trial); ++i)
            for (std::uint64_t seed = 0; seed < 16; ++seed, ++picks) {
                const auto t = static_cast<HintTechnique>(i);
                auto start = Clock::now();
                const auto p = practice::Pick(t, seed);
                const double ms = Ms(Clock::now() - start);
                if (ms > worst) worst = ms, where = std::string(Hints::Name(t));
                start = Clock::now();
                benchmark::DoNotOptimize(practice::Teaches(*p, t));
                hints += Ms(Clock::now() - start);
            }
        for (std::uint64_t seed = 1; seed <= 20; ++seed, ++n) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(practice::Offered(seed).size());
            walks += Ms(Clock::now() - start);
        }
    }
    const double walk = walks / std::max(1, n), hint = hints / std::max(1, picks);
    state.counters["worst_pick_ms"] = worst;
    state.counters["walk_ms"] = walk;
    state.counters["hint_ms"] = hint;
    state.counters["worst/frame"] = worst / (1000.0 / 60.0);
    state.counters["worst/walk"] = walk > 0 ? worst / walk : 0;
    state.counters["worst/hint"] = hint > 0 ? worst / hint : 0;
    state.SetLabel("worst at " + where);
}
BENCHMARK(BM_PracticePickVsWalk)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
