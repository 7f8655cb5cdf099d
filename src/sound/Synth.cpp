#include "sound/Synth.h"

// The music is made in the audio callback as it plays, so these loops are
// worth the vectoriser's full effort, which GCC keeps for -O3.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif

#include <array>
#include <cmath>

namespace tess {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Every sound and effect works in blocks of at most this many samples.
constexpr int kBlock = 512;

// Sine of a 32-bit phase (a full turn is 2^32): a corrected parabola, within
// 0.1 % of the true sine, cheap enough for the compiler to vectorise.
inline float Sin(uint32_t phase) {
    const float x = float(int32_t(phase)) * (1.0f / 2147483648.0f);  // the angle is pi * x
    const float s = 4.0f * x * (1.0f - std::fabs(x));
    return s + 0.225f * (s * std::fabs(s) - s);
}

inline uint32_t PhaseStep(double hz) { return uint32_t(int64_t(hz * (4294967296.0 / Synth::kRate))); }

// 0 at x = 0 rising smoothly to 1 at x = 1 (a raised cosine, as sin^2 of a quarter turn).
inline float Rise(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    const float s = Sin(uint32_t(x * 1073741824.0f));
    return s * s;
}

// Rise for x already in [0, 1), in a form the compiler vectorises.
inline float RiseIn(float x) {
    const float s = Sin(uint32_t(int32_t(x * 1073741824.0f)));
    return s * s;
}

// Smooth bump: rises to 1 at peak, falls to 0 at the end.
inline float Bump(long i, long n, long peak) {
    if (i < peak) return Rise(float(i) / float(std::max(1L, peak)));
    return 1.0f - Rise(float(i - peak) / float(std::max(1L, n - peak)));
}

struct Partial {
    float ratio, amp, decay;  // decay: time constant in seconds, 0 holds
};

struct Tone {
    std::array<Partial, 4> partials;
    int count;
    float attack, release;
    bool scaleDecay = false;  // higher notes ring shorter, as on real bars and bells
    float vibratoDepth = 0, vibratoRate = 0, vibratoDelay = 0;
    float dropRatio = 1, dropTime = 0;  // the pitch starts this much higher and falls to the note
};

// By value rather than as function statics: the audio thread may still be
// making a note while the process ends and destroys its statics.
Tone ToneOf(Synth::Voice v) {
    switch (v) {
        case Synth::Voice::Bell:
            return {{{{1, 1, 1.3f}, {2, 0.32f, 0.6f}, {3, 0.1f, 0.35f}, {4.17f, 0.05f, 0.18f}}}, 4, 0.004f, 0.25f, true};
        case Synth::Voice::Pluck:
            return {{{{1, 1, 0.42f}, {3.99f, 0.16f, 0.06f}, {9.8f, 0.03f, 0.02f}}}, 3, 0.002f, 0.06f, true};
        case Synth::Voice::Pad:
            return {{{{1, 1, 0}, {1.004f, 0.8f, 0}, {2, 0.3f, 0}, {3, 0.1f, 0}}}, 4, 0.9f, 1.6f};
        case Synth::Voice::Flute:
            return {{{{1, 1, 0}, {2, 0.16f, 0}, {3, 0.05f, 0}}}, 3, 0.07f, 0.18f, false, 0.004f, 5.0f, 0.25f};
        case Synth::Voice::Bass: return {{{{1, 1, 1.6f}, {2, 0.22f, 0.5f}, {3, 0.05f, 0.25f}}}, 3, 0.012f, 0.2f};
        case Synth::Voice::Drum:
            return {{{{1, 1, 0.16f}, {2.3f, 0.18f, 0.05f}}}, 2, 0.002f, 0.05f, false, 0, 0, 0, 1.6f, 0.025f};
        case Synth::Voice::Hollow:
            return {{{{1, 1, 0.3f}, {1.013f, 0.7f, 0.3f}, {3, 0.28f, 0.15f}, {5, 0.1f, 0.08f}}}, 4, 0.006f, 0.08f};
    }
    return ToneOf(Synth::Voice::Bell);
}

}  // namespace

// ---- the score ---------------------------------------------------------------

