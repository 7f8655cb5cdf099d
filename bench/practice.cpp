// Starting a practice game: picking a position of the table and redrawing it
// (its hint found again, up to four times) for every technique of the
// ladder, beside walking one generated puzzle for the positions it offers,
// which is what a search at start-up would repeat until the technique came
// up (the rarest once in thousands of puzzles). Reports the worst pick, its
// ratio to a 60 Hz frame and to one walk.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/Practice.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_PracticePickVsWalk(benchmark::State& state) {
    double worst = 0, walks = 0;
    std::string where;
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < static_cast<int>(HintTechnique::Trial); ++i)
            for (std::uint64_t seed = 1; seed <= 4; ++seed) {
                const auto t = static_cast<HintTechnique>(i);
                const auto start = Clock::now();
                benchmark::DoNotOptimize(practice::Pick(t, seed).has_value());
                const double ms = Ms(Clock::now() - start);
                if (ms > worst) worst = ms, where = std::string(Hints::Name(t));
            }
        for (std::uint64_t seed = 1; seed <= 20; ++seed, ++n) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(practice::Offered(seed).size());
            walks += Ms(Clock::now() - start);
        }
    }
    const double walk = walks / std::max(1, n);
    state.counters["worst_pick_ms"] = worst;
    state.counters["walk_ms"] = walk;
    state.counters["worst/frame"] = worst / (1000.0 / 60.0);
    state.counters["worst/walk"] = walk > 0 ? worst / walk : 0;
    state.SetLabel("worst at " + where);
}
BENCHMARK(BM_PracticePickVsWalk)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
