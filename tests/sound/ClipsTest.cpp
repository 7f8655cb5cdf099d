// The synthesised clips, measured on their PCM: nothing clips, nothing clicks,
// no DC, every clip sounds, the effects match in loudness, and the exporter
// writes files that read back sample for sample.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "scene/Clips.h"
#include "sound/AudioManager.h"
#include "sound/PendingClip.h"
#include "sound/SoundEffectManager.h"
#include "sound/Wav.h"

namespace tess {
namespace {

double Db(double ratio) { return 20.0 * std::log10(std::max(ratio, 1e-12)); }

struct Stats {
    double peakDb, meanFs, loudDb;  // loudness: RMS of the loudest 50 ms
    int first, last;
    double crossingsPerSecond;
};

Stats Measure(const AudioClip& c) {
    const auto& s = c.samples;
    Stats st{};
    int peak = 0;
    double sum = 0;
    for (int16_t x : s) {
        peak = std::max(peak, std::abs(int(x)));
        sum += x;
    }
    st.peakDb = Db(peak / 32768.0);
    st.meanFs = sum / double(s.size()) / 32768.0;
    const size_t w = size_t(c.sampleRate / 20);
    double acc = 0, best = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        acc += double(s[i]) * s[i];
        if (i >= w) acc -= double(s[i - w]) * s[i - w];
        best = std::max(best, acc);
    }
    st.loudDb = Db(std::sqrt(best / double(std::min(w, s.size()))) / 32768.0);
    st.first = s.front();
    st.last = s.back();
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
    st.crossingsPerSecond = crossings / double(c.Length());
    return st;
}

std::vector<ClipRef> Effects(const ClipSet& c) {
    return {c.numClip, c.tagClip, c.lpInClip, c.lpSelectClip, c.menuBtnClip, c.menuChangeInClip,
            c.menuChangeOutClip, c.selectClip, c.disSelectClip, c.nullBtnClip, c.tagAllClip, c.errorClip};
}

TEST(ClipsTest, EveryClipIsThereWithTheExpectedShape) {
    const ClipSet& c = Clips();
    ASSERT_GE(c.group.size(), 3u);
    for (const ClipRef& g : c.group) {
        ASSERT_TRUE(g);
        EXPECT_GT(g->Length(), 50.0f) << g->name;
        EXPECT_LT(g->Length(), 75.0f) << g->name;
    }
    ASSERT_TRUE(c.jungle && c.win);
    EXPECT_GT(c.jungle->Length(), 20.0f);
    EXPECT_LT(c.win->Length(), 6.0f);
    std::set<std::string> names;
    for (const ClipRef& e : Effects(c)) {
        ASSERT_TRUE(e);
        EXPECT_LT(e->Length(), 1.0f) << e->name;
        names.insert(e->name);
    }
    EXPECT_EQ(names.size(), 12u) << "two effects share a name";
    for (const ClipRef& clip : AllClips(c)) {
        EXPECT_EQ(clip->sampleRate, 44100) << clip->name;
        EXPECT_EQ(clip->channels, 1) << clip->name;
    }
}

TEST(ClipsTest, NoClippingNoDcNoClicksNeverSilent) {
    for (const ClipRef& clip : AllClips(Clips())) {
        SCOPED_TRACE(clip->name);
        Stats st = Measure(*clip);
        EXPECT_LT(st.peakDb, -1.0);
        EXPECT_GT(st.peakDb, -30.0) << "silent or nearly so";
        EXPECT_LT(std::fabs(st.meanFs), 0.001) << "DC offset";
        if (clip->name == "jungle") {
            // A loop: its end must run on into its start without a step.
            EXPECT_LT(std::abs(st.last - st.first), 1200);
        } else {
            EXPECT_LT(std::abs(st.first), 40);
            EXPECT_LT(std::abs(st.last), 40);
        }
    }
}

TEST(ClipsTest, EffectsShareOneLoudnessAndTheErrorSoundIsLowerThanTheDigitSound) {
    const ClipSet& c = Clips();
    double lo = 1e9, hi = -1e9;
    for (const ClipRef& e : Effects(c)) {
        double loud = Measure(*e).loudDb;
        lo = std::min(lo, loud);
        hi = std::max(hi, loud);
    }
    EXPECT_LT(hi - lo, 3.0) << "effects range from " << lo << " to " << hi << " dBFS";
    // By ear the error sound is a low hollow pair; the digit a bright marimba.
    EXPECT_LT(Measure(*c.errorClip).crossingsPerSecond, 0.6 * Measure(*c.numClip).crossingsPerSecond);
}

TEST(ClipsTest, ExportWritesEveryClipAsAWavThatReadsBackExactly) {
    const auto dir = std::filesystem::path(TESS_BINARY_DIR) / "test-clips";
    std::filesystem::remove_all(dir);
    ASSERT_EQ(ExportClips(dir.string()), 0);
    for (const ClipRef& clip : AllClips(Clips())) {
        std::string error;
        auto back = Wav::Read((dir / (clip->name + ".wav")).string(), &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->sampleRate, clip->sampleRate);
        EXPECT_EQ(back->channels, clip->channels);
        EXPECT_TRUE(back->samples == clip->samples) << clip->name;
    }
}

TEST(ClipsTest, WavReadRefusesWhatIsNotA16BitPcmFile) {
    const auto dir = std::filesystem::path(TESS_BINARY_DIR) / "test-clips-bad";
    std::filesystem::create_directories(dir);
    auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream((dir / name).string(), std::ios::binary) << bytes;
        return (dir / name).string();
    };
    AudioClip clip;
    clip.samples = {0, 100, -100, 0};
    ASSERT_EQ(Wav::Write((dir / "good.wav").string(), clip), "");
    std::ifstream in((dir / "good.wav").string(), std::ios::binary);
    std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string truncated = good.substr(0, good.size() - 4);
    std::string eightBit = good;
    eightBit[34] = 8;
    for (const std::string& path : {write("text.wav", "hello"), write("truncated.wav", truncated),
                                    write("eight.wav", eightBit), (dir / "missing.wav").string()}) {
        std::string error;
        EXPECT_FALSE(Wav::Read(path, &error)) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
    auto back = Wav::Read((dir / "good.wav").string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->samples, clip.samples);
    EXPECT_NE(Wav::Write((dir / "no-such-dir" / "x.wav").string(), clip), "");
}

TEST(ClipsTest, AttachAudioFillsBothPlayers) {
    WaitForAllClips();  // then the music is there from the start, as the play harness needs
    Scene scene("AttachTest");
    SceneObject* master = scene.AddRoot("AudioMaster");
    SceneObject* fxObject = scene.AddRoot("SoundEffectManager");
    AttachAudio(master, fxObject);
    const ClipSet& c = Clips();
    auto* music = master->Get<AudioManager>();
    auto* fx = fxObject->Get<SoundEffectManager>();
    ASSERT_TRUE(music && fx && master->Get<AudioSource>() && fxObject->Get<AudioSource>());
    ASSERT_EQ(music->audioGroup.size(), c.group.size());
    for (size_t i = 0; i < c.group.size(); ++i) EXPECT_EQ(music->audioGroup[i].Get(), c.group[i]);
    EXPECT_EQ(music->jungleBGM.Get(), c.jungle);
    EXPECT_EQ(music->winClip.Get(), c.win);
    EXPECT_FALSE(master->Get<AudioSource>()->loop);
    const ClipRef* fields[] = {&fx->numClip, &fx->tagClip, &fx->lpInClip, &fx->lpSelectClip, &fx->menuBtnClip,
                               &fx->menuChangeInClip, &fx->menuChangeOutClip, &fx->selectClip, &fx->disSelectClip,
                               &fx->nullBtnClip, &fx->tagAllClip, &fx->errorClip};
    auto effects = Effects(c);
    for (size_t i = 0; i < effects.size(); ++i) EXPECT_EQ(*fields[i], effects[i]) << effects[i]->name;
}

}  // namespace
}  // namespace tess

