#include "scene/Clips.h"

#include <cmath>
#include <filesystem>
#include <mutex>

#include "platform/Log.h"
#include "sound/AudioManager.h"
#include "sound/SoundEffectManager.h"
#include "sound/Synth.h"
#include "sound/Wav.h"

namespace tess {

namespace {

using Voice = Synth::Voice;

float Hz(int midi) { return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f); }

// A small deterministic generator: the same seed gives the same music on every
// platform (the standard distributions are not portable).
class Dice {
public:
    explicit Dice(uint64_t seed) : state_(seed) {}
    uint32_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return uint32_t((z ^ (z >> 31)) >> 32);
    }
    int Below(int n) { return int(Next() % uint32_t(n)); }
    float Unit() { return float(Next() >> 8) * (1.0f / 16777216.0f); }
    bool Chance(float p) { return Unit() < p; }

private:
    uint64_t state_;
};

// ---- effects ---------------------------------------------------------------
// Short and dry, each at the same loudness, far below full scale.

constexpr float kEffectLoudness = -17.0f;  // dBFS RMS over the loudest 50 ms
constexpr float kEffectCeiling = -3.0f;    // dBFS peak
// The music peaks at -3 dBFS.
const float kMusicPeakGain = std::pow(10.0f, -3.0f / 20.0f);
constexpr float kJungleGain = 0.7667f, kWinGain = 0.5800f;  // see CalmPiece::gain

template <class Recipe> ClipRef Effect(const char* name, float seconds, Recipe recipe) {
    Synth s(seconds);
    recipe(s);
    s.RemoveDc();
    s.FadeOut(0.01f);
    return s.ToClipAtLoudness(name, kEffectLoudness, kEffectCeiling);
}

void MakeEffects(ClipSet& c) {
    // A warm marimba note: the most common confirmation.
    c.numClip = Effect("numClip", 0.45f, [](Synth& s) {
        s.Note(Voice::Pluck, Hz(76), 0, 0.35f, 1.0f);
        s.Note(Voice::Bell, Hz(88), 0.005f, 0.3f, 0.25f);
    });
    // Low, hollow and doubled: clearly "no", without a buzz.
    c.errorClip = Effect("errorClip", 0.5f, [](Synth& s) {
        s.Note(Voice::Hollow, Hz(62), 0, 0.09f, 1.0f);
        s.Note(Voice::Hollow, Hz(57), 0.13f, 0.2f, 1.0f);
    });
    // A light high tick for pencil marks.
    c.tagClip = Effect("tagClip", 0.25f, [](Synth& s) {
        s.Note(Voice::Pluck, Hz(91), 0, 0.12f, 0.8f);
        s.Note(Voice::Pluck, Hz(79), 0, 0.12f, 0.4f);
    });
    // A quick rising run: every mark falls into place.
    c.tagAllClip = Effect("tagAllClip", 0.75f, [](Synth& s) {
        const int run[] = {84, 86, 88, 91, 93, 96};
        for (int i = 0; i < 6; ++i) s.Note(Voice::Bell, Hz(run[i]), 0.045f * float(i), 0.25f, 0.5f + 0.06f * float(i));
    });
    // The picker opens with a soft upward bloop.
    c.lpInClip = Effect("lpInClip", 0.35f, [](Synth& s) {
        s.Glide(392, 784, 0, 0.18f, 0.8f, 0.3f, 0.15f);
        s.Note(Voice::Bell, Hz(79), 0.1f, 0.15f, 0.3f);
    });
    // A tiny blip that may repeat quickly while the finger moves.
    c.lpSelectClip = Effect("lpSelectClip", 0.14f, [](Synth& s) { s.Note(Voice::Pluck, Hz(86), 0, 0.06f, 1.0f); });
    // A rounded "pip" for menu buttons.
    c.menuBtnClip = Effect("menuBtnClip", 0.35f, [](Synth& s) {
        s.Note(Voice::Bell, Hz(84), 0, 0.18f, 0.7f);
        s.Note(Voice::Pluck, Hz(72), 0, 0.18f, 0.5f);
    });
    // Panels slide in and out with a breath of air and a sweep up or down.
    c.menuChangeInClip = Effect("menuChangeInClip", 0.32f, [](Synth& s) {
        s.Noise(700, 3500, 0, 0.28f, 1.2f, 0.6f, 11);
        s.Glide(330, 660, 0.02f, 0.24f, 0.25f, 0.6f);
    });
    c.menuChangeOutClip = Effect("menuChangeOutClip", 0.32f, [](Synth& s) {
        s.Noise(700, 3500, 0, 0.28f, 1.2f, 0.3f, 12);
        s.Glide(660, 330, 0.02f, 0.24f, 0.25f, 0.3f);
    });
    // A soft woodblock "tup" for touching a cell.
    c.selectClip = Effect("selectClip", 0.2f, [](Synth& s) { s.Note(Voice::Drum, Hz(79), 0, 0.08f, 1.0f); });
    // A short downward blip: the opposite of selecting.
    c.disSelectClip = Effect("disSelectClip", 0.16f, [](Synth& s) { s.Glide(880, 620, 0, 0.12f, 1.0f, 0.15f, 0.1f); });
    // A dull low thud: nothing happens here.
    c.nullBtnClip = Effect("nullBtnClip", 0.25f, [](Synth& s) { s.Note(Voice::Drum, Hz(55), 0, 0.12f, 1.0f); });
}

