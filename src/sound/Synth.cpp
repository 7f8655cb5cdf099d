#include "sound/Synth.h"

// The clips are made while the game starts, so these loops are worth the
// vectoriser's full effort, which GCC keeps for -O3.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace tess {

namespace {

constexpr double kPi = 3.14159265358979323846;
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

struct Partial {
    float ratio, amp, decay;  // decay: time constant in seconds, 0 holds
};

struct Tone {
    std::vector<Partial> partials;
    float attack, release;
    bool scaleDecay = false;  // higher notes ring shorter, as on real bars and bells
    float vibratoDepth = 0, vibratoRate = 0, vibratoDelay = 0;
    float dropRatio = 1, dropTime = 0;  // the pitch starts this much higher and falls to the note
};

// By value rather than as function statics: a clip may still be in the making
// on another thread while the process ends and destroys its statics.
Tone ToneOf(Synth::Voice v) {
    const Tone bell{{{1, 1, 1.3f}, {2, 0.32f, 0.6f}, {3, 0.1f, 0.35f}, {4.17f, 0.05f, 0.18f}}, 0.004f, 0.25f, true};
    const Tone pluck{{{1, 1, 0.42f}, {3.99f, 0.16f, 0.06f}, {9.8f, 0.03f, 0.02f}}, 0.002f, 0.06f, true};
    const Tone pad{{{1, 1, 0}, {1.004f, 0.8f, 0}, {2, 0.3f, 0}, {3, 0.1f, 0}},
                          0.9f, 1.6f};
    const Tone flute{{{1, 1, 0}, {2, 0.16f, 0}, {3, 0.05f, 0}}, 0.07f, 0.18f, false, 0.004f, 5.0f, 0.25f};
    const Tone bass{{{1, 1, 1.6f}, {2, 0.22f, 0.5f}, {3, 0.05f, 0.25f}}, 0.012f, 0.2f};
    const Tone drum{{{1, 1, 0.16f}, {2.3f, 0.18f, 0.05f}}, 0.002f, 0.05f, false, 0, 0, 0, 1.6f, 0.025f};
    const Tone hollow{{{1, 1, 0.3f}, {1.013f, 0.7f, 0.3f}, {3, 0.28f, 0.15f}, {5, 0.1f, 0.08f}}, 0.006f, 0.08f};
    switch (v) {
        case Synth::Voice::Bell: return bell;
        case Synth::Voice::Pluck: return pluck;
        case Synth::Voice::Pad: return pad;
        case Synth::Voice::Flute: return flute;
        case Synth::Voice::Bass: return bass;
        case Synth::Voice::Drum: return drum;
        case Synth::Voice::Hollow: return hollow;
    }
    return bell;
}

std::vector<float> RenderTone(const Tone& tone, float freq, int hold) {
    const float scale = tone.scaleDecay ? std::clamp(std::sqrt(440.0f / freq), 0.5f, 2.0f) : 1.0f;
    const int attack = std::max(1, int(tone.attack * Synth::kRate));
    const int release = std::max(1, int(tone.release * Synth::kRate));
    hold = std::max(hold, attack);
    // A ringing tone ends once its longest partial has died away (-70 dB).
    float longest = 0;
    bool holds = false;
    for (const Partial& p : tone.partials) {
        if (p.decay <= 0) holds = true;
        longest = std::max(longest, p.decay * scale);
    }
    if (!holds) hold = std::min(hold, int(longest * 8.0f * Synth::kRate));
    hold = std::max(hold, attack);
    const int n = hold + release;

    struct Osc { uint32_t phase; float ratio, amp, env, mul; };
    std::vector<Osc> osc;
    for (const Partial& p : tone.partials) {
        if (freq * p.ratio * tone.dropRatio > 0.45f * Synth::kRate) continue;
        float mul = p.decay > 0 ? float(std::exp(-1.0 / (double(p.decay) * scale * Synth::kRate))) : 1.0f;
        osc.push_back({0, p.ratio, p.amp, 1.0f, mul});
    }
    const bool bends = tone.vibratoDepth > 0 || tone.dropRatio != 1.0f;
    const uint32_t vibStep = PhaseStep(tone.vibratoRate);
    uint32_t vibPhase = 0;
    float drop = tone.dropRatio - 1.0f;
    const float dropMul = tone.dropTime > 0 ? float(std::exp(-1.0 / (double(tone.dropTime) * Synth::kRate))) : 0.0f;
    std::vector<uint32_t> steps(osc.size());
    for (size_t k = 0; k < osc.size(); ++k) steps[k] = PhaseStep(double(freq) * osc[k].ratio);

    std::vector<float> out(static_cast<size_t>(n), 0.0f);
    if (!bends) {
        // A steady pitch: one partial at a time, in four interleaved lanes so
        // the phase and decay updates do not wait on each other.
        float* const o = out.data();
        std::vector<float> env(static_cast<size_t>(n));
        for (size_t k = 0; k < osc.size(); ++k) {
            const float amp = osc[k].amp, m = osc[k].mul;
            const uint32_t st = steps[k];
            if (m == 1.0f) {
                for (int i = 0; i < n; ++i) o[i] += amp * Sin(uint32_t(i) * st);
                continue;
            }
            // The decay in four interleaved chains, so it vectorises too.
            float* const e = env.data();
            const float m4 = m * m * m * m;
            for (int i = 0; i < std::min(n, 4); ++i) e[i] = amp * std::pow(m, float(i));
            for (int i = 4; i < n; ++i) e[i] = e[i - 4] * m4;
            for (int i = 0; i < n; ++i) o[i] += e[i] * Sin(uint32_t(i) * st);
        }
        for (int i = 0; i < std::min(attack, n); ++i) out[size_t(i)] *= Rise(float(i) / attack);
        for (int i = hold; i < n; ++i) out[size_t(i)] *= 1.0f - Rise(float(i - hold) / release);
        return out;
    }
    for (int i = 0; i < n; ++i) {
        {
            float f = freq * (1.0f + drop);
            drop *= dropMul;
            if (tone.vibratoDepth > 0) {
                float t = float(i) / Synth::kRate;
                float depth = tone.vibratoDepth * Rise((t - tone.vibratoDelay) / 0.3f);
                f *= 1.0f + depth * Sin(vibPhase);
                vibPhase += vibStep;
            }
            const float base = f * float(4294967296.0 / Synth::kRate);
            for (size_t k = 0; k < osc.size(); ++k) steps[k] = uint32_t(int64_t(base * osc[k].ratio));
        }
        float s = 0;
        for (size_t k = 0; k < osc.size(); ++k) {
            Osc& o = osc[k];
            s += o.amp * o.env * Sin(o.phase);
            o.phase += steps[k];
            o.env *= o.mul;
        }
        float env = 1.0f;
        if (i < attack) env = Rise(float(i) / attack);
        if (i >= hold) env *= 1.0f - Rise(float(i - hold) / release);
        out[size_t(i)] = s * env;
    }
    return out;
}

// Smooth bump: rises to 1 at peak, falls to 0 at the end.
inline float Bump(int i, int n, int peak) {
    if (i < peak) return Rise(float(i) / float(std::max(1, peak)));
    return 1.0f - Rise(float(i - peak) / float(std::max(1, n - peak)));
}

}  // namespace

