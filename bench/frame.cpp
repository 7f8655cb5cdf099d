// One frame of the demo scene: the frame step (components, tweens, delayed
// calls) and drawing, through SDL's software renderer on the offscreen video
// driver, beside the same frame with the null renderer. The closing lines give
// the ratios measured in this run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

#include "platform/Tween.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlWindow.h"
#include "support/PlayHarness.h"

namespace {

using tess::PlayHarness;

// SDL and the offscreen window live for the whole run.
tess::SdlWindow& Window() {
    static auto platform = tess::SdlPlatform::Start(tess::SdlPlatform::Video::Offscreen);
    static auto window = [] {
        tess::SdlWindow::Options o;
        o.offscreen = true;
        return platform ? tess::SdlWindow::Open(o) : nullptr;
    }();
    if (!window) {
        std::fprintf(stderr, "bench_frame: no offscreen window\n");
        std::exit(1);
    }
    return *window;
}

// Every `period` frames the button restarts the board's tween (0 = never).
void Frames(benchmark::State& state, bool software, int period) {
    tess::SdlWindow* window = software ? &Window() : nullptr;
    PlayHarness play({.scene = "Demo"});
    play.Tap("Game/Board/Zone4/Cell44");
    int frame = 0;
    for (auto _ : state) {
        if (period > 0 && frame++ % period == 0) play.Click("Game/PlayButton");
        play.GetRuntime().Frame(1.0f / 60.0f);
        if (window)
            window->Draw(play.GetRuntime());
        else
            benchmark::DoNotOptimize(play.Render());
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

// Remembers each benchmark's time per iteration for the ratios.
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
            std::printf("%s / %s = %.1f\n", a, b, reporter.times[a] / reporter.times[b]);
    };
    ratio("BM_FrameSoftware", "BM_FrameNull");
    ratio("BM_FrameSoftwareAnimating", "BM_FrameNullAnimating");
    if (reporter.times.count("BM_FrameSoftware") && reporter.times["BM_FrameSoftware"] > 0)
        std::printf("software frames per second: %.0f (budget at 60 fps: 16667 us)\n",
                    1e6 / reporter.times["BM_FrameSoftware"]);
    benchmark::Shutdown();
    return 0;
}
