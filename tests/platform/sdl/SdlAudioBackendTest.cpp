// SDL_mixer on SDL's dummy audio driver: a real mixer, no sound card needed.
#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Log.h"

namespace tess {
namespace {

ClipRef Tone(const char* name, float seconds, int channels = 1, int rate = 22050) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    clip->channels = channels;
    clip->samples.assign(size_t(seconds * float(rate)) * size_t(channels), 1000);
    return clip;
}

class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        audio = SdlAudioBackend::Open();
        ASSERT_NE(audio, nullptr);
    }
    std::unique_ptr<SdlAudioBackend> audio;
};

TEST_F(SdlAudioBackendTest, VoicesPlayOverlappingStopAndStayAliveWhenMuted) {
    ClipRef music = Tone("music", 0.5f, 2, 44100);
    ClipRef effect = Tone("effect", 0.5f);
    const int loop = audio->Start(music, true, 0.8f, false);
    const int a = audio->Start(effect, false, 1.0f, true);
    const int b = audio->Start(effect, false, 1.0f, false);
    ASSERT_GT(loop, 0);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio->IsPlaying(loop));
    EXPECT_TRUE(audio->IsPlaying(a));  // muted, still playing
    audio->SetMute(loop, true);
    audio->SetVolume(loop, 0.3f);
    EXPECT_TRUE(audio->IsPlaying(loop));
    audio->Stop(b);
    EXPECT_FALSE(audio->IsPlaying(b));
    EXPECT_TRUE(audio->IsPlaying(a));
    audio->Stop(loop);
    audio->Stop(loop);  // twice is harmless
    EXPECT_FALSE(audio->IsPlaying(loop));
    EXPECT_FALSE(audio->IsPlaying(12345));
}

TEST_F(SdlAudioBackendTest, AClipWithoutSoundPlaysNothingWithAnErrorLine) {
    LogCapture log;
    auto empty = std::make_shared<AudioClip>();
    empty->name = "silence";
    EXPECT_EQ(audio->Start(empty, false, 1, false), 0);
    EXPECT_EQ(audio->Start(nullptr, false, 1, false), 0);
    EXPECT_TRUE(log.Contains("audio: clip \"silence\" has no playable sound", LogLevel::Error));
}

TEST_F(SdlAudioBackendTest, ManyOneShotsAtOnceAllGetAVoice) {
    ClipRef effect = Tone("tick", 0.5f);
    std::vector<int> voices;
    for (int i = 0; i < 60; ++i) voices.push_back(audio->Start(effect, false, 1, false));
    for (int v : voices) EXPECT_GT(v, 0);
    audio->Advance(0);
    EXPECT_TRUE(audio->IsPlaying(voices.front()));
}

}  // namespace
}  // namespace tess