// ---- calm pieces -----------------------------------------------------------

struct CalmPiece {
    const char* name;
    uint64_t seed;
    float bpm;
    int beats;   // per bar
    int root;    // pad octave, MIDI
    std::vector<std::vector<int>> chords;  // semitones above the root, two bars each
    Voice arp, lead;
    int arpPerBeat;
    // Brings the piece's peak to kMusicPeakGain; the piece is made as it
    // plays, so this is worked out once (MusicGainsNow) and kept here.
    float gain;
};

// Phrase rhythms in beats over two bars; negative values are rests. By value
// rather than as a static: a piece may still be in the making while the
// process ends and destroys its statics.
std::vector<std::vector<float>> Rhythms(int beats) {
    if (beats == 3) return {{2, 1, 2, -1}, {1, 1, 1, 2, -1}, {3, 1, 1, -1}, {2, 1, 3}};
    return {{2, 1, 1, 3, -1}, {1, 1, 2, 2, -2}, {3, 1, 2, -2}, {1.5f, 0.5f, 1, 1, 3, -1}, {2, 2, 1, 1, 2}};
}

constexpr int kPentatonic[5] = {0, 2, 4, 7, 9};

int PentatonicPitch(int root, int degree) { return root + 12 * (degree / 5) + kPentatonic[degree % 5]; }

// The degree nearest to `degree` whose pitch is a tone of the chord.
int NearestChordDegree(int root, int degree, const std::vector<int>& chord) {
    for (int d = 0; d < 5; ++d)
        for (int candidate : {degree - d, degree + d}) {
            if (candidate < 0) continue;
            int pc = (PentatonicPitch(root, candidate) - root) % 12;
            for (int t : chord)
                if (((t % 12) + 12) % 12 == pc) return candidate;
        }
    return degree;
}

struct MelodyNote {
    float beat, length;
    int degree;
};

// A two-bar phrase as a random walk over the pentatonic scale that comes to
// rest on a chord tone.
std::vector<MelodyNote> Phrase(Dice& dice, int beats, int root, int& degree, int lo, int hi,
                               const std::vector<int>& chordAtEnd) {
    const auto rhythms = Rhythms(beats);
    const auto& rhythm = rhythms[size_t(dice.Below(int(rhythms.size())))];
    static const int steps[] = {-2, -1, -1, 0, 1, 1, 2};
    std::vector<MelodyNote> out;
    float at = 0;
    for (size_t i = 0; i < rhythm.size(); ++i) {
        float len = rhythm[i];
        if (len > 0) {
            degree = std::clamp(degree + steps[dice.Below(7)], lo, hi);
            bool last = i + 1 == rhythm.size() || rhythm[i + 1] < 0;
            if (last) degree = NearestChordDegree(root, degree, chordAtEnd);
            out.push_back({at, len, degree});
        }
        at += std::fabs(len);
    }
    return out;
}

// Bars of a calm piece before its two closing bars: about 55 s.
int CalmBars(float bar) { return std::max(4, int(std::lround(55.0f / bar))); }

float CalmSeconds(const CalmPiece& p) {
    const float bar = 60.0f / p.bpm * float(p.beats);
    return float(CalmBars(bar) + 2) * bar + 4.0f;
}

