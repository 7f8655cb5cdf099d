#pragma once
// Audio: clips of 16-bit PCM, held whole or made as they play, and sources
// that play them. A source plays one clip (Play, loop, Stop) and any number of
// overlapping one-shots. Mute keeps playing silently. The backend is process-wide: SDL_mixer in the game, a
// recording null backend in tests and headless runs.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Scene.h"

namespace tess {

// Samples made as they play, a block at a time, for a clip that is not held whole.
class SampleStream {
public:
    virtual ~SampleStream() = default;
    // Writes the next `frames` frames; fewer only where a clip that does not loop ends.
    virtual int Read(int16_t* out, int frames) = 0;
};

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;                 // 1 or 2, interleaved
    std::vector<int16_t> samples;
    // A clip made as it plays has no samples: each play opens a stream of its
    // own, endless when it loops.
    std::function<std::unique_ptr<SampleStream>(bool loop)> open;
    // The length of a clip without samples (of one period, for a loop).
    float seconds = 0;
    float Length() const {
        return samples.empty() ? seconds : float(samples.size()) / float(channels * sampleRate);
    }
    bool Streamed() const { return bool(open); }
};
using ClipRef = std::shared_ptr<const AudioClip>;

// The clip with its samples: a streamed one read to its end (as a loop, the
// second period, as it sounds on a repeat); any other as it is.
ClipRef ReadWhole(const ClipRef& clip, bool asLoop = false);

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Returns a voice id (> 0), or 0 when nothing could play.
    virtual int Start(const ClipRef& clip, bool loop, float volume, bool mute) = 0;
    // A sound effect over whatever else the source plays (never loops).
    virtual int StartOneShot(const ClipRef& clip, float volume, bool mute) { return Start(clip, false, volume, mute); }
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetMute(int voice, bool mute) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void Advance(float /*dt*/) {}  // the null backend ends voices by clip length
    // The app is in the background: nothing sounds until it is back.
    virtual void SetPaused(bool /*paused*/) {}
};

// What the null backend records for each Start.
struct PlayedClip {
    std::string clip;
    bool loop = false;
    float volume = 1;
    bool mute = false;
    double at = 0;  // Time::time when started
    int voice = 0;
    bool oneShot = false;  // a sound effect, not a source's own clip (music)
};

class NullAudioBackend : public AudioBackend {
public:
    int Start(const ClipRef& clip, bool loop, float volume, bool mute) override;
    int StartOneShot(const ClipRef& clip, float volume, bool mute) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetMute(int voice, bool mute) override;
    bool IsPlaying(int voice) const override;
    void Advance(float dt) override;
    const std::vector<PlayedClip>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    std::vector<std::string> PlayingClips() const;  // names of voices still playing
    // What a playing voice is set to now (-1 / false when it has ended).
    float VoiceVolume(int voice) const;
    bool VoiceMuted(int voice) const;

private:
    struct Voice { ClipRef clip; bool loop; float volume; bool mute; float remaining; };
    std::vector<PlayedClip> played_;
    std::map<int, Voice> voices_;
    int next_ = 1;
};

class Audio {
public:
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& Backend();  // a NullAudioBackend until one is set
    static NullAudioBackend* Null();  // the backend when it is the null one, else nullptr
};

class AudioSource : public Component {
public:
    ClipRef clip;
    bool loop = false;
    bool playOnStart = false;

    float Volume() const { return volume_; }
    void SetVolume(float v);   // also changes what is playing
    bool Mute() const { return mute_; }
    void SetMute(bool m);      // also changes what is playing
    void Play();               // restarts `clip`
    void PlayOneShot(const ClipRef& c, float volumeScale = 1.0f);
    void Stop();               // stops `clip` (one-shots run out)
    bool IsPlaying() const;    // `clip` is playing
    void OnStart() override;
    void OnDestroy() override;

private:
    float volume_ = 1;
    bool mute_ = false;
    int voice_ = 0;
    std::vector<std::pair<int, float>> oneShots_;  // voice, volume scale
};

}  // namespace tess
