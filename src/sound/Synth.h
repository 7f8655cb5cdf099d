#pragma once
// A mono 44.1 kHz track that the game's clips are composed in: tones of a few
// voices, sweeps and noise bursts, an echo and a small reverb, then 16-bit PCM
// at a chosen peak or loudness. Everything is deterministic: the same calls
// give the same samples on every run.
//
// Tones are cached per voice, pitch and length, since melodies repeat their
// notes; mixing a cached tone is a multiply-add per sample.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Audio.h"

namespace tess {

class Synth {
public:
    static constexpr int kRate = 44100;

    enum class Voice {
        Bell,   // soft electric-piano bell, rings for a few seconds
        Pluck,  // marimba or kalimba, short
        Pad,    // slow, warm chord tone that holds for its length
        Flute,  // breathy sine with a late vibrato
        Bass,   // round low tone
        Drum,   // log drum or woodblock: a short pitch drop
        Hollow, // odd harmonics with a slow beat, for the error sound
    };

    // With loop, the track is one period of an endless repetition: whatever
    // runs past the end sounds at the start, and the echo and reverb settle as
    // on a repeat, so the clip loops without a seam.
    explicit Synth(float seconds, bool loop = false);
    // The number of samples of a clip made for that many seconds.
    static int FramesFor(float seconds) { return std::max(1, int(seconds * kRate)); }

    // `length` is how long the note is held; the release follows it.
    void Note(Voice voice, float freq, float start, float length, float gain);
    // An exponential sweep of a sine (plus `bright` of its octave) with a
    // smooth rise to its peak at `peakAt` (0..1 of the length) and a smooth fall.
    void Glide(float fromHz, float toHz, float start, float length, float gain, float peakAt = 0.2f,
               float bright = 0.0f);
    // Band-limited noise with the same envelope as Glide.
    void Noise(float lowHz, float highHz, float start, float length, float gain, float peakAt, uint32_t seed);

    void Echo(float delaySeconds, float feedback, float mix);
    void Reverb(float mix, float decay = 0.84f);
    void RemoveDc();
    void FadeOut(float seconds);  // to exact silence at the end (not for loops)

    void NormalisePeak(float dbfs);
    // Scales so the loudest 50 ms reads `dbfs` RMS; never lets the peak pass the ceiling.
    void NormaliseLoudness(float dbfs, float peakCeilingDbfs);

    ClipRef ToClip(std::string name) const;

    const std::vector<float>& Samples() const { return buffer_; }
    static float Peak(const std::vector<float>& s);
    static float Loudness(const std::vector<float>& s);  // RMS of the loudest 50 ms window

private:
    void Mix(const std::vector<float>& tone, long start, float gain);
    // The effects come after the notes: the tones cached for them (several
    // MB for a piece) go before an effect takes its own room.
    void ReleaseTones();
    template <class Step> void RunEffect(Step&& step);

    std::vector<float> buffer_;
    bool loop_;
    std::map<std::tuple<int, uint32_t, int>, std::vector<float>> cache_;
};

}  // namespace tess
