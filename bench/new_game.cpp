// Ten 26-givens games started from the new-game menu, as a player does: the
// menu button, the new-game button, the 26 button, then frames until the new
// board shows and a little play, every frame at 60 fps drawn through SDL's
// software renderer. Reported: the worst frame after the start-up (menus, the
// wait, the reload and the play, during which the next puzzle is made), in
// CPU time of the main thread as the frame figures count it, and the time
// from the tap to the new board, with the puzzle made in slices
// beside the same run with all of the work inside one frame, as the game did
// before. The generator alone, in one call, gives the scale (its puzzles
// pass the level's technique gate, as the game's do).
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>

#include "FrameBench.h"
#include "engine/Levels.h"
#include "game/GameController.h"
#include "support/PlayHarness.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kMenu = "Game/SudokuPanel/NewMenu/";
double gWorst[2] = {0, 0};  // worst frame, ms: sliced, one frame

// CPU time of this thread: a loaded machine stretches wall time, not this.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void NewGames(benchmark::State& state, bool sliced) {
    tess::SdlWindow& window = tess::bench::OffscreenWindow("bench_new_game");
    // Every generate button open: 50 finished standard puzzles.
    tess::PlayHarness play({.store = {{"FirstGame", 1}, {"MaxBankIndex1", 50}, {"CurrentBankIndex1", 50}}});
    if (!sliced) play.GetRuntime().workStepsPerFrame = INT_MAX;
    double worst = 0;
    auto frame = [&] {
        const double t0 = ThreadCpuMs();
        tess::bench::StepAndDraw(play, &window);
        worst = std::max(worst, ThreadCpuMs() - t0);
    };
    auto run = [&](float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) frame();
    };
    run(1.7f);
    worst = 0;  // the first frames open the fonts: start-up, not a new game
    for (auto _ : state) {
        play.Tap(kMenu + "DoubleNumMenu/Buttons/MenuBtn");
        run(0.6f);
        play.Tap(kMenu + "MainMenu/NewGameBtn");
        run(0.6f);
        const int before = tess::GameController::gameNum;
        const auto start = Clock::now();
        play.Click(kMenu + "NewGameMenu/GenerateSelect/Generate26Btn");
        for (int i = 0; i < 100000 && tess::GameController::gameNum == before; ++i) frame();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        run(1.0f);  // the pad slides in; the next puzzle is made meanwhile
    }
    state.counters["worst_frame_ms"] = worst;
    gWorst[sliced ? 0 : 1] = worst;
}

void BM_NewGame26Sliced(benchmark::State& s) { NewGames(s, true); }
void BM_NewGame26OneFrame(benchmark::State& s) { NewGames(s, false); }
BENCHMARK(BM_NewGame26Sliced)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(BM_NewGame26OneFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

void BM_Generate26OneCall(benchmark::State& state) {
    LevelMaker maker(20240611);
    for (auto _ : state) benchmark::DoNotOptimize(maker.Make(4));
}
BENCHMARK(BM_Generate26OneCall)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return tess::bench::RunWithRatios(argc, argv, [](tess::bench::RatioReporter& reporter) {
        const std::string sliced = "BM_NewGame26Sliced/iterations:10/manual_time";
        const std::string whole = "BM_NewGame26OneFrame/iterations:10/manual_time";
        reporter.PrintRatio(sliced, whole, 2);
        reporter.PrintRatio(sliced, "BM_Generate26OneCall", 2);
        if (reporter.times.count(sliced) && reporter.times.count(whole)) {
            const double a = gWorst[0], b = gWorst[1];
            std::printf("worst frame: sliced %.1f ms, one frame %.1f ms, sliced / one frame = %.2f (target 16 ms)\n", a,
                        b, b > 0 ? a / b : 0.0);
        }
    });
}
