// One frame of the demo scene: the frame step (components, tweens, delayed
// calls) and drawing, through SDL's software renderer on the offscreen video
// driver, beside the same frame with the null renderer. The closing lines give
// the ratios measured in this run.
#include <cstdio>

#include "FrameBench.h"
#include "platform/Tween.h"
#include "support/PlayHarness.h"

namespace {

using tess::PlayHarness;

// Every `period` frames the button restarts the board's tween (0 = never).
void Frames(benchmark::State& state, bool software, int period) {
    tess::SdlWindow* window = software ? &tess::bench::OffscreenWindow("bench_frame") : nullptr;
    PlayHarness play({.scene = "Demo"});
    play.Tap("Game/Board/Zone4/Cell44");
    int frame = 0;
    for (auto _ : state) {
        if (period > 0 && frame++ % period == 0) play.Click("Game/PlayButton");
        tess::bench::StepAndDraw(play, window);
    }
}

void BM_FrameSoftware(benchmark::State& s) { Frames(s, true, 0); }
void BM_FrameNull(benchmark::State& s) { Frames(s, false, 0); }
void BM_FrameSoftwareAnimating(benchmark::State& s) { Frames(s, true, 30); }
void BM_FrameNullAnimating(benchmark::State& s) { Frames(s, false, 30); }
BENCHMARK(BM_FrameSoftware)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameNull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameSoftwareAnimating)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameNullAnimating)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return tess::bench::RunWithRatios(argc, argv, [](tess::bench::RatioReporter& reporter) {
        reporter.PrintRatio("BM_FrameSoftware", "BM_FrameNull", 1);
        reporter.PrintRatio("BM_FrameSoftwareAnimating", "BM_FrameNullAnimating", 1);
        if (reporter.times.count("BM_FrameSoftware") && reporter.times["BM_FrameSoftware"] > 0)
            std::printf("software frames per second: %.0f (budget at 60 fps: 16667 us)\n",
                        1e6 / reporter.times["BM_FrameSoftware"]);
    });
}
