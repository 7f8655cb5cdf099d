// One frame of the game screen during play: Easy 2 with every empty cell
// filled with pencil marks (mark-all), a selected cell, and a same-digit
// highlight restarted every 0.2 s so that 81 highlight fades are always
// running. The frame step and the drawing through SDL's software renderer
// on the offscreen driver, beside the same frame with the null renderer and
// beside the idle board. The closing lines give the ratios of this run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

#include "board/DoubleNumMenu.h"
#include "board/SudokuGrid.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlWindow.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace {

using tess::PlayHarness;

tess::SdlWindow& Window() {
    static auto platform = tess::SdlPlatform::Start(tess::SdlPlatform::Video::Offscreen);
    static auto window = [] {
        tess::SdlWindow::Options o;
        o.offscreen = true;
        return platform ? tess::SdlWindow::Open(o) : nullptr;
    }();
    if (!window) {
        std::fprintf(stderr, "bench_play_frame: no offscreen window\n");
        std::exit(1);
    }
    return *window;
}

constexpr int kFadePeriod = 12;  // frames: the highlight fade lasts 0.2 s

void Frames(benchmark::State& state, bool software, bool fading) {
    tess::SdlWindow* window = software ? &Window() : nullptr;
    PlayHarness play({.store = {{"FirstGame", 1}, {"CurrentBankIndex1", 2}, {"MaxBankIndex1", 2}}});
    tess::BoardDriver board(play);
    play.RunFor(2.0f);  // the entrance
    board.PadButton("TagAllBtn");
    const CellPos p = board.FirstEmpty();
    board.TapCell(p.row, p.col);
    play.RunFor(7.0f);  // the game-info line and the start fades are over
    auto* pad = play.Get<tess::DoubleNumMenu>("Game/SudokuPanel/NewMenu/DoubleNumMenu");
    int frame = 0, digit = 0;
    for (auto _ : state) {
        if (fading && frame++ % kFadePeriod == 0) {
            // The same-digit highlight of the pad without a selection: every
            // cell starts a new fade.
            board.Board()->ClearSelect();
            pad->ClickNum(digit, digit + 1);
            digit = (digit + 1) % 9;
        }
        play.GetRuntime().Frame(1.0f / 60.0f);
        if (window)
            window->Draw(play.GetRuntime());
        else
            benchmark::DoNotOptimize(play.Render());
    }
}

void BM_PlaySoftwareFading(benchmark::State& s) { Frames(s, true, true); }
void BM_PlayNullFading(benchmark::State& s) { Frames(s, false, true); }
void BM_PlaySoftwareIdle(benchmark::State& s) { Frames(s, true, false); }
void BM_PlayNullIdle(benchmark::State& s) { Frames(s, false, false); }
BENCHMARK(BM_PlaySoftwareFading)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayNullFading)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaySoftwareIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayNullIdle)->Unit(benchmark::kMicrosecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* a, const char* b) {
        if (reporter.times.count(a) && reporter.times.count(b) && reporter.times[b] > 0)
            std::printf("%s / %s = %.2f\n", a, b, reporter.times[a] / reporter.times[b]);
    };
    ratio("BM_PlaySoftwareFading", "BM_PlayNullFading");
    ratio("BM_PlaySoftwareFading", "BM_PlaySoftwareIdle");
    ratio("BM_PlayNullFading", "BM_PlayNullIdle");
    if (reporter.times.count("BM_PlaySoftwareFading"))
        std::printf("play frame, software, fading: %.0f us (target 4000 us)\n", reporter.times["BM_PlaySoftwareFading"]);
    benchmark::Shutdown();
    return 0;
}
