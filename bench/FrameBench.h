#pragma once
// What the frame benchmarks share: the offscreen SDL window, one frame step
// drawn through SDL's software renderer or the null renderer, and a run that
// keeps each benchmark's time so that the closing lines can give ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlWindow.h"
#include "support/PlayHarness.h"

namespace tess::bench {

// SDL and the offscreen window live for the whole run; without them the
// program ends, naming itself.
inline SdlWindow& OffscreenWindow(const char* program) {
    static auto platform = SdlPlatform::Start(SdlPlatform::Video::Offscreen);
    static auto window = [] {
        SdlWindow::Options o;
        o.offscreen = true;
        return platform ? SdlWindow::Open(o) : nullptr;
    }();
    if (!window) {
        std::fprintf(stderr, "%s: no offscreen window\n", program);
        std::exit(1);
    }
    return *window;
}

// One frame at 60 fps, drawn into `window`, or by the null renderer when there is none.
inline void StepAndDraw(PlayHarness& play, SdlWindow* window) {
    play.GetRuntime().Frame(1.0f / 60.0f);
    if (window)
        window->Draw(play.GetRuntime());
    else
        benchmark::DoNotOptimize(play.Render());
}

// Remembers each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // "a / b = 2.5", with `digits` decimals; nothing when either did not run.
    void PrintRatio(const std::string& a, const std::string& b, int digits) const {
        auto ta = times.find(a), tb = times.find(b);
        if (ta != times.end() && tb != times.end() && tb->second > 0)
            std::printf("%s / %s = %.*f\n", a.c_str(), b.c_str(), digits, ta->second / tb->second);
    }
    std::map<std::string, double> times;
};

// Runs the benchmarks the command line selects, then `summary` prints the closing lines.
inline int RunWithRatios(int argc, char** argv, const std::function<void(RatioReporter&)>& summary) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace tess::bench
