// The synthesised clips, measured on their PCM: nothing clips, nothing clicks,
// no DC, every clip sounds, the effects match in loudness, the music peaks
// where it should, a stream gives the same samples whatever its blocks, and
// the exporter writes files that read back sample for sample.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "scene/Clips.h"
#include "sound/AudioManager.h"
#include "sound/SoundEffectManager.h"
#include "sound/Synth.h"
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

// What a player hears: a streamed clip read whole, the jungle track as it sounds on a repeat.
ClipRef Heard(const ClipRef& clip) { return ReadWhole(clip, clip->name == "jungle"); }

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
    // The music is made as it plays, never held whole; the effects are.
    for (const ClipRef& music : {c.group[0], c.group[1], c.group[2], c.jungle, c.win}) {
        EXPECT_TRUE(music->Streamed() && music->samples.empty()) << music->name;
        EXPECT_NEAR(Heard(music)->Length(), music->Length(), 1e-4) << music->name;
    }
    for (const ClipRef& e : Effects(c)) EXPECT_FALSE(e->Streamed()) << e->name;
}

TEST(ClipsTest, NoClippingNoDcNoClicksNeverSilent) {
    const ClipSet& c = Clips();
    for (const ClipRef& played : AllClips(c)) {
        SCOPED_TRACE(played->name);
        const ClipRef clip = Heard(played);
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
    // The music plays at a fixed gain each (a stream cannot look ahead to its
    // peak): the gains must still bring every piece to -3 dBFS.
    const MusicGains right = MusicGainsNow();
    std::vector<std::pair<ClipRef, float>> music = {{c.jungle, right.jungle}, {c.win, right.win}};
    for (size_t i = 0; i < c.group.size(); ++i) music.emplace_back(c.group[i], right.group[i]);
    for (const auto& [clip, gain] : music)
        EXPECT_NEAR(Measure(*Heard(clip)).peakDb, -3.0, 0.2)
            << clip->name << " peaks elsewhere; the gain that brings it to -3 dBFS is " << gain;
}

// A stream gives the same samples however it is read: blocks of any size,
// across the end of a loop's period.
TEST(ClipsTest, AStreamGivesTheSameSamplesInBlocksOfAnySize) {
    const ClipSet& c = Clips();
    const ClipRef whole = ReadWhole(c.win);
    for (int block : {1, 37, 512, 1000, 44100}) {
        SCOPED_TRACE(block);
        auto stream = c.win->open(false);
        std::vector<int16_t> read(whole->samples.size() + 100);
        size_t at = 0;
        while (at < read.size()) {
            const int got = stream->Read(read.data() + at, int(std::min<size_t>(size_t(block), read.size() - at)));
            at += size_t(got);
            if (got < block) break;
        }
        EXPECT_EQ(at, whole->samples.size()) << "a clip that does not loop ends at its length";
        read.resize(at);
        EXPECT_TRUE(read == whole->samples);
    }
}

// A loop repeats its period: once the first period's missing tails have died
// away, every period sounds the same, and nothing is lost or doubled where
// one period runs on into the next.
TEST(ClipsTest, ALoopingTrackRepeatsItsPeriodAcrossTheSeam) {
    const ClipRef jungle = Clips().jungle;
    const size_t period = size_t(std::lround(double(jungle->Length()) * jungle->sampleRate));
    auto stream = jungle->open(true);
    std::vector<int16_t> three(3 * period);
    ASSERT_EQ(stream->Read(three.data(), int(three.size())), int(three.size())) << "a loop does not end";
    const size_t settled = size_t(5 * jungle->sampleRate);
    int worst = 0;
    for (size_t i = settled; i < 2 * period; ++i) worst = std::max(worst, std::abs(three[i] - three[i + period]));
    EXPECT_LE(worst, 2);
    EXPECT_TRUE(ReadWhole(jungle, true)->samples == std::vector<int16_t>(three.begin() + long(period),
                                                                          three.begin() + long(2 * period)));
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
        EXPECT_TRUE(back->samples == Heard(clip)->samples) << clip->name;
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
    Scene scene("AttachTest");
    SceneObject* master = scene.AddRoot("AudioMaster");
    SceneObject* fxObject = scene.AddRoot("SoundEffectManager");
    AttachAudio(master, fxObject);
    const ClipSet& c = Clips();
    auto* music = master->Get<AudioManager>();
    auto* fx = fxObject->Get<SoundEffectManager>();
    ASSERT_TRUE(music && fx && master->Get<AudioSource>() && fxObject->Get<AudioSource>());
    ASSERT_EQ(music->audioGroup.size(), c.group.size());
    EXPECT_EQ(music->audioGroup, c.group);
    EXPECT_EQ(music->jungleBGM, c.jungle);
    EXPECT_EQ(music->winClip, c.win);
    EXPECT_FALSE(master->Get<AudioSource>()->loop);
    const ClipRef* fields[] = {&fx->numClip, &fx->tagClip, &fx->lpInClip, &fx->lpSelectClip, &fx->menuBtnClip,
                               &fx->menuChangeInClip, &fx->menuChangeOutClip, &fx->selectClip, &fx->disSelectClip,
                               &fx->nullBtnClip, &fx->tagAllClip, &fx->errorClip};
    auto effects = Effects(c);
    for (size_t i = 0; i < effects.size(); ++i) EXPECT_EQ(*fields[i], effects[i]) << effects[i]->name;
}

}  // namespace
}  // namespace tess