namespace tess {
namespace {

// What a run without sound plays is the music by name and length, nothing made.
TEST(ClipsTest, TheMusicStandInsLastAsLongAsTheMusic) {
    const ClipSet standIns = MusicStandIns();
    const ClipSet& made = Clips();
    std::vector<ClipRef> want = made.group, got = standIns.group;
    want.insert(want.end(), {made.jungle, made.win});
    got.insert(got.end(), {standIns.jungle, standIns.win});
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i]->name, want[i]->name);
        EXPECT_TRUE(got[i]->samples.empty()) << got[i]->name;
        EXPECT_EQ(got[i]->Length(), want[i]->Length()) << got[i]->name;
    }
}

// A backend that sounds: it wants the samples.
class SoundingBackend : public NullAudioBackend {
public:
    bool NeedsSamples() const override { return true; }
};

TEST(PendingClipTest, ALazyClipIsMadeOnceAndOnlyForABackendThatSounds) {
    auto standIn = std::make_shared<AudioClip>();
    standIn->name = "piece";
    standIn->standInLength = 2;
    auto real = std::make_shared<AudioClip>();
    real->name = "piece";
    real->samples.assign(88200, 1);
    std::atomic<int> made{0};
    const PendingClip lazy = PendingClip::Lazy(standIn, [&] {
        ++made;
        return ClipRef(real);
    });
    const PendingClip copy = lazy;

    // Without sound: the stand-in, at once, and nothing made.
    Audio::SetBackend(nullptr);
    EXPECT_EQ(lazy.Get(), standIn);
    EXPECT_FALSE(lazy.Pending());
    EXPECT_FALSE(lazy.Started());
    EXPECT_EQ(made, 0);

    // With sound: asking starts it; every copy gets the one clip.
    Audio::SetBackend(std::make_unique<SoundingBackend>());
    ClipRef first = copy.Get();
    EXPECT_TRUE(copy.Started());
    EXPECT_EQ(copy.Wait(), real);
    EXPECT_TRUE(first == nullptr || first == real);
    EXPECT_EQ(lazy.Get(), real);
    EXPECT_FALSE(lazy.Pending());
    EXPECT_EQ(made, 1);
    Audio::SetBackend(nullptr);
}

}  // namespace
}  // namespace tess