struct Synth::Score {
    struct Sound {
        enum class Kind { Note, Glide, Noise } kind;
        Voice voice = Voice::Bell;
        float a = 0, b = 0;  // a note's frequency; a glide's or a noise band's two frequencies
        long start = 0;      // sample
        float length = 0, gain = 0, peakAt = 0, bright = 0;
        uint32_t seed = 0;
    };
    struct Effect {
        enum class Kind { Echo, Reverb, RemoveDc, FadeOut } kind;
        float a = 0, b = 0, c = 0;
    };
    long frames = 0;
    std::vector<Sound> sounds;  // by start, once the score is played
    std::vector<Effect> effects;
    bool sorted = true;
};

namespace {

using Sound = Synth::Score::Sound;
using Effect = Synth::Score::Effect;

// Rounds to nearest by truncating a positive value.
inline int16_t ToPcm(float x) { return int16_t(int(std::clamp(x, -1.0f, 1.0f) * 32767.0f + 32768.5f) - 32768); }

// One sound as it plays: the next samples of it, block by block.
class Sounding {
public:
    Sounding(const Sound& s, long delay) : s_(s), delay_(delay) {
        switch (s.kind) {
            case Sound::Kind::Note: SetUpNote(); break;
            case Sound::Kind::Glide:
            case Sound::Kind::Noise:
                n_ = std::max(2, int(s.length * Synth::kRate));
                peak_ = long(std::clamp(s.peakAt, 0.0f, 1.0f) * float(n_));
                break;
        }
        if (s.kind == Sound::Kind::Glide) {
            ratio_ = std::pow(double(s.b) / s.a, 1.0 / double(n_));
            f_ = s.a;
        }
        if (s.kind == Sound::Kind::Noise) {
            // One-pole high-pass then two one-pole low-passes: a soft band, no hiss edge.
            hp_ = float(std::exp(-2.0 * kPi * s.a / Synth::kRate));
            lp_ = float(std::exp(-2.0 * kPi * s.b / Synth::kRate));
            noise_ = s.seed * 2654435761u + 1u;
        }
    }

    bool Done() const { return delay_ == 0 && i_ >= n_; }

    // Adds the next `count` samples of the sound into out.
    void Add(float* out, int count) {
        const int wait = int(std::min<long>(delay_, count));
        delay_ -= wait;
        out += wait;
        count = int(std::min<long>(count - wait, n_ - i_));
        if (count <= 0) return;
        std::array<float, kBlock> tmp{};
        switch (s_.kind) {
            case Sound::Kind::Note: NoteSamples(tmp.data(), count); break;
            case Sound::Kind::Glide: GlideSamples(tmp.data(), count); break;
            case Sound::Kind::Noise: NoiseSamples(tmp.data(), count); break;
        }
        const float g = s_.gain;
        for (int k = 0; k < count; ++k) out[k] += g * tmp[size_t(k)];
        i_ += count;
    }

private:
    void SetUpNote() {
        tone_ = ToneOf(s_.voice);
        const float freq = s_.a;
        int hold = std::max(1, int(s_.length * Synth::kRate));
        const float scale = tone_.scaleDecay ? std::clamp(std::sqrt(440.0f / freq), 0.5f, 2.0f) : 1.0f;
        attack_ = std::max(1, int(tone_.attack * Synth::kRate));
        release_ = std::max(1, int(tone_.release * Synth::kRate));
        hold = std::max(hold, attack_);
        // A ringing tone ends once its longest partial has died away (-70 dB).
        float longest = 0;
        bool holds = false;
        for (int k = 0; k < tone_.count; ++k) {
            const Partial& p = tone_.partials[size_t(k)];
            if (p.decay <= 0) holds = true;
            longest = std::max(longest, p.decay * scale);
        }
        if (!holds) hold = std::min(hold, int(longest * 8.0f * Synth::kRate));
        hold_ = std::max(hold, attack_);
        n_ = hold_ + release_;
        for (int k = 0; k < tone_.count; ++k) {
            const Partial& p = tone_.partials[size_t(k)];
            if (freq * p.ratio * tone_.dropRatio > 0.45f * Synth::kRate) continue;
            const float mul = p.decay > 0 ? float(std::exp(-1.0 / (double(p.decay) * scale * Synth::kRate))) : 1.0f;
            osc_[size_t(oscs_++)] = {0, PhaseStep(double(freq) * p.ratio), p.ratio, p.amp, mul};
        }
        bends_ = tone_.vibratoDepth > 0 || tone_.dropRatio != 1.0f;
        drop_ = tone_.dropRatio - 1.0f;
        dropMul_ = tone_.dropTime > 0 ? float(std::exp(-1.0 / (double(tone_.dropTime) * Synth::kRate))) : 0.0f;
        vibStep_ = PhaseStep(tone_.vibratoRate);
    }

