// The hint against the frame: each of the 450 bank puzzles, and apart the
// hard puzzles kept for the hint's walk, followed from its start, hint by
// hint. A position's whole ladder is the hint with every rung worded (each
// elimination step located, the single, the entry). Reports the worst, its
// ratio to the 2 ms budget, to a 60 Hz frame and to rating the whole puzzle.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "board/HintGuide.h"
#include "engine/Hint.h"
#include "engine/Rater.h"
#include "engine/SudokuCore.h"
#include "game/Bank.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Position {
    std::string name;
    Grid givens, board, solution;
};

// Every position of a puzzle's walk, the hint's digit entered each time.
void AddWalk(std::vector<Position>& out, const std::string& name, const Grid& g) {
    SudokuCore core(3);
    const Grid solution = core.solve(Matrix::FromGrid(g)).front().toGrid();
    Grid board = g;
    for (int entered = 0;; ++entered) {
        const Hint h = Hints::Find(g, board, solution);
        if (h.kind == Hint::Kind::None) break;
        out.push_back({name + " +" + std::to_string(entered), g, board, solution});
        board[h.Row()][h.Col()] = h.digit;
    }
}

const std::vector<Position>& BankPositions() {
    static const std::vector<Position> all = [] {
        static const char* kNames[] = {"easy", "medium", "hard", "unfair", "extreme"};
        std::vector<Position> out;
        for (int level = 1; level <= 5; ++level)
            for (int i = 0; i < tess::Bank::GetLength(static_cast<tess::StandardLevel>(level - 1)); ++i)
                AddWalk(out, std::string(kNames[level - 1]) + " " + std::to_string(i), *tess::Bank::GetSodoku(level, i));
        return out;
    }();
    return all;
}

// The hard puzzles of the hint's walk, one a line, "." an empty cell.
const std::vector<Position>& HardPositions() {
    static const std::vector<Position> all = [] {
        std::vector<Position> out;
        std::ifstream in(std::string(TESS_SOURCE_DIR) + "/tests/bank/hard-puzzles.txt");
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.size() < 81 || line[0] == '#') continue;
            Grid g{};
            for (int c = 0; c < 81; ++c) g[c / 9][c % 9] = line[c] >= '1' && line[c] <= '9' ? line[c] - '0' : 0;
            AddWalk(out, "hard " + std::to_string(n++), g);
        }
        return out;
    }();
    return all;
}

double Us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Each iteration times every position; a position's time is its best over
// the iterations (a busy machine only ever adds), the worst is the largest.
void WorstLadder(benchmark::State& state, const std::vector<Position>& positions) {
    std::vector<double> best(positions.size(), 1e18);
    double total = 0, rateOfWorst = 0;
    long n = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Position& p = positions[i];
            const auto start = Clock::now();
            const Hint h = Hints::Find(p.givens, p.board, p.solution);
            const auto ladder = tess::HintGuide::Ladder(h);
            const double us = Us(Clock::now() - start);
            benchmark::DoNotOptimize(ladder.size());
            total += us;
            ++n;
            best[i] = std::min(best[i], us);
        }
    }
    const auto worstAt = static_cast<std::size_t>(std::max_element(best.begin(), best.end()) - best.begin());
    const double worst = best[worstAt];
    const std::string where = positions[worstAt].name;
    // The worst position once more beside a full rating of its puzzle.
    for (const Position& p : positions)
        if (p.name == where) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(Rater::Rate(p.givens).score);
            rateOfWorst = Us(Clock::now() - start);
        }
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["mean_us"] = total / static_cast<double>(std::max(1L, n));
    state.counters["worst_us"] = worst;
    state.counters["worst/2ms"] = worst / 2000.0;
    state.counters["worst/frame"] = worst / (1e6 / 60.0);
    state.counters["worst/rate"] = rateOfWorst > 0 ? worst / rateOfWorst : 0;
    state.SetLabel("worst at " + where);
}
void BM_HintWorstLadderOfTheBank(benchmark::State& state) { WorstLadder(state, BankPositions()); }
void BM_HintWorstLadderOfTheHardSets(benchmark::State& state) { WorstLadder(state, HardPositions()); }
BENCHMARK(BM_HintWorstLadderOfTheBank)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_HintWorstLadderOfTheHardSets)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