Synth::Synth(float seconds, bool loop) : buffer_(size_t(FramesFor(seconds))), loop_(loop) {}

void Synth::Mix(const std::vector<float>& tone, long start, float gain) {
    const long size = long(buffer_.size());
    long from = 0;
    while (from < long(tone.size())) {
        long at = start + from;
        if (at >= size) {
            if (!loop_) return;
            at %= size;
        }
        if (at < 0) {
            from -= at;
            continue;
        }
        const long count = std::min(long(tone.size()) - from, size - at);
        float* out = buffer_.data() + at;
        const float* in = tone.data() + from;
        for (long i = 0; i < count; ++i) out[i] += gain * in[i];
        from += count;
    }
}

void Synth::Note(Voice voice, float freq, float start, float length, float gain) {
    int hold = std::max(1, int(length * kRate));
    auto key = std::make_tuple(int(voice), uint32_t(freq * 1000.0f), hold);
    auto it = cache_.find(key);
    if (it == cache_.end()) it = cache_.emplace(key, RenderTone(ToneOf(voice), freq, hold)).first;
    Mix(it->second, long(start * kRate), gain);
}

void Synth::Glide(float fromHz, float toHz, float start, float length, float gain, float peakAt, float bright) {
    const int n = std::max(2, int(length * kRate));
    const int peak = int(std::clamp(peakAt, 0.0f, 1.0f) * n);
    std::vector<float> tone(static_cast<size_t>(n));
    uint32_t phase = 0, phase2 = 0;
    const double ratio = std::pow(double(toHz) / fromHz, 1.0 / n);
    double f = fromHz;
    for (int i = 0; i < n; ++i) {
        float s = Sin(phase) + bright * Sin(phase2);
        phase += PhaseStep(f);
        phase2 += PhaseStep(2 * f);
        f *= ratio;
        tone[size_t(i)] = s * Bump(i, n, peak);
    }
    Mix(tone, long(start * kRate), gain);
}

