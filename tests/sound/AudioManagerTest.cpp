// The music player and the effect player through the null audio backend, in a
// small scene of their own with short clips, so minutes of play run in moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/Audio.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "sound/AudioManager.h"
#include "sound/SoundEffectManager.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// The length comes from the sample count: seconds times the clip's own sample rate, cut to a whole
// number. The tests' time limits rest on these lengths.
ClipRef TestClip(const std::string& name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(size_t(seconds * float(clip->sampleRate)), 1000);
    return clip;
}

// What the next built scene contains. Tests override single fields and keep the rest; an empty
// earlierStart adds no extra object.
struct SceneSetup {
    int groupSize = 3;
    float groupSeconds = 2;
    // Runs in a start step of an object before "AudioMaster", as a style
    // manager applying a stored style would.
    std::function<void(AudioManager&)> earlierStart = {};
};

class EarlierStart : public Component {
public:
    std::function<void(AudioManager&)> fn;
    // Looks the music up by name at start time, when the whole scene has been built, although
    // AudioMaster is added after this object. The root itself must exist; only a missing
    // AudioManager is tolerated.
    void OnStart() override {
        if (auto* music = Find("AudioMaster")->Get<AudioManager>()) fn(*music);
    }
};

// The registered builder receives nothing but the scene, so its settings travel through this
// global. It is read again on each load, which is why a reload within a test builds the same
// scene.
SceneSetup gSetup;

void BuildSoundScene(Scene& scene) {
    // Has to stay ahead of the AudioMaster root: the start steps are expected to follow the order
    // of the roots, and the stored-style test needs this one to run first.
    if (gSetup.earlierStart) scene.AddRoot("StyleMaster")->Add<EarlierStart>()->fn = gSetup.earlierStart;
    SceneObject* master = scene.AddRoot("AudioMaster");
    master->Add<AudioSource>();
    auto* music = master->Add<AudioManager>();
    // The names group0, group1 and so on carry the prefix by which GroupStarts tells these clips
    // from jungle and win.
    for (int i = 0; i < gSetup.groupSize; ++i)
        music->audioGroup.push_back(TestClip("group" + std::to_string(i), gSetup.groupSeconds));
    music->jungleBGM = TestClip("jungle", 3);
    music->winClip = TestClip("win", 1.5f);
    SceneObject* fxObject = scene.AddRoot("SoundEffectManager");
    // A source of its own, so effects and music have separate volume and mute and neither cuts the
    // other off.
    fxObject->Add<AudioSource>();
    auto* fx = fxObject->Add<SoundEffectManager>();
    fx->numClip = TestClip("numClip", 0.4f);
    fx->lpSelectClip = TestClip("lpSelectClip", 0.15f);
    fx->disSelectClip = TestClip("disSelectClip", 0.2f);
    fx->errorClip = TestClip("errorClip", 0.5f);
}

class MusicTest : public ::testing::Test {
protected:
    // Can be called several times in one test. The settings and the registration must be in place
    // before the harness is made, because that loads the scene; the single frame afterwards lets
    // the start steps run.
    void Start(SceneSetup setup = {}, std::map<std::string, StoreValue> store = {}) {
        play.reset();  // one process at a time
        gSetup = std::move(setup);
        SceneManager::Register("SoundTest", BuildSoundScene);
        play = std::make_unique<PlayHarness>(PlayOptions{.scene = "SoundTest", .store = std::move(store)});
        play->RunFrames(1);
    }
    // Drops the stored callback and sizes so that they can't reach the next test's scene.
    void TearDown() override { gSetup = {}; }

    AudioManager& Music() { return *play->Get<AudioManager>("AudioMaster"); }
    SoundEffectManager& Effects() { return *play->Get<SoundEffectManager>("SoundEffectManager"); }
    AudioSource& MusicSource() { return *play->Get<AudioSource>("AudioMaster"); }
    std::vector<std::string> Playing() { return play->AudioBackend().PlayingClips(); }
    // Clips started since the last ClearPlayed whose name starts with "group".
    std::vector<PlayedClip> GroupStarts() {
        std::vector<PlayedClip> out;
        // rfind with position 0 matches only at the beginning of the name: group2 is kept, jungle
        // is not.
        for (const PlayedClip& p : play->Played())
            if (p.clip.rfind("group", 0) == 0) out.push_back(p);
        return out;
    }

    std::unique_ptr<PlayHarness> play;
};

TEST_F(MusicTest, StartPlaysOneGroupClipOnceAndTakesItsSource) {
    Start();
    EXPECT_EQ(Music().audioSource, &MusicSource());
    ASSERT_EQ(play->Played().size(), 1u);
    EXPECT_EQ(GroupStarts().size(), 1u);
    EXPECT_FALSE(play->Played()[0].loop);
    EXPECT_EQ(Playing().size(), 1u);
}

