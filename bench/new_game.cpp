// Starting a 26-givens game from the new-game menu, as a player does: the
// tap, then frames at 60 fps (each drawn through SDL's software renderer)
// until the new board shows. Reported per new game: the worst frame and the
// frames it took, beside the puzzle made in one call (the generator alone).
// The closing lines give the ratios of this run.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "FrameBench.h"
#include "engine/SudokuCore.h"
#include "game/GameController.h"
#include "support/PlayHarness.h"

namespace {

using tess::PlayHarness;
using Clock = std::chrono::steady_clock;

const std::string kMenu = "Game/SudokuPanel/NewMenu/";

// Every generate button open: 50 finished standard puzzles.
tess::PlayOptions Unlocked() {
    return {.store = {{"FirstGame", 1}, {"MaxBankIndex1", 50}, {"CurrentBankIndex1", 50}}};
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_NewGame26(benchmark::State& state) {
    tess::SdlWindow& window = tess::bench::OffscreenWindow("bench_new_game");
    PlayHarness play(Unlocked());
    play.RunFor(1.7f);
    double worst = 0;
    long frames = 0, games = 0;
    for (auto _ : state) {
        play.Tap(kMenu + "DoubleNumMenu/Buttons/MenuBtn");
        play.RunFor(0.6f);
        play.Tap(kMenu + "MainMenu/NewGameBtn");
        play.RunFor(0.6f);
        const int before = tess::GameController::gameNum;
        const auto start = Clock::now();
        play.Click(kMenu + "NewGameMenu/GenerateSelect/Generate26Btn");
        // Frames until the new scene's board shows its puzzle.
        for (int i = 0; i < 100000; ++i) {
            const auto t0 = Clock::now();
            tess::bench::StepAndDraw(play, &window);
            worst = std::max(worst, Ms(Clock::now() - t0));
            ++frames;
            if (tess::GameController::gameNum != before && tess::SceneManager::Current() &&
                !tess::SceneManager::IsBusy())
                break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        ++games;
        play.RunFor(0.6f);  // the pad slides in
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["frames_per_game"] = double(frames) / double(std::max(1L, games));
}

void BM_Generate26OneCall(benchmark::State& state) {
    SudokuCore core(20240611);
    for (auto _ : state) benchmark::DoNotOptimize(core.init(4));
}

BENCHMARK(BM_NewGame26)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(BM_Generate26OneCall)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return tess::bench::RunWithRatios(argc, argv, [](tess::bench::RatioReporter& reporter) {
        reporter.PrintRatio("BM_NewGame26/iterations:10/manual_time", "BM_Generate26OneCall", 2);
    });
}