    void NoteSamples(float* o, int count) {
        if (!bends_) {
            // A steady pitch: one partial at a time over the block.
            for (int k = 0; k < oscs_; ++k) {
                Osc& osc = osc_[size_t(k)];
                uint32_t phase = osc.phase;
                const uint32_t step = osc.step;
                if (osc.mul == 1.0f) {
                    const float amp = osc.amp;
                    for (int j = 0; j < count; ++j) o[j] += amp * Sin(phase + uint32_t(j) * step);
                } else {
                    // The decay in four interleaved chains, so that it vectorises too.
                    std::array<float, kBlock> env;
                    const float m = osc.mul, m4 = m * m * m * m;
                    env[0] = osc.amp;
                    for (int j = 1; j < std::min(count, 4); ++j) env[size_t(j)] = env[size_t(j - 1)] * m;
                    for (int j = 4; j < count; ++j) env[size_t(j)] = env[size_t(j - 4)] * m4;
                    for (int j = 0; j < count; ++j) o[j] += env[size_t(j)] * Sin(phase + uint32_t(j) * step);
                    osc.amp = env[size_t(count - 1)] * m;
                }
                osc.phase = phase + uint32_t(count) * step;
            }
        } else {
            for (int j = 0; j < count; ++j) {
                float f = s_.a * (1.0f + drop_);
                drop_ *= dropMul_;
                if (tone_.vibratoDepth > 0) {
                    const float t = float(i_ + j) / Synth::kRate;
                    const float depth = tone_.vibratoDepth * Rise((t - tone_.vibratoDelay) / 0.3f);
                    f *= 1.0f + depth * Sin(vibPhase_);
                    vibPhase_ += vibStep_;
                }
                const float base = f * float(4294967296.0 / Synth::kRate);
                float s = 0;
                for (int k = 0; k < oscs_; ++k) {
                    Osc& osc = osc_[size_t(k)];
                    s += osc.amp * Sin(osc.phase);
                    osc.phase += uint32_t(int64_t(base * osc.ratio));
                    osc.amp *= osc.mul;
                }
                o[j] = s;
            }
        }
        // The attack and the release, where the block meets them.
        const long end = i_ + count;
        for (long i = i_; i < std::min(end, long(attack_)); ++i) o[i - i_] *= Rise(float(i) / float(attack_));
        const float perRelease = 1.0f / float(release_);
        for (long i = std::max(i_, hold_); i < end; ++i) o[i - i_] *= 1.0f - RiseIn(float(i - hold_) * perRelease);
    }

    void GlideSamples(float* o, int count) {
        for (int j = 0; j < count; ++j) {
            const float s = Sin(phase_) + s_.bright * Sin(phase2_);
            phase_ += PhaseStep(f_);
            phase2_ += PhaseStep(2 * f_);
            f_ *= ratio_;
            o[j] = s * Bump(i_ + j, n_, peak_);
        }
    }

    void NoiseSamples(float* o, int count) {
        for (int j = 0; j < count; ++j) {
            noise_ = noise_ * 1664525u + 1013904223u;
            const float white = float(int32_t(noise_)) * (1.0f / 2147483648.0f);
            high_ = hp_ * (high_ + white - prevIn_);
            prevIn_ = white;
            low1_ = (1 - lp_) * high_ + lp_ * low1_;
            low2_ = (1 - lp_) * low1_ + lp_ * low2_;
            o[j] = low2_ * Bump(i_ + j, n_, peak_);
        }
    }

