// One idle second of the game screen: the board shown, nothing touched, the
// timer running. Drawn through SDL's software renderer on the offscreen
// driver, the way the window loop runs it now (a frame when one is due, a
// draw only when the picture changed) beside the way it ran before (60
// frames, every one drawn). The closing lines give the ratio of this run and
// the frame figures of one paced second.
#include <algorithm>
#include <cstdio>
#include <string>

#include "FrameBench.h"
#include "support/PlayHarness.h"

namespace {

using tess::PlayHarness;
std::string gPacedLine;
double gCpuMsPerSecond[2] = {0, 0};  // paced, every frame: CPU time of this thread


void IdleSeconds(benchmark::State& state, bool paced) {
    tess::SdlWindow& window = tess::bench::OffscreenWindow("bench_idle");
    PlayHarness play({.store = {{"FirstGame", 1}}});
    tess::Runtime& runtime = play.GetRuntime();
    for (int i = 0; i < 60 * 8; ++i) {  // the start-up fades end
        runtime.Frame(1.0f / 60);
        if (runtime.NeedsRedraw()) window.Draw(runtime);
    }
    runtime.FrameStatsLine(true);
    const double cpu0 = tess::FrameStats::ThreadCpuMs();
    for (auto _ : state) {
        if (!paced) {
            for (int i = 0; i < 60; ++i) {
                runtime.Frame(1.0f / 60);
                window.Draw(runtime);
            }
            continue;
        }
        // What the window loop does: sleep until the next frame is due.
        for (double t = 0; t < 1.0;) {
            const double step = std::max(runtime.NextFrameDue(), 1.0 / 60);
            runtime.AddIdleTime((step - 1.0 / 60) * 1000);
            t += step;
            runtime.Frame(float(step));
            if (runtime.NeedsRedraw()) window.Draw(runtime);
        }
    }
    gCpuMsPerSecond[paced ? 0 : 1] = (tess::FrameStats::ThreadCpuMs() - cpu0) / double(state.iterations());
    if (paced) gPacedLine = runtime.FrameStatsLine(true) + " over " + std::to_string(state.iterations()) + " s";
}

void BM_IdleSecondPaced(benchmark::State& s) { IdleSeconds(s, true); }
void BM_IdleSecondEveryFrame(benchmark::State& s) { IdleSeconds(s, false); }
BENCHMARK(BM_IdleSecondPaced)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleSecondEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return tess::bench::RunWithRatios(argc, argv, [](tess::bench::RatioReporter& reporter) {
        reporter.PrintRatio("BM_IdleSecondEveryFrame", "BM_IdleSecondPaced", 0);
        if (gCpuMsPerSecond[0] > 0 && gCpuMsPerSecond[1] > 0)
            std::printf("CPU time of the main thread per idle second: paced %.3f ms (%.3f%% of a core), every frame "
                        "drawn %.1f ms (%.1f%%); ratio %.0f\n",
                        gCpuMsPerSecond[0], gCpuMsPerSecond[0] / 10, gCpuMsPerSecond[1], gCpuMsPerSecond[1] / 10,
                        gCpuMsPerSecond[1] / gCpuMsPerSecond[0]);
        if (!gPacedLine.empty()) std::printf("paced: %s\n", gPacedLine.c_str());
    });
}