TEST_F(MusicTest, JungleSwitchToTheSameModeChangesNothing) {
    Start();
    Music().SetIsJungle(false);  // already off: the group clip keeps playing at its volume
    EXPECT_EQ(Playing().size(), 1u);
    EXPECT_FLOAT_EQ(MusicSource().Volume(), 1.0f);

    Music().SetIsJungle(true);
    play->RunFor(1);
    // Half volume serves as a marker: a repeated switch that set the volume again would bring it
    // back to 1.
    MusicSource().SetVolume(0.5f);  // something else set it: the repeated switch must not touch it
    play->ClearPlayed();
    Music().SetIsJungle(true);
    play->RunFor(1);
    EXPECT_TRUE(play->Played().empty()) << "the jungle track was restarted";
    EXPECT_FLOAT_EQ(MusicSource().Volume(), 0.5f);
    EXPECT_EQ(Playing(), std::vector<std::string>{"jungle"});
}

TEST_F(MusicTest, JungleLoopsAtFullVolumeAndNoGroupClipStartsMeanwhile) {
    Start();
    Music().SetIsJungle(true);
    ASSERT_FALSE(play->Played().empty());
    const PlayedClip& jungle = play->Played().back();
    EXPECT_EQ(jungle.clip, "jungle");
    EXPECT_TRUE(jungle.loop);
    EXPECT_FLOAT_EQ(jungle.volume, 1.0f);
    EXPECT_EQ(Playing(), std::vector<std::string>{"jungle"}) << "the group clip was not stopped";
    play->ClearPlayed();
    // Thirty seconds is ten rounds of the 3 s jungle clip. Looping adds no entry to Played, so an
    // entry here would mean a restart or a group clip.
    play->RunFor(30);
    EXPECT_TRUE(play->Played().empty());
    EXPECT_EQ(Playing(), std::vector<std::string>{"jungle"});
}

TEST_F(MusicTest, LeavingJungleStopsAtOnceAndAGroupClipFollowsWithinFiveSecondsAtVolume07) {
    Start();
    Music().SetIsJungle(true);
    play->RunFor(2.3f);
    play->ClearPlayed();
    // Read before the switch and from the game clock, so that the wait can be compared with the
    // start time noted for the clip.
    const double switchedAt = Time::time;
    Music().SetIsJungle(false);
    EXPECT_TRUE(Playing().empty());
    EXPECT_TRUE(play->Played().empty()) << "nothing new starts at the switch itself";
    play->RunFor(5.1f);
    auto starts = GroupStarts();
    ASSERT_EQ(starts.size(), 1u);
    // Five seconds of cool-down plus 0.05 s for frame steps. The run above lasts 5.1 s, so a start
    // at the very limit is still recorded.
    EXPECT_LE(starts[0].at - switchedAt, 5.05);
    EXPECT_FLOAT_EQ(starts[0].volume, 0.7f);
    EXPECT_FALSE(starts[0].loop);
}