    struct Osc {
        uint32_t phase, step;
        float ratio, amp, mul;  // amp decays by mul each sample
    };
    Sound s_;
    long delay_;        // samples of silence before it starts
    long i_ = 0, n_ = 0;  // samples made, and in all
    // a note
    Tone tone_{};
    std::array<Osc, 4> osc_{};
    int oscs_ = 0, attack_ = 1, release_ = 1;
    long hold_ = 0;
    bool bends_ = false;
    float drop_ = 0, dropMul_ = 0;
    uint32_t vibStep_ = 0, vibPhase_ = 0;
    // a glide
    long peak_ = 0;
    double ratio_ = 1, f_ = 0;
    uint32_t phase_ = 0, phase2_ = 0;
    // a noise burst
    float hp_ = 0, lp_ = 0, prevIn_ = 0, high_ = 0, low1_ = 0, low2_ = 0;
    uint32_t noise_ = 0;
};

// One effect as it plays, with the state it carries from block to block.
class Running {
public:
    Running(const Effect& e, long frames) : e_(e), frames_(frames) {
        if (e.kind == Effect::Kind::Echo) line_.assign(size_t(std::max(1, int(e.a * Synth::kRate))), 0.0f);
        if (e.kind == Effect::Kind::Reverb) line_.assign(size_t(k0 + k1 + k2 + k3 + k4 + k5), 0.0f);
    }

    // `at` is where the block starts in the clip; `loop`: the clip repeats.
    void Run(float* x, int count, long at, bool loop) {
        switch (e_.kind) {
            case Effect::Kind::Echo: Echo(x, count); break;
            case Effect::Kind::Reverb: Reverb(x, count); break;
            case Effect::Kind::RemoveDc: RemoveDc(x, count); break;
            case Effect::Kind::FadeOut:
                if (!loop) FadeOut(x, count, at);
                break;
        }
    }

private:
    void Echo(float* x, int count) {
        const float feedback = e_.b, mix = e_.c;
        const size_t d = line_.size();
        for (int j = 0; j < count; ++j) {
            const float e = line_[at_];
            damp_ = 0.6f * e + 0.4f * damp_;  // each repeat a little darker
            line_[at_] = x[j] + feedback * damp_;
            at_ = at_ + 1 == d ? 0 : at_ + 1;
            x[j] += mix * e;
        }
    }

    // Four damped combs into two all-passes, in the manner of Schroeder, at
    // half the sample rate: the tail is dark anyway, and it costs half. The
    // wet signal comes back at full rate a sample pair late, its halfway
    // samples interpolated, so no block waits for the next one.
    static constexpr int k0 = 558, k1 = 594, k2 = 638, k3 = 678, k4 = 278, k5 = 220;
    void Reverb(float* x, int count) {
        const float mix = e_.a, decay = e_.b;
        float* const d0 = line_.data();
        float* const d1 = d0 + k0;
        float* const d2 = d1 + k1;
        float* const d3 = d2 + k2;
        float* const d4 = d3 + k3;
        float* const d5 = d4 + k4;
        const float damp = 0.3f, keep = 1 - damp;
        auto wrap = [](int& i, int n) { i = i + 1 == n ? 0 : i + 1; };
        for (int j = 0; j < count; ++j) {
            if (!odd_) {
                first_ = x[j];
                x[j] += mix * 0.5f * (wetBefore_ + wet_);
                odd_ = true;
                continue;
            }
            odd_ = false;
            const float in = (first_ + x[j]) * 0.06f;
            const float y0 = d0[r_[0]], y1 = d1[r_[1]], y2 = d2[r_[2]], y3 = d3[r_[3]];
            s_[0] = y0 * keep + s_[0] * damp;
            s_[1] = y1 * keep + s_[1] * damp;
            s_[2] = y2 * keep + s_[2] * damp;
            s_[3] = y3 * keep + s_[3] * damp;
            d0[r_[0]] = in + s_[0] * decay;
            d1[r_[1]] = in + s_[1] * decay;
            d2[r_[2]] = in + s_[2] * decay;
            d3[r_[3]] = in + s_[3] * decay;
            wrap(r_[0], k0), wrap(r_[1], k1), wrap(r_[2], k2), wrap(r_[3], k3);
            float wet = y0 + y1 + y2 + y3;
            float b = d4[r_[4]];
            d4[r_[4]] = wet + b * 0.5f;
            wet = b - wet;
            wrap(r_[4], k4);
            b = d5[r_[5]];
            d5[r_[5]] = wet + b * 0.5f;
            wet = b - wet;
            wrap(r_[5], k5);
            wetBefore_ = wet_;
            wet_ = wet;
            x[j] += mix * wetBefore_;
        }
    }