void Synth::Noise(float lowHz, float highHz, float start, float length, float gain, float peakAt, uint32_t seed) {
    const int n = std::max(2, int(length * kRate));
    const int peak = int(std::clamp(peakAt, 0.0f, 1.0f) * n);
    // One-pole high-pass then two one-pole low-passes: a soft band, no hiss edge.
    const float hp = float(std::exp(-2.0 * kPi * lowHz / kRate));
    const float lp = float(std::exp(-2.0 * kPi * highHz / kRate));
    std::vector<float> tone(static_cast<size_t>(n));
    uint32_t state = seed * 2654435761u + 1u;
    float prevIn = 0, high = 0, low1 = 0, low2 = 0;
    for (int i = 0; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        float white = float(int32_t(state)) * (1.0f / 2147483648.0f);
        high = hp * (high + white - prevIn);
        prevIn = white;
        low1 = (1 - lp) * high + lp * low1;
        low2 = (1 - lp) * low1 + lp * low2;
        tone[size_t(i)] = low2 * Bump(i, n, peak);
    }
    Mix(tone, long(start * kRate), gain);
}

// Runs a stateful per-sample effect over the track. For a loop it runs over
// two periods and keeps the second, so the effect's tail from the end of the
// loop sounds at its start.
template <class Step> void Synth::RunEffect(Step&& step) {
    ReleaseTones();
    for (int pass = loop_ ? 0 : 1; pass < 2; ++pass) {
        if (pass == 0) {
            for (float x : buffer_) step(x);
        } else {
            for (float& x : buffer_) x = step(x);
        }
    }
}

void Synth::Echo(float delaySeconds, float feedback, float mix) {
    const size_t d = size_t(std::max(1, int(delaySeconds * kRate)));
    std::vector<float> line(d, 0.0f);
    size_t at = 0;
    float damp = 0;
    RunEffect([&](float x) {
        float e = line[at];
        damp = 0.6f * e + 0.4f * damp;  // each repeat a little darker
        line[at] = x + feedback * damp;
        at = at + 1 == d ? 0 : at + 1;
        return x + mix * e;
    });
}

void Synth::ReleaseTones() { decltype(cache_)().swap(cache_); }

