// What the synthesised clips cost at start-up. The scene waits only for the
// effects and the win clip; the music is made on other threads meanwhile and
// starts once ready. So the figure that delays the first frame is the quick
// set made while the music threads compete for the cores, beside the whole
// set for scale.
#include <benchmark/benchmark.h>

#include <future>

#include "scene/Clips.h"
#include "support/PlayHarness.h"

namespace {

void BM_SynthesiseAllClips(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tess::SynthesiseClips());
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_SynthesiseQuickClips(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tess::SynthesiseQuickClips());
}
BENCHMARK(BM_SynthesiseQuickClips)->Unit(benchmark::kMillisecond)->UseRealTime();

// The quick set while a whole set is made on other threads, as at start-up.
void BM_SynthesiseQuickClipsWhileMusicIsMade(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto music = std::async(std::launch::async, tess::SynthesiseClips);
        state.ResumeTiming();
        benchmark::DoNotOptimize(tess::SynthesiseQuickClips());
        state.PauseTiming();
        music.wait();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SynthesiseQuickClipsWhileMusicIsMade)->Unit(benchmark::kMillisecond)->UseRealTime();

void BuildAudioScene(tess::Scene& scene) {
    tess::AttachAudio(scene.AddRoot("AudioMaster"), scene.AddRoot("SoundEffectManager"));
}

// Scene start-up and the first frame with the clips already made: what the
// players themselves add once synthesis is done.
void BM_AudioSceneStartWithClipsReady(benchmark::State& state) {
    tess::WaitForAllClips();
    tess::SceneManager::Register("BenchAudio", BuildAudioScene);
    for (auto _ : state) {
        tess::PlayHarness play({.scene = "BenchAudio"});
        play.RunFrames(1);
    }
}
BENCHMARK(BM_AudioSceneStartWithClipsReady)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
