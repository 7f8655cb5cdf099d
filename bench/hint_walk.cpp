// The hint's walk: every bank puzzle followed from its start, hint by hint,
// entering each digit the hint places. Reports the techniques the hints used,
// the guesses, the longest ladder in presses and the slowest position beside
// the 2 ms budget of a position's whole ladder (one timing each: bench_hint
// takes the best of several).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "board/HintGuide.h"
#include "engine/Hint.h"
#include "engine/SudokuCore.h"
#include "game/Bank.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_HintWalkOfTheBank(benchmark::State& state) {
    static const char* kNames[] = {"easy", "medium", "hard", "unfair", "extreme"};
    for (auto _ : state) {
        // Indexed by the numeric value of HintTechnique, so each technique a hint can carry must
        // lie below kHintTechniqueCount. The tallies start afresh in each iteration.
        std::vector<long> uses(kHintTechniqueCount, 0);
        long trials = 0, hints = 0;
        std::size_t longest = 0;
        double worstUs = 0;
        std::string longestAt, worstAt;
        SudokuCore core(3);
        // Levels run from 1 for GetSodoku, while GetLength's enum and kNames count from 0, hence
        // the level - 1: level 3 reads kNames[2], "hard".
        for (int level = 1; level <= 5; ++level)
            for (int i = 0; i < tess::Bank::GetLength(static_cast<tess::StandardLevel>(level - 1)); ++i) {
                const Grid g = *tess::Bank::GetSodoku(level, i);
                // front() needs at least one solution, so a bank puzzle without one would break
                // the walk here.
                const Grid solution = core.solve(Matrix::FromGrid(g)).front().toGrid();
                Grid board = g;
                const std::string name = std::string(kNames[level - 1]) + " " + std::to_string(i);
                // Ends only when Find returns None; g keeps the givens while board fills up.
                for (;;) {
                    const auto start = Clock::now();
                    const Hint h = Hints::Find(g, board, solution);
                    const auto ladder = tess::HintGuide::Ladder(h);
                    const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
                    // Tested after the clock stops, so the closing call that finds nothing is left
                    // out of the hints and the worst time.
                    if (h.kind == Hint::Kind::None) break;
                    ++hints;
                    if (us > worstUs) worstUs = us, worstAt = name;
                    if (ladder.size() > longest) longest = ladder.size(), longestAt = name;
                    if (h.kind == Hint::Kind::Trial) ++trials;
                    // One hint can count several times: two elimination steps and the single they
                    // lead to add three uses, so the uses can add up to more than the hints.
                    for (const HintStep& s : h.steps) ++uses[static_cast<std::size_t>(s.technique)];
                    ++uses[static_cast<std::size_t>(h.single)];
                    // The next Find starts from this digit; without it the walk would stay on the
                    // same position.
                    board[h.Row()][h.Col()] = h.digit;
                }
            }
        state.counters["hints"] = static_cast<double>(hints);
        state.counters["trials"] = static_cast<double>(trials);
        state.counters["longest_presses"] = static_cast<double>(longest);
        state.counters["worst_us"] = worstUs;
        // Microseconds over 2000: a worst of 500 us gives 0.25, and above 1 the budget is
        // exceeded.
        state.counters["worst/2ms"] = worstUs / 2000.0;
        std::printf("longest ladder %zu presses (%s); slowest position %.0f us (%s)\n", longest, longestAt.c_str(),
                    worstUs, worstAt.c_str());
        for (int t = 0; t < kHintTechniqueCount; ++t)
            if (uses[static_cast<std::size_t>(t)])
                std::printf("  %-22s %ld\n", std::string(Hints::Name(static_cast<HintTechnique>(t))).c_str(),
                            uses[static_cast<std::size_t>(t)]);
    }
}
// One iteration walks the whole bank; a further one would print the report again and overwrite the
// counters.
BENCHMARK(BM_HintWalkOfTheBank)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