TEST_F(MusicTest, AfterAWinOnlyTheWinClipSoundsThenSilence) {
    Start();
    play->RunFor(0.5f);
    play->ClearPlayed();
    Music().WinAudio();
    EXPECT_EQ(Playing(), std::vector<std::string>{"win"});
    ASSERT_EQ(play->Played().size(), 1u);
    EXPECT_FALSE(play->Played()[0].loop);
    // Far longer than the 1.5 s win clip and several five-second cool-downs, so a group clip that
    // was still going to follow would have shown up.
    play->RunFor(20);
    EXPECT_EQ(play->Played().size(), 1u);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(MusicTest, NewGameStopsTheMusicAndTheReloadedSceneStartsAFreshClip) {
    Start();
    Music().StopAudio();
    EXPECT_TRUE(Playing().empty());
    play->ClearPlayed();
    play->RunFor(12);
    EXPECT_TRUE(play->Played().empty());

    // The load replaces the stopped AudioManager with a new one, and the two frames let it be
    // built and started. Music() looks the component up on each call, so the checks below see the
    // new one.
    SceneManager::LoadScene("SoundTest");
    play->RunFrames(2);
    EXPECT_EQ(GroupStarts().size(), 1u);
    EXPECT_TRUE(Music().isCanPlay);
    EXPECT_EQ(Playing().size(), 1u);
}

TEST_F(MusicTest, JungleSwitchFromStoppedOrWin) {
    Start();
    Music().StopAudio();
    Music().SetIsJungle(true);  // the switch does not look at the cool-down flag
    EXPECT_EQ(Playing(), std::vector<std::string>{"jungle"});
    // Leaving jungle normally brings a group clip within five seconds. Here StopAudio came first
    // and the jungle switch did not lift it, so 12 s pass without one.
    Music().SetIsJungle(false);
    play->ClearPlayed();
    play->RunFor(12);
    EXPECT_TRUE(play->Played().empty()) << "the cool-down stays disabled after a stop";
    EXPECT_TRUE(Playing().empty());
}

TEST_F(MusicTest, MutingKeepsTheMusicRunningAndChoosingClips) {
    Start({.groupSize = 3, .groupSeconds = 2});
    Music().SetMute(true);
    EXPECT_TRUE(Music().Mute());
    EXPECT_EQ(Playing().size(), 1u) << "muting stopped the music";
    play->ClearPlayed();
    // The 2 s clip from the start ends and the next follows at most five seconds later, so about 7
    // s are enough for one new start.
    play->RunFor(8);
    auto starts = GroupStarts();
    ASSERT_FALSE(starts.empty()) << "the cool-down stopped choosing clips while muted";
    EXPECT_TRUE(starts[0].mute);
    Music().SetMute(false);
    EXPECT_FALSE(MusicSource().Mute());
}

TEST_F(MusicTest, OneClipGroupRestartsWithinFiveSecondsOfItsEnd) {
    Start({.groupSize = 1, .groupSeconds = 2});
    play->RunFor(30);
    auto starts = GroupStarts();
    // With the longest allowed gap of 7.05 s, starts fall near 0, 7, 14, 21 and 28 s. That makes
    // five in 30 s, so asking for four leaves some room.
    ASSERT_GE(starts.size(), 4u);
    for (size_t i = 1; i < starts.size(); ++i) {
        double gap = starts[i].at - starts[i - 1].at;
        EXPECT_GE(gap, 2.0) << "restarted before the clip ended";
        EXPECT_LE(gap, 2.0 + 5.05) << "more than 5 s of silence after the clip";
    }
}

TEST_F(MusicTest, AStoredJungleStyleAppliedBeforeTheMusicStartsKeepsTheJungleTrack) {
    // The switch comes before the AudioManager's own start step, which must then leave the jungle
    // track alone instead of starting a group clip over it.
    Start({.earlierStart = [](AudioManager& music) { music.SetIsJungle(true); }});
    EXPECT_EQ(Playing(), std::vector<std::string>{"jungle"});
    EXPECT_TRUE(GroupStarts().empty());
}

struct MuteCase {
    const char* key;
    int32_t stored;
    bool musicMuted, effectsMuted;
};

TEST_F(MusicTest, MuteFlagsAreReadAtStart) {
    // The stored 5 shows that the music flag is not a plain nonzero test: 1 mutes, 5 does not.
    // Each row also checks that one key leaves the other player unmuted.
    const MuteCase cases[] = {
        {"BgmIsMute", 1, true, false}, {"BgmIsMute", 5, false, false}, {"SoundIsMute", 1, false, true},
        {"SoundIsMute", 0, false, false}};
    for (const MuteCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.stored));
        Start({}, {{c.key, c.stored}});
        EXPECT_EQ(Music().Mute(), c.musicMuted);
        EXPECT_EQ(Effects().Mute(), c.effectsMuted);
        EXPECT_EQ(Playing().size(), 1u) << "muted music still plays";
    }
}

TEST_F(MusicTest, AnEmptyGroupIsLoggedAndStaysSilent) {
    Start({.groupSize = 0});
    EXPECT_TRUE(play->Played().empty());
    EXPECT_TRUE(play->Logs().Contains("AudioManager: the music group is empty", LogLevel::Error));
    // More than two cool-down periods, so the later attempts to choose from the empty group are
    // covered as well as the first.
    play->RunFor(11);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(MusicTest, EffectsOverlapInFull) {
    Start();
    play->ClearPlayed();
    Effects().PlaySound(Effects().lpSelectClip);
    play->RunFrames(1);
    Effects().PlaySound(Effects().numClip);
    Effects().PlaySound(Effects().numClip);
    auto playing = Playing();
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "lpSelectClip"), 1);
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "numClip"), 2);
    // One frame plus 0.12 s is still within the 0.15 s of lpSelectClip, so it must sound on
    // although two effects started after it. The further 0.5 s outlasts the 0.4 s numClip but not
    // the 2 s group clip.
    play->RunFor(0.12f);
    playing = Playing();
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "lpSelectClip"), 1) << "cut off by a later effect";
    play->RunFor(0.5f);
    playing = Playing();
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "numClip"), 0);
    EXPECT_EQ(play->Played().size(), 3u);
    EXPECT_EQ(Playing().size(), 1u) << "the music runs on beside the effects";
}

TEST_F(MusicTest, DisSelectSoundAndMissingClips) {
    Start();
    play->ClearPlayed();
    Effects().PlayDisSelectSound();
    ASSERT_EQ(play->Played().size(), 1u);
    EXPECT_EQ(play->Played()[0].clip, "disSelectClip");
    // A null clip starts nothing, so the count stays at the one sound from before, and the call is
    // logged as an error.
    Effects().PlaySound(Effects().nullBtnClip);  // not set in this scene
    EXPECT_EQ(play->Played().size(), 1u);
    EXPECT_TRUE(play->Logs().Contains("SoundEffectManager: no clip to play", LogLevel::Error));
}

}  // namespace
}  // namespace tess