    void RemoveDc(float* x, int count) {
        const float r = float(1.0 - 2.0 * kPi * 8.0 / Synth::kRate);
        for (int j = 0; j < count; ++j) {
            const float y = x[j] - prevIn_ + r * prevOut_;
            prevIn_ = x[j];
            prevOut_ = y;
            x[j] = y;
        }
    }

    void FadeOut(float* x, int count, long at) {
        const long n = std::min(frames_, std::max(1L, long(e_.a * Synth::kRate)));
        const long from = frames_ - n;
        for (int j = 0; j < count; ++j)
            if (at + j >= from) x[j] *= 1.0f - Rise(float(at + j - from + 1) / float(n));
    }

    Effect e_;
    long frames_;
    std::vector<float> line_;
    size_t at_ = 0;
    float damp_ = 0;
    std::array<int, 6> r_{};
    std::array<float, 4> s_{};
    bool odd_ = false;
    float first_ = 0, wet_ = 0, wetBefore_ = 0;
    float prevIn_ = 0, prevOut_ = 0;
};

// A score as it plays: its sounds started as their time comes, summed, and
// run through the effects, a block at a time.
class ScoreStream : public SampleStream {
public:
    ScoreStream(std::shared_ptr<const Synth::Score> score, bool loop, float gain)
        : score_(std::move(score)), loop_(loop), gain_(gain) {
        for (const Effect& e : score_->effects) effects_.emplace_back(e, score_->frames);
    }

    // Unscaled samples; fewer than asked only at the end of a clip that does not loop.
    int ReadFloat(float* out, int frames) {
        int done = 0;
        while (done < frames) {
            if (used_ == made_ && !MakeBlock()) break;
            const int n = std::min(frames - done, made_ - used_);
            std::copy_n(block_.data() + used_, n, out + done);
            used_ += n;
            done += n;
        }
        return done;
    }

    int Read(int16_t* out, int frames) override {
        std::array<float, kBlock> block;
        int done = 0;
        while (done < frames) {
            const int got = ReadFloat(block.data(), std::min(frames - done, kBlock));
            for (int j = 0; j < got; ++j) out[done + j] = ToPcm(block[size_t(j)] * gain_);
            done += got;
            if (got == 0) break;
        }
        return done;
    }

private:
    // The next block, always the same stretch of the clip however it is read,
    // so that every sample comes out the same; false at the end.
    bool MakeBlock() {
        if (at_ >= score_->frames) {
            if (!loop_) return false;
            at_ = 0;
            next_ = 0;
        }
        const int n = int(std::min<long>(score_->frames - at_, long(kBlock)));
        float* o = block_.data();
        std::fill(o, o + n, 0.0f);
        const auto& sounds = score_->sounds;
        while (next_ < sounds.size() && sounds[next_].start < at_ + n) {
            playing_.emplace_back(sounds[next_], std::max(0L, sounds[next_].start - at_));
            ++next_;
        }
        for (Sounding& s : playing_) s.Add(o, n);
        std::erase_if(playing_, [](const Sounding& s) { return s.Done(); });
        for (Running& e : effects_) e.Run(o, n, at_, loop_);
        at_ += n;
        made_ = n;
        used_ = 0;
        return true;
    }

    std::shared_ptr<const Synth::Score> score_;
    bool loop_;
    float gain_;
    std::array<float, kBlock> block_{};
    int made_ = 0, used_ = 0;  // samples in block_, and read from it
    long at_ = 0;        // the next sample to make, within the period
    size_t next_ = 0;    // the next sound to start
    std::vector<Sounding> playing_;
    std::vector<Running> effects_;
};

// A copy of the score to play, its sounds in order of time: what is added to
// the score later does not change a clip made from it.
std::shared_ptr<const Synth::Score> Sorted(const Synth::Score& score) {
    auto copy = std::make_shared<Synth::Score>(score);
    if (!copy->sorted)
        std::stable_sort(copy->sounds.begin(), copy->sounds.end(),
                         [](const Sound& x, const Sound& y) { return x.start < y.start; });
    copy->sorted = true;
    return copy;
}

}  // namespace

