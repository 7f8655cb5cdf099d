#pragma once
// A mono 44.1 kHz score that the game's clips are composed in: tones of a few
// voices, sweeps and noise bursts placed in time, then a chain of effects (an
// echo, a small reverb, DC removal, a fade). A score is rendered block by
// block, so a piece of music is made as it plays and never held whole; a
// short sound effect is rendered whole once and brought to a loudness.
// Everything is deterministic: the same calls give the same samples, and the
// same samples whatever the size of the blocks they are read in.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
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

    // The clip's length; for a loop, one period of the repetition.
    explicit Synth(float seconds);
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

    // The effects run in the order they are added, over the sum of the sounds.
    void Echo(float delaySeconds, float feedback, float mix);
    void Reverb(float mix, float decay = 0.84f);
    void RemoveDc();
    void FadeOut(float seconds);  // to exact silence at the end (not for loops)

    // The score's samples, unscaled. As a loop: what the period sounds like on
    // a repeat, with the tails of the period before it.
    std::vector<float> Render(bool asLoop = false) const;
    // The whole clip, scaled so the loudest 50 ms reads `dbfs` RMS, its peak
    // never above the ceiling.
    ClipRef ToClipAtLoudness(std::string name, float dbfs, float peakCeilingDbfs) const;
    // A clip made as it plays, at a fixed gain: a stream cannot look ahead to
    // its peak, so the gain that puts it where it belongs is worked out once
    // from Render (tests keep it true). Played as a loop, it repeats seamlessly:
    // whatever runs past the end sounds on into the next period.
    ClipRef ToStreamedClip(std::string name, float gain) const;

    static float Peak(const std::vector<float>& s);
    static float Loudness(const std::vector<float>& s);  // RMS of the loudest 50 ms window

    struct Score;

private:
    std::shared_ptr<Score> score_;
};

}  // namespace tess
