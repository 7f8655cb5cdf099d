#pragma once
// Plays clips through SDL_mixer: every voice is a mixer channel. A clip in the
// device's format plays from its own samples; another is converted once and
// the copy kept while the backend lives. A streamed clip plays on a channel
// of silence whose effect writes the stream's next samples, made in the
// audio callback and converted to the device's format on the way.
// A muted voice holds no channel: nothing of it is made or mixed, and it keeps
// only its clock (it plays, silently, for its length). Unmuted, a streamed
// clip comes in where it has got to. While no channel plays the device rests
// (Advance); after a few seconds of rest it is closed, so that SDL's audio
// thread stops waking, and opened again for the next sound. In the browser
// the page's audio context is suspended while no voice sounds.
#include <map>
#include <memory>
#include <vector>

#include "platform/Audio.h"

struct Mix_Chunk;

namespace tess {

struct StreamVoice;

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the audio device; nullptr (with one log line) when there is none,
    // and the caller keeps the null backend.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    int Start(const ClipRef& clip, bool loop, float volume, bool mute) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetMute(int voice, bool mute) override;
    bool IsPlaying(int voice) const override;
    void Advance(float dt) override;  // forgets voices that ended
    void SetPaused(bool paused) override;
    // Whether the mixer's device is open (it is closed after a rest).
    bool DeviceOpen() const { return open_; }
    // Seconds without a channel before the device is closed.
    void SetCloseAfter(double seconds) { closeAfter_ = seconds; }

private:
    SdlAudioBackend(int frequency, unsigned short format, int channels);
    Mix_Chunk* ChunkFor(const ClipRef& clip);
    static bool Playable(const ClipRef& clip);  // false with a log line
    // A streamed clip's state and the loops of silence its channel plays;
    // nullptr (with a log line) when it cannot play.
    // `from`: seconds into the clip where it starts.
    std::unique_ptr<StreamVoice> OpenStream(const ClipRef& clip, bool loop, double from, int* loops);
    // A channel playing the clip from `from` seconds; -1 (with a log line) when none.
    int StartChannel(const ClipRef& clip, bool loop, float volume, double from);
    static double Now();  // SDL's clock in seconds
    // Opens the device again after a rest; false (with a log line) when it cannot.
    bool Reopen();
    void Close();
    static unsigned FindDevice();
    int ChannelOf(int voice) const;  // -1 when the voice no longer owns a channel
    void ApplyVolume(int channel, float volume, bool mute);

    struct Converted {
        ClipRef clip;  // held so the address is not reused by another clip
        Mix_Chunk* chunk = nullptr;
        std::vector<unsigned char> pcm;  // the converted copy, when one was needed
    };
    struct VoiceState {
        int channel;
        float volume;
        bool mute;
        double endsAt;  // SDL's clock in seconds when it runs out; < 0 for a loop
        ClipRef clip;
        bool loop;
        double startedAt;
    };
    // Without a channel (muted) and not yet at its end.
    static bool Held(const VoiceState& v, double now);
    int frequency_;
    unsigned short format_;
    int channels_;
    std::map<const AudioClip*, Converted> chunks_;
    std::map<int, VoiceState> voices_;
    std::vector<int> channelVoice_;  // voice now playing on each channel
    std::vector<unsigned char> silence_;  // what a streamed clip's channel plays
    Mix_Chunk* silenceChunk_ = nullptr;
    int next_ = 1;
    unsigned device_ = 0;  // the mixer's SDL audio device
    bool open_ = true;
    bool paused_ = false;
    double closeAfter_ = 3.0;
    double restSince_ = -1;  // when the last channel ended; < 0 while one plays
};

}  // namespace tess
