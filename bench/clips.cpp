// What the clips cost. Start-up makes the effects (rendered whole) and the
// music's scores; the music itself is made in the audio callback as it plays,
// so what it costs is the time to make a second of it, a block at a time as
// the mixer asks, read beside the second it lasts.
#include <benchmark/benchmark.h>

#include <vector>

#include "scene/Clips.h"
#include "support/PlayHarness.h"

namespace {

void BM_MakeClips(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tess::MakeClips());
}
BENCHMARK(BM_MakeClips)->Unit(benchmark::kMillisecond)->UseRealTime();

// One second of a piece in the mixer's blocks of 1024 samples, from its start
// (arg 0: the first calm piece, 1: the jungle track looping).
void BM_StreamOneSecondOfMusic(benchmark::State& state) {
    const tess::ClipSet& c = tess::Clips();
    const tess::ClipRef& clip = state.range(0) == 0 ? c.group[0] : c.jungle;
    auto stream = clip->open(true);
    std::vector<int16_t> block(1024);
    for (auto _ : state) {
        for (int read = 0; read < 44100; read += 1024) stream->Read(block.data(), 1024);
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["realtime_x"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);  // seconds of music per second
}
BENCHMARK(BM_StreamOneSecondOfMusic)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BuildAudioScene(tess::Scene& scene) {
    tess::AttachAudio(scene.AddRoot("AudioMaster"), scene.AddRoot("SoundEffectManager"));
}

// Scene start-up and the first frame: what the players themselves add.
void BM_AudioSceneStart(benchmark::State& state) {
    tess::Clips();
    tess::SceneManager::Register("BenchAudio", BuildAudioScene);
    for (auto _ : state) {
        tess::PlayHarness play({.scene = "BenchAudio"});
        play.RunFrames(1);
    }
}
BENCHMARK(BM_AudioSceneStart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
