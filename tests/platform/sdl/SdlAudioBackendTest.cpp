// SDL_mixer on SDL's dummy audio driver: a real mixer, no sound card needed.
#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "platform/Log.h"

namespace tess {
namespace {

// Samples are interleaved, so the buffer holds frames times channels: 0.5 s of stereo at 44100 is
// 22050 frames and 44100 samples.
ClipRef Tone(const char* name, float seconds, int channels = 1, int rate = 22050) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    clip->channels = channels;
    clip->samples.assign(size_t(seconds * float(rate)) * size_t(channels), 1000);
    return clip;
}

// A clip made as it plays: a steady tone; it counts what the mixer read and
// whether its stream is still alive.
struct StreamCounts {
    // Atomic because the mixer reads streams on SDL's audio thread while the test looks at the
    // counts.
    std::atomic<long> framesRead{0};
    std::atomic<int> open{0};
};

// The clip and its streams keep a reference to the counts, so these must outlive every voice
// started from it.
ClipRef StreamedTone(const char* name, float seconds, StreamCounts& counts) {
    class Tone : public SampleStream {
    public:
        Tone(StreamCounts& c, long frames, bool loop) : c_(c), left_(loop ? -1 : frames) { ++c_.open; }
        ~Tone() override { --c_.open; }
        int Read(int16_t* out, int frames) override {
            // The minimum is taken as long before narrowing. With 1000 frames left, a request for
            // 4096 yields 1000 and the next one 0, which marks the end.
            const int n = left_ < 0 ? frames : int(std::min<long>(frames, left_));
            std::fill(out, out + n, int16_t(1000));
            if (left_ >= 0) left_ -= n;
            c_.framesRead += n;
            return n;
        }

    private:
        StreamCounts& c_;
        // Frames still to deliver; -1 means a loop, which never runs out and is not counted down.
        long left_;
    };
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->seconds = seconds;
    const long frames = long(seconds * float(clip->sampleRate));
    // Builds a new stream on each call, so voices of the same clip do not share a position.
    clip->open = [&counts, frames](bool loop) { return std::make_unique<Tone>(counts, frames, loop); };
    return clip;
}

// Whether an open audio device (the mixer's) is running.
bool MixerRunning() {
    for (SDL_AudioDeviceID id = 2; id < 64; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return true;
    return false;
}

class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the hint when audio is initialised, so it has to be set before Open.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        audio = SdlAudioBackend::Open();
        ASSERT_NE(audio, nullptr);
    }
    std::unique_ptr<SdlAudioBackend> audio;
};

TEST_F(SdlAudioBackendTest, VoicesPlayOverlappingStopAndStayAliveWhenMuted) {
    // Stereo at 44100 beside the mono effect at 22050, so one mixer has to play clips of different
    // formats together.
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
    // Both voices play the same clip, so stopping one by its number must leave the other running.
    audio->Stop(b);
    EXPECT_FALSE(audio->IsPlaying(b));
    EXPECT_TRUE(audio->IsPlaying(a));
    audio->Stop(loop);
    audio->Stop(loop);  // twice is harmless
    EXPECT_FALSE(audio->IsPlaying(loop));
    EXPECT_FALSE(audio->IsPlaying(12345));
}

// The mixer reads a streamed clip as it plays; the clip's channel ends with
// it, a loop plays on past its length, and each stream is freed when its
// voice ends or is stopped.
TEST_F(SdlAudioBackendTest, AStreamedClipIsReadAsItPlaysAndFreedWhenItEnds) {
    StreamCounts once, looped;
    const int short_ = audio->Start(StreamedTone("short", 0.15f, once), false, 1, false);
    const int loop = audio->Start(StreamedTone("loop", 0.1f, looped), true, 1, true);
    ASSERT_GT(short_, 0);
    ASSERT_GT(loop, 0);
    EXPECT_EQ(once.open, 1);
    EXPECT_TRUE(audio->IsPlaying(short_));
    for (int waited = 0; waited < 3000 && audio->IsPlaying(short_); waited += 10) SDL_Delay(10);
    EXPECT_FALSE(audio->IsPlaying(short_)) << "the clip's channel did not end with it";
    EXPECT_EQ(once.open, 0) << "an ended stream was not freed";
    EXPECT_GE(once.framesRead, long(0.15f * 44100)) << "the whole clip was read";
    EXPECT_TRUE(audio->IsPlaying(loop)) << "a muted loop ended";
    EXPECT_EQ(looped.open, 0) << "a muted loop opened its stream";
    EXPECT_EQ(looped.framesRead, 0) << "a muted loop was made";
    audio->SetMute(loop, false);
    EXPECT_EQ(looped.open, 1);
    for (int waited = 0; waited < 3000 && looped.framesRead < long(0.3f * 44100); waited += 10) SDL_Delay(10);
    EXPECT_GT(looped.framesRead, long(0.1f * 44100)) << "an unmuted loop is not read past its length";
    audio->Stop(loop);
    EXPECT_EQ(looped.open, 0) << "a stopped stream was not freed";
    audio->Advance(0);
}

