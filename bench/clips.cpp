// What the synthesised clips cost at start-up. Start-up waits only for the
// effects, made before the music threads start; the music is made on other
// threads meanwhile and starts once ready. So the effects are what delays the
// first frame, read beside the whole set for scale.
#include <benchmark/benchmark.h>

#include <future>

#include "scene/Clips.h"
#include "support/PlayHarness.h"

namespace {

void BM_SynthesiseAllClips(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tess::SynthesiseClips());
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_SynthesiseEffects(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tess::SynthesiseEffects());
}
BENCHMARK(BM_SynthesiseEffects)->Unit(benchmark::kMillisecond)->UseRealTime();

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
