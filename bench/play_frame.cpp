// One frame of the game screen during play: Easy 2 with every empty cell
// filled with pencil marks (mark-all), a selected cell, and a same-digit
// highlight restarted every 0.2 s so that 81 highlight fades are always
// running. The frame step and the drawing through SDL's software renderer
// on the offscreen driver, beside the same frame with the null renderer and
// beside the idle board. The closing lines give the ratios of this run.
#include <cstdio>

#include "FrameBench.h"
#include "board/DoubleNumMenu.h"
#include "board/SudokuGrid.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace {

using tess::PlayHarness;

constexpr int kFadePeriod = 12;  // frames: the highlight fade lasts 0.2 s

void Frames(benchmark::State& state, bool software, bool fading) {
    tess::SdlWindow* window = software ? &tess::bench::OffscreenWindow("bench_play_frame") : nullptr;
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
        tess::bench::StepAndDraw(play, window);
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

}  // namespace

int main(int argc, char** argv) {
    return tess::bench::RunWithRatios(argc, argv, [](tess::bench::RatioReporter& reporter) {
        reporter.PrintRatio("BM_PlaySoftwareFading", "BM_PlayNullFading", 2);
        reporter.PrintRatio("BM_PlaySoftwareFading", "BM_PlaySoftwareIdle", 2);
        reporter.PrintRatio("BM_PlayNullFading", "BM_PlayNullIdle", 2);
        if (reporter.times.count("BM_PlaySoftwareFading"))
            std::printf("play frame, software, fading: %.0f us (target 4000 us)\n",
                        reporter.times["BM_PlaySoftwareFading"]);
    });
}