void Synth::Reverb(float mix, float decay) {
    ReleaseTones();
    // Four damped combs into two all-passes, in the manner of Schroeder, at
    // half the sample rate: the tail is dark anyway, and it costs half. The
    // state lives in plain locals so it stays in registers.
    constexpr int k0 = 558, k1 = 594, k2 = 638, k3 = 678, k4 = 278, k5 = 220;
    const size_t half = buffer_.size() / 2;
    std::vector<float> wetOut(half + 1, 0.0f);
    std::vector<float> lines(size_t(k0 + k1 + k2 + k3 + k4 + k5), 0.0f);
    float* const d0 = lines.data();
    float* const d1 = d0 + k0;
    float* const d2 = d1 + k1;
    float* const d3 = d2 + k2;
    float* const d4 = d3 + k3;
    float* const d5 = d4 + k4;
    int i0 = 0, i1 = 0, i2 = 0, i3 = 0, i4 = 0, i5 = 0;
    float s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    const float damp = 0.3f, keep = 1 - damp;
    auto wrap = [](int& i, int n) { i = i + 1 == n ? 0 : i + 1; };
    for (int pass = loop_ ? 0 : 1; pass < 2; ++pass) {
        for (size_t n = 0; n < half; ++n) {
            const float in = (buffer_[2 * n] + buffer_[2 * n + 1]) * 0.06f;
            float y0 = d0[i0], y1 = d1[i1], y2 = d2[i2], y3 = d3[i3];
            s0 = y0 * keep + s0 * damp;
            s1 = y1 * keep + s1 * damp;
            s2 = y2 * keep + s2 * damp;
            s3 = y3 * keep + s3 * damp;
            d0[i0] = in + s0 * decay;
            d1[i1] = in + s1 * decay;
            d2[i2] = in + s2 * decay;
            d3[i3] = in + s3 * decay;
            wrap(i0, k0), wrap(i1, k1), wrap(i2, k2), wrap(i3, k3);
            float wet = y0 + y1 + y2 + y3;
            float b = d4[i4];
            d4[i4] = wet + b * 0.5f;
            wet = b - wet;
            wrap(i4, k4);
            b = d5[i5];
            d5[i5] = wet + b * 0.5f;
            wet = b - wet;
            wrap(i5, k5);
            wetOut[n] = wet;
        }
    }
    // Back to the full rate, halfway samples interpolated; a loop wraps.
    wetOut[half] = loop_ ? wetOut[0] : 0.0f;
    for (size_t n = 0; n < half; ++n) {
        buffer_[2 * n] += mix * wetOut[n];
        buffer_[2 * n + 1] += mix * 0.5f * (wetOut[n] + wetOut[n + 1]);
    }
}

void Synth::RemoveDc() {
    const float r = float(1.0 - 2.0 * kPi * 8.0 / kRate);
    float prevIn = 0, prevOut = 0;
    RunEffect([&](float x) {
        float y = x - prevIn + r * prevOut;
        prevIn = x;
        prevOut = y;
        return y;
    });
}

void Synth::FadeOut(float seconds) {
    const long n = std::min(long(buffer_.size()), std::max(1L, long(seconds * kRate)));
    const long from = long(buffer_.size()) - n;
    for (long i = 0; i < n; ++i) buffer_[size_t(from + i)] *= 1.0f - Rise(float(i + 1) / float(n));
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

void Synth::NormalisePeak(float dbfs) {
    float peak = Peak(buffer_);
    if (peak <= 0) return;
    float g = std::pow(10.0f, dbfs / 20.0f) / peak;
    for (float& x : buffer_) x *= g;
}

void Synth::NormaliseLoudness(float dbfs, float peakCeilingDbfs) {
    float loud = Loudness(buffer_), peak = Peak(buffer_);
    if (loud <= 0 || peak <= 0) return;
    float g = std::min(std::pow(10.0f, dbfs / 20.0f) / loud, std::pow(10.0f, peakCeilingDbfs / 20.0f) / peak);
    for (float& x : buffer_) x *= g;
}

ClipRef Synth::ToClip(std::string name) const {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kRate;
    clip->channels = 1;
    clip->samples.resize(buffer_.size());
    for (size_t i = 0; i < buffer_.size(); ++i)
    {
        // Rounds to nearest by truncating a positive value.
        clip->samples[i] = int16_t(int(std::clamp(buffer_[i], -1.0f, 1.0f) * 32767.0f + 32768.5f) - 32768);
    }
    return clip;
}

}  // namespace tess