Synth ScoreCalm(const CalmPiece& p) {
    Dice dice(p.seed);
    const float beat = 60.0f / p.bpm, bar = beat * float(p.beats);
    const int bars = CalmBars(bar);
    const int total = bars + 2;  // two bars of the home chord to close
    Synth s(CalmSeconds(p));
    const int melodyRoot = p.root + 12;

    for (int b = 0; b < total; ++b) {
        const bool ending = b >= bars;
        const auto& chord = ending ? p.chords[0] : p.chords[size_t((b / 2) % int(p.chords.size()))];
        const float t0 = float(b) * bar;
        if (b % 2 == 0) {
            float hold = ending ? 2 * bar + 1.0f : 2 * bar + 0.2f;
            for (int tone : chord) s.Note(Voice::Pad, Hz(p.root + tone), t0, hold, 0.05f);
        }
        s.Note(Voice::Bass, Hz(p.root - 12 + chord[0]), t0, bar * 0.9f, 0.25f);
        if (ending) {
            // A last slow spread of the home chord.
            if (b == bars)
                for (size_t i = 0; i < chord.size(); ++i)
                    s.Note(p.arp, Hz(p.root + 12 + chord[i]), t0 + 0.35f * float(i), 1.2f, 0.09f);
            continue;
        }
        // Arpeggio over two octaves of the chord, up and back down.
        std::vector<int> tones;
        for (int octave : {12, 24})
            for (int tone : chord) tones.push_back(p.root + octave + tone);
        const int steps = p.beats * p.arpPerBeat;
        const int span = int(tones.size());
        const int offset = dice.Below(3);
        for (int i = 0; i < steps; ++i) {
            if (dice.Chance(0.12f)) continue;
            int k = (i + offset) % (2 * span - 2);
            int idx = k < span ? k : 2 * span - 2 - k;
            float g = 0.075f * (0.8f + 0.4f * dice.Unit()) * (i == 0 ? 1.2f : 1.0f);
            s.Note(p.arp, Hz(tones[size_t(idx)]), t0 + float(i) * beat / float(p.arpPerBeat), 1.2f, g);
        }
    }

    // Melody in two-bar phrases after a two-bar introduction; every second
    // phrase often echoes the one before it, as songs do.
    int degree = 7;
    std::vector<MelodyNote> previous;
    for (int b = 2, phrase = 0; b + 2 <= bars; b += 2, ++phrase) {
        const auto& endChord = p.chords[size_t(((b + 1) / 2) % int(p.chords.size()))];
        std::vector<MelodyNote> notes;
        if (phrase % 2 == 1 && dice.Chance(0.6f)) {
            notes = previous;
            notes.back().degree = NearestChordDegree(melodyRoot, notes.back().degree + dice.Below(3) - 1, endChord);
        } else {
            notes = Phrase(dice, p.beats, melodyRoot, degree, 3, 12, endChord);
        }
        for (const MelodyNote& n : notes)
            s.Note(p.lead, Hz(PentatonicPitch(melodyRoot, n.degree)), float(b) * bar + n.beat * beat,
                   n.length * beat * 0.92f, 0.16f * (0.9f + 0.2f * dice.Unit()));
        previous = notes;
    }

    s.Echo(0.75f * beat, 0.35f, 0.3f);
    s.Reverb(0.4f);
    s.FadeOut(3.0f);
    return s;
}

// ---- the jungle track: drums, marimba and birds, looping ------------------

constexpr float kJungleBpm = 112;
constexpr int kJungleBars = 16;
float JungleSeconds() { return float(kJungleBars) * 4 * (60.0f / kJungleBpm); }