// Muted means silent: the voice gives up its channel and its stream, keeps its
// clock, and unmuted comes in where it has got to, what it missed passed over.
TEST_F(SdlAudioBackendTest, AMutedVoiceMakesNothingAndComesInWhereItHasGotTo) {
    StreamCounts counts;
    const int music = audio->Start(StreamedTone("music", 2.0f, counts), false, 1, false);
    ASSERT_GT(music, 0);
    EXPECT_EQ(counts.open, 1);
    audio->SetMute(music, true);
    EXPECT_EQ(counts.open, 0) << "the muted voice's stream was not freed";
    const long readBefore = counts.framesRead;
    SDL_Delay(400);
    audio->Advance(0.4f);
    EXPECT_EQ(counts.framesRead, readBefore) << "muted music was made";
    EXPECT_TRUE(audio->IsPlaying(music)) << "muting ended the voice";
    EXPECT_EQ(Mix_Playing(-1), 0) << "a muted voice holds a channel";
    EXPECT_FALSE(MixerRunning()) << "the device mixes silence";
    audio->SetMute(music, false);
    EXPECT_EQ(counts.open, 1);
    EXPECT_TRUE(MixerRunning());
    // Played on from the start it would take 400 ms to get there.
    for (int waited = 0; waited < 250 && counts.framesRead < long(0.4f * 44100); waited += 5) SDL_Delay(5);
    EXPECT_GE(counts.framesRead, long(0.4f * 44100)) << "what it missed was not passed over";
    audio->Stop(music);

    // A muted effect plays, silently, for its length and then ends.
    const int effect = audio->Start(Tone("tick", 0.2f), false, 1, true);
    ASSERT_GT(effect, 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(audio->IsPlaying(effect));
    SDL_Delay(300);
    EXPECT_FALSE(audio->IsPlaying(effect));
    audio->Advance(0.3f);
}

TEST_F(SdlAudioBackendTest, AClipWithoutSoundPlaysNothingWithAnErrorLine) {
    LogCapture log;
    auto empty = std::make_shared<AudioClip>();
    empty->name = "silence";
    // With neither samples nor a stream to open there is nothing to play, and Start answers 0,
    // which is not a valid voice number.
    EXPECT_EQ(audio->Start(empty, false, 1, false), 0);
    EXPECT_EQ(audio->Start(nullptr, false, 1, false), 0);
    EXPECT_TRUE(log.Contains("audio: clip \"silence\" has no playable sound", LogLevel::Error));
}

TEST_F(SdlAudioBackendTest, ManyOneShotsAtOnceAllGetAVoice) {
    ClipRef effect = Tone("tick", 0.5f);
    std::vector<int> voices;
    // SDL_mixer begins with 8 channels, so 60 overlapping half-second clips succeed only if the
    // backend provides more.
    for (int i = 0; i < 60; ++i) voices.push_back(audio->Start(effect, false, 1, false));
    for (int v : voices) EXPECT_GT(v, 0);
    audio->Advance(0);
    // The oldest voice must still be playing: later ones may not take its channel.
    EXPECT_TRUE(audio->IsPlaying(voices.front()));
}

// At rest the device is closed (its thread would wake for every block even
// paused); the next sound opens it again at once and is heard, channels and
// muted voices alike. In the background nothing is mixed until it is back.
TEST_F(SdlAudioBackendTest, TheDeviceClosesAtRestAndTheNextSoundOpensItAgain) {
    audio->SetCloseAfter(0.05);
    ClipRef tick = Tone("tick", 0.05f);
    ASSERT_GT(audio->Start(tick, false, 1, false), 0);
    const int music = audio->Start(Tone("music", 0.2f), true, 1, true);  // muted: holds no channel
    for (int waited = 0; waited < 3000 && Mix_Playing(-1) > 0; waited += 10) SDL_Delay(10);
    audio->Advance(0);
    EXPECT_TRUE(audio->DeviceOpen()) << "closed before its rest";
    SDL_Delay(80);
    audio->Advance(0.08f);
    EXPECT_FALSE(audio->DeviceOpen()) << "a device at rest stays open";
    EXPECT_FALSE(MixerRunning());
    EXPECT_TRUE(audio->IsPlaying(music));
    EXPECT_GT(audio->Start(tick, false, 1, true), 0) << "a muted sound needs no device";
    EXPECT_FALSE(audio->DeviceOpen());

    StreamCounts counts;
    const auto before = std::chrono::steady_clock::now();
    const int voice = audio->Start(StreamedTone("chime", 1.0f, counts), false, 1, false);
    const double startMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(audio->DeviceOpen());
    EXPECT_TRUE(MixerRunning());
    EXPECT_LT(startMs, 250) << "opening the device again delays the sound";
    for (int waited = 0; waited < 2000 && counts.framesRead == 0; waited += 5) SDL_Delay(5);
    EXPECT_GT(counts.framesRead, 0) << "the sound after a rest is not mixed";
    audio->SetMute(music, false);  // comes in on the reopened device
    EXPECT_EQ(Mix_Playing(-1), 2);

    audio->SetPaused(true);
    EXPECT_FALSE(MixerRunning()) << "the mixer plays on in the background";
    const int queued = audio->Start(tick, false, 1, false);
    EXPECT_GT(queued, 0);
    EXPECT_FALSE(MixerRunning()) << "a sound in the background woke the device";
    audio->SetPaused(false);
    EXPECT_TRUE(MixerRunning());
    audio->Stop(voice);
    audio->Stop(music);
}

}  // namespace
}  // namespace tess