Synth::Synth(float seconds) : score_(std::make_shared<Score>()) { score_->frames = FramesFor(seconds); }

namespace {
void Add(Synth::Score& score, Sound s) {
    s.start = std::max(0L, s.start);
    if (!score.sounds.empty() && s.start < score.sounds.back().start) score.sorted = false;
    score.sounds.push_back(s);
}
long At(float seconds) { return long(seconds * Synth::kRate); }
}  // namespace

void Synth::Note(Voice voice, float freq, float start, float length, float gain) {
    Add(*score_, {Sound::Kind::Note, voice, freq, 0, At(start), length, gain});
}

void Synth::Glide(float fromHz, float toHz, float start, float length, float gain, float peakAt, float bright) {
    Add(*score_, {Sound::Kind::Glide, Voice::Bell, fromHz, toHz, At(start), length, gain, peakAt, bright});
}

void Synth::Noise(float lowHz, float highHz, float start, float length, float gain, float peakAt, uint32_t seed) {
    Add(*score_, {Sound::Kind::Noise, Voice::Bell, lowHz, highHz, At(start), length, gain, peakAt, 0, seed});
}

void Synth::Echo(float delaySeconds, float feedback, float mix) {
    score_->effects.push_back({Effect::Kind::Echo, delaySeconds, feedback, mix});
}

void Synth::Reverb(float mix, float decay) { score_->effects.push_back({Effect::Kind::Reverb, mix, decay}); }

void Synth::RemoveDc() { score_->effects.push_back({Effect::Kind::RemoveDc}); }

void Synth::FadeOut(float seconds) { score_->effects.push_back({Effect::Kind::FadeOut, seconds}); }

std::vector<float> Synth::Render(bool asLoop) const {
    ScoreStream stream(Sorted(*score_), asLoop, 1.0f);
    std::vector<float> out(size_t(score_->frames));
    if (asLoop) stream.ReadFloat(out.data(), int(out.size()));
    stream.ReadFloat(out.data(), int(out.size()));
    return out;
}

ClipRef Synth::ToClipAtLoudness(std::string name, float dbfs, float peakCeilingDbfs) const {
    const std::vector<float> samples = Render();
    const float loud = Loudness(samples), peak = Peak(samples);
    float gain = 1;
    if (loud > 0 && peak > 0)
        gain = std::min(std::pow(10.0f, dbfs / 20.0f) / loud, std::pow(10.0f, peakCeilingDbfs / 20.0f) / peak);
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kRate;
    clip->channels = 1;
    clip->samples.resize(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) clip->samples[i] = ToPcm(samples[i] * gain);
    return clip;
}

ClipRef Synth::ToStreamedClip(std::string name, float gain) const {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kRate;
    clip->channels = 1;
    clip->seconds = float(double(score_->frames) / kRate);
    clip->open = [score = Sorted(*score_), gain](bool loop) -> std::unique_ptr<SampleStream> {
        return std::make_unique<ScoreStream>(score, loop, gain);
    };
    return clip;
}

float Synth::Peak(const std::vector<float>& s) {
    float p = 0;
    for (float x : s) p = std::max(p, std::fabs(x));
    return p;
}

float Synth::Loudness(const std::vector<float>& s) {
    const size_t w = size_t(kRate / 20);
    if (s.empty()) return 0;
    std::vector<double> sum(s.size() + 1, 0.0);
    for (size_t i = 0; i < s.size(); ++i) sum[i + 1] = sum[i] + double(s[i]) * s[i];
    if (s.size() <= w) return float(std::sqrt(sum.back() / double(w)));
    double best = 0;
    for (size_t i = 0; i + w <= s.size(); i += w / 10) best = std::max(best, sum[i + w] - sum[i]);
    return float(std::sqrt(best / double(w)));
}

}  // namespace tess