Synth ScoreJungle() {
    Dice dice(0x6a756e676c65ull);
    const float bpm = kJungleBpm, beat = 60.0f / bpm, bar = 4 * beat;
    const int bars = kJungleBars;
    Synth s(JungleSeconds());
    const int root = 57;  // A3, minor pentatonic A C D E G
    static const int minorPent[5] = {0, 3, 5, 7, 10};
    auto pitch = [&](int degree) { return root + 12 * (degree / 5) + minorPent[degree % 5]; };
    const std::vector<std::vector<int>> chords = {{0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {-5, -2, 2}};

    // A two-bar marimba riff of eighths, varied in the second half.
    std::vector<int> riff(16);
    for (int& r : riff) r = dice.Chance(0.2f) ? -1 : 5 + dice.Below(7);
    riff[0] = 5;
    std::vector<int> variation = riff;
    for (int& r : variation)
        if (dice.Chance(0.3f)) r = 5 + dice.Below(8);

    struct Hit { float beat; int midi; float gain; };
    const Hit drums[] = {{0, 45, 0.3f}, {1.5f, 52, 0.22f}, {2, 48, 0.26f}, {3, 45, 0.24f}, {3.5f, 50, 0.2f}};

    for (int b = 0; b < bars; ++b) {
        const float t0 = float(b) * bar;
        const auto& chord = chords[size_t((b / 2) % 4)];
        const auto& line = b >= 8 ? variation : riff;
        for (int i = 0; i < 8; ++i) {
            int r = line[size_t((b % 2) * 8 + i)];
            if (r >= 0) s.Note(Voice::Pluck, Hz(pitch(r)), t0 + float(i) * beat / 2, 0.2f, i % 2 ? 0.12f : 0.15f);
            s.Noise(3000, 9000, t0 + float(i) * beat / 2, 0.09f, i % 2 ? 0.09f : 0.05f, 0.08f, uint32_t(i % 4));
        }
        for (const Hit& h : drums) s.Note(Voice::Drum, Hz(h.midi), t0 + h.beat * beat, 0.15f, h.gain);
        s.Note(Voice::Bass, Hz(root - 12 + chord[0]), t0, beat * 1.5f, 0.28f);
        s.Note(Voice::Bass, Hz(root - 12 + chord[0]), t0 + 2.5f * beat, beat, 0.22f);
        if (b % 2 == 0)
            for (int tone : chord) s.Note(Voice::Pad, Hz(root + tone), t0, 2 * bar - 0.4f, 0.03f);
    }
    // A flute answers in bars 5 to 8 and 13 to 16.
    int degree = 10;
    for (int section : {4, 12})
        for (int b = section; b < section + 4; b += 2) {
            float at = 0;
            const float rhythm[] = {0.5f, 0.5f, 1, 0.5f, 1.5f, -1, 1, 1, 2};
            for (float len : rhythm) {
                if (len > 0) {
                    degree = std::clamp(degree + dice.Below(5) - 2, 7, 14);
                    s.Note(Voice::Flute, Hz(pitch(degree)), float(b) * bar + at * beat, len * beat * 0.85f, 0.12f);
                }
                at += std::fabs(len);
            }
        }
    // Birds.
    for (float at : {2 * bar + 1.5f * beat, 6 * bar + 3 * beat, 10 * bar + 0.5f * beat, 14 * bar + 2.5f * beat}) {
        s.Glide(2300, 3400, at, 0.07f, 0.035f, 0.3f);
        s.Glide(2400, 3600, at + 0.11f, 0.07f, 0.03f, 0.3f);
    }
    s.Echo(0.75f * beat, 0.25f, 0.2f);
    s.Reverb(0.25f);
    return s;
}

// ---- the win fanfare -------------------------------------------------------

constexpr float kWinSeconds = 4.5f;

Synth ScoreWin() {
    Synth s(kWinSeconds);
    const int run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) s.Note(Voice::Bell, Hz(run[i]), 0.13f * float(i), 1.0f, i == 3 ? 0.35f : 0.28f);
    for (int tone : {60, 64, 67, 72}) s.Note(Voice::Pad, Hz(tone), 0.4f, 1.4f, 0.07f);
    s.Note(Voice::Bass, Hz(48), 0.4f, 1.5f, 0.3f);
    s.Note(Voice::Bell, Hz(76), 0.42f, 1.0f, 0.14f);
    s.Note(Voice::Bell, Hz(79), 0.42f, 1.0f, 0.14f);
    const int sparkle[] = {88, 91, 96, 100};
    for (int i = 0; i < 4; ++i) s.Note(Voice::Pluck, Hz(sparkle[i]), 0.62f + 0.1f * float(i), 0.2f, 0.1f);
    s.Echo(0.18f, 0.3f, 0.25f);
    s.Reverb(0.35f);
    s.RemoveDc();
    s.FadeOut(1.2f);
    return s;
}

