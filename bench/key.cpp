// What a key costs: the efficiency bench's typing (arrows and digits on the
// board, 4 keys a second) played into SDL's software renderer at 540 x 960,
// each key followed by the frames a window would run for 0.25 s (a frame
// every 1/60 s, drawn only when its picture changed). Into a picture kept
// between frames (the desktop's software window: only the damage is drawn)
// and into one drawn whole (as the GPU renderer draws). Per key: CPU time,
// frames run, frames drawn and screens of pixels drawn.
#include <SDL.h>

#include <cstdio>
#include <memory>

#include "FrameBench.h"
#include "platform/FrameStats.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace {

using tess::PlayHarness;

constexpr int kWidth = 540, kHeight = 960;

struct Surface {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<tess::SdlRenderBackend> backend;
    Surface() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (renderer) backend = std::make_unique<tess::SdlRenderBackend>(renderer);
    }
    ~Surface() {
        backend.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

// The keys of bench/efficiency.sh, in its order.
const tess::Key kKeys[] = {tess::Key::Right, tess::Key::Digit3, tess::Key::Down, tess::Key::Digit7,
                           tess::Key::Left,  tess::Key::Digit2, tess::Key::Up,   tess::Key::Digit9};

void Keys(benchmark::State& state, bool kept) {
    tess::bench::OffscreenWindow("bench_key");  // SDL and the fonts
    Surface target;
    if (!target.backend) {
        state.SkipWithError("no software renderer");
        return;
    }
    target.backend->SetKeepsPicture(kept);
    PlayHarness play({.store = tess::BoardDriver::SavedGame()});
    tess::BoardDriver board(play);
    tess::Runtime& rt = play.GetRuntime();
    rt.SetWindowSize(kWidth, kHeight);
    // The CPU of the three parts of a frame: the step, the recording and
    // comparison (NeedsRedraw), the drawing.
    double stepMs = 0, recordMs = 0, drawMs = 0;
    auto frame = [&](double* screens, long* drawn) {
        double t = tess::FrameStats::ThreadCpuMs();
        rt.Frame(1.0f / 60.0f);
        double now = tess::FrameStats::ThreadCpuMs();
        stepMs += now - t;
        t = now;
        const bool changed = rt.NeedsRedraw();
        now = tess::FrameStats::ThreadCpuMs();
        recordMs += now - t;
        t = now;
        if (changed) {
            rt.Render(*target.backend);
            *screens += rt.LastDrawnPixels() / double(kWidth * kHeight);
            ++*drawn;
            drawMs += tess::FrameStats::ThreadCpuMs() - t;
        }
    };
    double screens = 0;
    long drawn = 0, keys = 0, frames = 0;
    for (int i = 0; i < 8 * 60; ++i) frame(&screens, &drawn);  // the opening is over
    board.TapCell(4, 4);
    for (int i = 0; i < 60; ++i) frame(&screens, &drawn);
    screens = 0;
    drawn = 0;
    stepMs = recordMs = drawMs = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        const double start = tess::FrameStats::ThreadCpuMs();
        play.PressKey(kKeys[keys % 8]);
        for (int i = 0; i < 15; ++i, ++frames) frame(&screens, &drawn);
        cpuMs += tess::FrameStats::ThreadCpuMs() - start;
        ++keys;
    }
    const double n = double(keys);
    state.counters["cpu_ms/key"] = cpuMs / n;
    state.counters["frames/key"] = double(frames) / n;
    state.counters["drawn/key"] = double(drawn) / n;
    state.counters["screens/key"] = screens / n;
    state.counters["step_ms/key"] = stepMs / n;
    state.counters["record_ms/key"] = recordMs / n;
    state.counters["draw_ms/key"] = drawMs / n;
}

void BM_KeyKeptPicture(benchmark::State& s) { Keys(s, true); }
void BM_KeyWholeFrames(benchmark::State& s) { Keys(s, false); }
BENCHMARK(BM_KeyKeptPicture)->Iterations(160)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyWholeFrames)->Iterations(160)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return tess::bench::RunWithRatios(argc, argv, [](tess::bench::RatioReporter& reporter) {
        reporter.PrintRatio("BM_KeyWholeFrames", "BM_KeyKeptPicture", 2);
    });
}
