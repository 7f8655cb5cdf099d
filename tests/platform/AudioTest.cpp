/*
 * Checks how an AudioSource starts, ends, mixes and silences its sounds, using a null backend that
 * can be asked which clips are playing and what was started. SetUp installs that backend, then
 * loads a scene with one source in it. The tests move time on through runtime and compare the
 * source's own state with the backend's.
 */
#include "platform/Audio.h"

#include <gtest/gtest.h>

#include "platform/Runtime.h"

namespace tess {
namespace {

ClipRef MakeClip(const char* name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = 1000;
    // Only the length matters: at 1000 samples a second, 0.2 seconds is 200 samples.
    clip->samples.resize(size_t(seconds * 1000));
    return clip;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        Audio::SetBackend(std::make_unique<NullAudioBackend>());
        null = Audio::Null();
        SceneManager::Register("Audio", [](Scene& s) { s.AddRoot("AudioMaster")->Add<AudioSource>(); });
        SceneManager::LoadSceneNow("Audio");
        source = Find("AudioMaster")->Get<AudioSource>();
    }
    void TearDown() override { ResetProcessState(); }

    Runtime runtime;
    NullAudioBackend* null = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, SourcePlaysRestartsOverlapsAndEnds) {
    ASSERT_NE(null, nullptr);
    source->clip = MakeClip("music", 1.0f);
    source->Play();
    runtime.RunFor(0.5f);
    source->Play();  // restarts: one voice of the clip
    EXPECT_EQ(null->PlayingClips(), (std::vector<std::string>{"music"}));
    // 1.25 seconds after the first start but 0.75 after the restart, so the one-second clip still
    // plays; the next half second ends it.
    runtime.RunFor(0.75f);
    EXPECT_TRUE(source->IsPlaying());
    runtime.RunFor(0.5f);
    EXPECT_FALSE(source->IsPlaying());

    const ClipRef num = MakeClip("num", 0.2f);
    source->PlayOneShot(num);
    source->PlayOneShot(num, 0.5f);  // overlaps the first
    EXPECT_EQ(null->PlayingClips(), (std::vector<std::string>{"num", "num"}));
    EXPECT_FALSE(source->IsPlaying());  // one-shots are not the source's clip
    runtime.RunFor(0.25f);
    EXPECT_TRUE(null->PlayingClips().empty());
    // Two starts from Play and two one-shots, so index 3 is the one-shot at half volume.
    ASSERT_EQ(null->Played().size(), 4u);
    EXPECT_FLOAT_EQ(null->Played()[3].volume, 0.5f);
}

TEST_F(AudioTest, MuteAndVolumeApplyToWhatIsPlaying) {
    source->clip = MakeClip("loop", 0.1f);
    source->loop = true;
    source->SetMute(true);
    source->Play();
    // Ten times the clip's length, so only looping can keep it playing.
    runtime.RunFor(1.0f);
    EXPECT_TRUE(source->IsPlaying());  // muted and looping: still playing
    EXPECT_TRUE(null->Played().back().mute);
    EXPECT_TRUE(null->Played().back().loop);
    const int voice = null->Played().back().voice;
    EXPECT_TRUE(null->VoiceMuted(voice));
    // The earlier mute was set before Play; these two calls must reach a voice that is already
    // running.
    source->SetMute(false);
    source->SetVolume(0.3f);
    EXPECT_FALSE(null->VoiceMuted(voice));
    EXPECT_FLOAT_EQ(null->VoiceVolume(voice), 0.3f);
    // Volumes above 1 are clamped.
    source->SetVolume(2.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    // The clip still loops and would not end by itself, so the silence below comes from destroying
    // the object.
    source->Play();
    Find("AudioMaster")->Destroy();
    runtime.Frame(0.01f);
    EXPECT_TRUE(null->PlayingClips().empty());  // a destroyed source falls silent
}

}  // namespace
}  // namespace tess