const CalmPiece kCalm[] = {
    {"calm_morning", 0x6d6f726eull, 70, 4, 48, {{0, 4, 7, 11}, {-3, 0, 4, 7}, {-7, -3, 0, 4}, {-5, -1, 2, 4}},
     Voice::Bell, Voice::Flute, 2, 0.8253f},
    {"calm_river", 0x72697665ull, 64, 3, 53, {{0, 4, 7, 14}, {-3, 0, 4, 7}, {-7, -3, 0, 4}, {-5, 2, 7}},
     Voice::Pluck, Voice::Bell, 2, 0.8906f},
    {"calm_evening", 0x6576656eull, 76, 4, 55, {{-3, 0, 4, 7}, {-7, -3, 0, 4}, {0, 4, 7, 12}, {-5, -1, 2, 7}},
     Voice::Bell, Voice::Pluck, 1, 0.9453f},
};

}  // namespace

MusicGains MusicGainsNow() {
    MusicGains g;
    for (const CalmPiece& p : kCalm) g.group.push_back(kMusicPeakGain / Synth::Peak(ScoreCalm(p).Render()));
    g.jungle = kMusicPeakGain / Synth::Peak(ScoreJungle().Render(true));
    g.win = kMusicPeakGain / Synth::Peak(ScoreWin().Render());
    return g;
}

ClipSet MakeClips() {
    ClipSet c;
    MakeEffects(c);
    for (const CalmPiece& p : kCalm) c.group.push_back(ScoreCalm(p).ToStreamedClip(p.name, p.gain));
    c.jungle = ScoreJungle().ToStreamedClip("jungle", kJungleGain);
    c.win = ScoreWin().ToStreamedClip("win", kWinGain);
    return c;
}

const ClipSet& Clips() {
    static std::once_flag once;
    static ClipSet* clips = nullptr;
    // Never destroyed: the audio thread may still play a clip while the process ends.
    std::call_once(once, [] { clips = new ClipSet(MakeClips()); });
    return *clips;
}

std::vector<ClipRef> AllClips(const ClipSet& c) {
    std::vector<ClipRef> all = c.group;
    for (const ClipRef& clip : {c.jungle, c.win, c.numClip, c.tagClip, c.lpInClip, c.lpSelectClip, c.menuBtnClip,
                                c.menuChangeInClip, c.menuChangeOutClip, c.selectClip, c.disSelectClip, c.nullBtnClip,
                                c.tagAllClip, c.errorClip})
        all.push_back(clip);
    return all;
}

int ExportClips(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Log::Error("cannot create " + dir + ": " + ec.message());
        return 1;
    }
    int failures = 0;
    const ClipSet& c = Clips();
    for (const ClipRef& clip : AllClips(c)) {
        std::string path = (std::filesystem::path(dir) / (clip->name + ".wav")).string();
        std::string error = Wav::Write(path, *ReadWhole(clip, clip == c.jungle));
        if (!error.empty()) {
            Log::Error(error);
            ++failures;
        } else {
            Log::Info("wrote " + path);
        }
    }
    return failures == 0 ? 0 : 1;
}

void AttachAudio(SceneObject* audioMaster, SceneObject* soundEffectManager) {
    const ClipSet& c = Clips();
    if (audioMaster) {
        // Group clips play at the level the jungle switch returns to.
        audioMaster->Add<AudioSource>()->SetVolume(0.7f);
        auto* music = audioMaster->Add<AudioManager>();
        music->audioGroup = c.group;
        music->jungleBGM = c.jungle;
        music->winClip = c.win;
    }
    if (soundEffectManager) {
        soundEffectManager->Add<AudioSource>();
        auto* fx = soundEffectManager->Add<SoundEffectManager>();
        fx->numClip = c.numClip;
        fx->tagClip = c.tagClip;
        fx->lpInClip = c.lpInClip;
        fx->lpSelectClip = c.lpSelectClip;
        fx->menuBtnClip = c.menuBtnClip;
        fx->menuChangeInClip = c.menuChangeInClip;
        fx->menuChangeOutClip = c.menuChangeOutClip;
        fx->selectClip = c.selectClip;
        fx->disSelectClip = c.disSelectClip;
        fx->nullBtnClip = c.nullBtnClip;
        fx->tagAllClip = c.tagAllClip;
        fx->errorClip = c.errorClip;
    }
}

}  // namespace tess
