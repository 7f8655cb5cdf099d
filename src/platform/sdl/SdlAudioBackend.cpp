#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstring>

#include "platform/Log.h"
#include "platform/Time.h"

namespace tess {

// A streamed clip as it plays on its channel. Made before the channel starts;
// from then on touched only in the audio callback, and freed when the channel
// ends or is halted.
struct StreamVoice {
    std::unique_ptr<SampleStream> source;
    SDL_AudioStream* convert = nullptr;
    int channels = 1;
    bool ended = false;
    // Frames of the clip still to pass over before it sounds (a voice unmuted
    // part way through), and the clip's frames per byte of the device's.
    double skip = 0;
    double framesPerDeviceByte = 0;
    ~StreamVoice() {
        if (convert) SDL_FreeAudioStream(convert);
    }
};

namespace {
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 128;
constexpr int kSilenceFrames = 1024;
// What one callback passes over of a stream that catches up: about two seconds
// of music, a few milliseconds of synthesis.
constexpr int kSkipFramesPerCallback = 88200;

void SDLCALL FillFromStream(int, void* buffer, int bytes, void* data) {
    auto* v = static_cast<StreamVoice*>(data);
    int16_t block[1024];
    const int frames = int(std::size(block)) / v->channels;
    if (v->skip > 0) {
        // Silence while it catches up; the time of this callback is passed over too.
        v->skip += double(bytes) * v->framesPerDeviceByte;
        long budget = kSkipFramesPerCallback;
        while (!v->ended && v->skip >= 1 && budget > 0) {
            const int want = int(std::min<double>({double(frames), v->skip, double(budget)}));
            const int got = v->source->Read(block, want);
            v->skip -= got;
            budget -= got;
            if (got < want) v->ended = true;
        }
        if (v->skip < 1) v->skip = 0;
        std::memset(buffer, 0, size_t(bytes));
        return;
    }
    while (!v->ended && SDL_AudioStreamAvailable(v->convert) < bytes) {
        const int got = v->source->Read(block, frames);
        if (got > 0) SDL_AudioStreamPut(v->convert, block, got * v->channels * int(sizeof(int16_t)));
        if (got < frames) {
            v->ended = true;
            SDL_AudioStreamFlush(v->convert);
        }
    }
    const int got = std::max(0, SDL_AudioStreamGet(v->convert, buffer, bytes));
    if (got < bytes) std::memset(static_cast<char*>(buffer) + got, 0, size_t(bytes - got));
}

void SDLCALL FreeStream(int, void* data) { delete static_cast<StreamVoice*>(data); }

#ifdef __EMSCRIPTEN__
// The page's audio context runs only while something sounds: a running one
// calls the mixer many times a second even for silence. SDL never suspends it
// itself. Resuming is asynchronous; the mixer starts a sound at the context's
// first callback after it, so none is lost.
// One change at a time: the state shows a change only once it is done, so
// the latest wish is applied again when the one under way has finished, and
// whenever something else changed the state (the page's resume on a gesture).
EM_JS(void, tess_audio_context_running, (int running), {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (!ctx) return;
    Module.tessAudioWanted = !!running;
    if (!Module.tessAudioApply) {
        Module.tessAudioApply = function() {
            if (Module.tessAudioChanging) return;
            var want = Module.tessAudioWanted;
            var change = want && ctx.state === 'suspended' ? ctx.resume() : !want && ctx.state === 'running' ? ctx.suspend() : null;
            if (!change) return;
            Module.tessAudioChanging = true;
            var done = function() { Module.tessAudioChanging = false; Module.tessAudioApply(); };
            change.then(done, function() { Module.tessAudioChanging = false; });
        };
        ctx.addEventListener('statechange', function() { Module.tessAudioApply(); });
    }
    Module.tessAudioApply();
});
#endif
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no audio device (") + SDL_GetError() + "), playing silently");
        return nullptr;
    }
    // Mono, as every clip of the game is: they play from their own samples,
    // without a converted copy.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
        Log::Warning(std::string("audio: no audio device (") + Mix_GetError() + "), playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kFirstChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(frequency, format, channels));
}

SdlAudioBackend::SdlAudioBackend(int frequency, unsigned short format, int channels)
    : frequency_(frequency), format_(format), channels_(channels), channelVoice_(kFirstChannels, 0) {
    // Signed samples (the device's format is always 16-bit signed here): silence is zero.
    silence_.assign(size_t(kSilenceFrames) * size_t(channels) * (SDL_AUDIO_BITSIZE(format) / 8), 0);
    silenceChunk_ = Mix_QuickLoad_RAW(silence_.data(), Uint32(silence_.size()));
    device_ = FindDevice();
    if (!device_) Log::Warning("audio: the mixer's device was not found; it stays running");
}

unsigned SdlAudioBackend::FindDevice() {
    // SDL_mixer (2.6) does not name the device it opened; it is the one open
    // device (ids from 2: 1 is the legacy one, which SDL_LockAudio and
    // SDL_PauseAudio act on). Ids are not reused, so a reopened one is further on.
    for (SDL_AudioDeviceID id = 2; id < 4096; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    return 0;
}

void SdlAudioBackend::Close() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
    device_ = 0;
    open_ = false;
}

bool SdlAudioBackend::Reopen() {
    const Uint64 start = SDL_GetPerformanceCounter();
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
        Log::Warning(std::string("audio: cannot open the audio device again (") + Mix_GetError() + ")");
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    if (frequency != frequency_ || format != format_ || channels != channels_) {
        // Another format: the converted copies no longer fit.
        Log::Warning("audio: the device opened again in another format; clips are converted anew");
        for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
        chunks_.clear();
        if (silenceChunk_) Mix_FreeChunk(silenceChunk_);
        frequency_ = frequency;
        format_ = format;
        channels_ = channels;
        silence_.assign(size_t(kSilenceFrames) * size_t(channels) * (SDL_AUDIO_BITSIZE(format) / 8), 0);
        silenceChunk_ = Mix_QuickLoad_RAW(silence_.data(), Uint32(silence_.size()));
    }
    Mix_AllocateChannels(int(channelVoice_.size()));
    device_ = FindDevice();
    open_ = true;
    if (device_ && paused_) SDL_PauseAudioDevice(device_, 1);
    const double ms = 1000.0 * double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
    Log::Debug("audio: the device is open again in " + std::to_string(int(std::lround(ms))) + " ms");
    return true;
}

void SdlAudioBackend::SetPaused(bool paused) {
    paused_ = paused;
#ifndef __EMSCRIPTEN__
    // Back from the background the device plays again only for a channel.
    if (device_ && open_) SDL_PauseAudioDevice(device_, paused || Mix_Playing(-1) == 0 ? 1 : 0);
#endif
}

SdlAudioBackend::~SdlAudioBackend() {
    if (open_) Mix_HaltChannel(-1);
    for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);  // the PCM buffer is ours, not the chunk's
    chunks_.clear();
    if (silenceChunk_) Mix_FreeChunk(silenceChunk_);
    if (open_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::Playable(const ClipRef& clip) {
    if (clip->samples.empty() || clip->channels < 1 || clip->channels > 2 || clip->sampleRate <= 0) {
        Log::Error("audio: clip \"" + clip->name + "\" has no playable sound");
        return false;
    }
    return true;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const ClipRef& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    if (!Playable(clip)) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip->channels), clip->sampleRate, format_, Uint8(channels_),
                          frequency_) < 0) {
        Log::Error("audio: cannot convert clip \"" + clip->name + "\": " + SDL_GetError());
        return nullptr;
    }
    Converted c;
    c.clip = clip;
    const size_t bytes = clip->samples.size() * sizeof(int16_t);
    if (cvt.needed) {
        c.pcm.resize(bytes * size_t(std::max(1, cvt.len_mult)));
        std::memcpy(c.pcm.data(), clip->samples.data(), bytes);
        cvt.buf = c.pcm.data();
        cvt.len = int(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Error("audio: cannot convert clip \"" + clip->name + "\": " + SDL_GetError());
            return nullptr;
        }
        c.pcm.resize(size_t(cvt.len_cvt));
        c.pcm.shrink_to_fit();  // the conversion's working room is not kept
        c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), Uint32(c.pcm.size()));
    } else {
        // The mixer only reads the samples; the clip held here keeps them alive.
        auto* samples = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->samples.data()));
        c.chunk = Mix_QuickLoad_RAW(samples, Uint32(bytes));
    }
    if (!c.chunk) {
        Log::Error("audio: cannot load clip \"" + clip->name + "\": " + Mix_GetError());
        return nullptr;
    }
    // The vector's buffer does not move when the map node is created from it.
    Mix_Chunk* chunk = c.chunk;
    chunks_.emplace(clip.get(), std::move(c));
    return chunk;
}

void SdlAudioBackend::ApplyVolume(int channel, float volume, bool mute) {
#ifdef __EMSCRIPTEN__
    if (!mute && volume > 0) tess_audio_context_running(1);
#endif
    Mix_Volume(channel, mute ? 0 : int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

std::unique_ptr<StreamVoice> SdlAudioBackend::OpenStream(const ClipRef& clip, bool loop, double from, int* loops) {
    if (!silenceChunk_ || clip->channels < 1 || clip->channels > 2 || clip->sampleRate <= 0) {
        Log::Error("audio: clip \"" + clip->name + "\" has no playable sound");
        return nullptr;
    }
    auto voice = std::make_unique<StreamVoice>();
    voice->channels = clip->channels;
    voice->convert = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(clip->channels), clip->sampleRate, format_,
                                        Uint8(channels_), frequency_);
    if (!voice->convert) {
        Log::Error("audio: cannot convert clip \"" + clip->name + "\": " + SDL_GetError());
        return nullptr;
    }
    voice->source = clip->open(loop);
    voice->skip = std::max(0.0, from) * clip->sampleRate;
    voice->framesPerDeviceByte =
        double(clip->sampleRate) / (double(frequency_) * channels_ * (SDL_AUDIO_BITSIZE(format_) / 8));
    // The channel plays its silence for as long as the clip lasts (to the
    // next whole chunk), or for ever for a loop.
    const double deviceFrames = std::ceil(std::max(0.0, double(clip->Length()) - from) * frequency_);
    *loops = loop ? -1 : std::max(0, int(std::ceil(deviceFrames / kSilenceFrames)) - 1);
    return voice;
}

double SdlAudioBackend::Now() { return double(SDL_GetTicks64()) / 1000.0; }

int SdlAudioBackend::Start(const ClipRef& clip, bool loop, float volume, bool mute) {
    if (!clip) return 0;
    const double now = Now();
    int channel = -1;
    if (mute) {
        // Nothing to mix: the voice is only its clock until it is unmuted.
        // (The mixer makes chunks only while the device is open.)
        if (!clip->Streamed() && !(open_ ? ChunkFor(clip) != nullptr : Playable(clip))) return 0;
    } else {
        channel = StartChannel(clip, loop, volume, 0);
        if (channel < 0) return 0;
    }
    const int voice = next_++;
    if (channel >= 0) {
        voices_.erase(channelVoice_[size_t(channel)]);
        channelVoice_[size_t(channel)] = voice;
    }
    voices_[voice] = {channel, volume, mute, loop ? -1.0 : now + clip->Length(), clip, loop, now};
    return voice;
}

int SdlAudioBackend::StartChannel(const ClipRef& clip, bool loop, float volume, double from) {
    if (!open_ && !Reopen()) return -1;
    std::unique_ptr<StreamVoice> stream;
    Mix_Chunk* chunk = nullptr;
    int loops = loop ? -1 : 0;
    if (clip->Streamed()) {
        stream = OpenStream(clip, loop, from, &loops);
        chunk = stream ? silenceChunk_ : nullptr;
    } else {
        chunk = ChunkFor(clip);
    }
    if (!chunk) return -1;
    restSince_ = -1;
#ifndef __EMSCRIPTEN__
    // The device rests while no channel plays (Advance).
    if (device_ && !paused_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED) SDL_PauseAudioDevice(device_, 0);
#endif
    // The mixer is held until the volume is set (and a stream's effect is in
    // place), so a voice never sounds at another volume for a moment.
    if (device_) SDL_LockAudioDevice(device_);
    int channel = -1;
    for (int attempt = 0; attempt < 2 && channel < 0; ++attempt) {
        channel = Mix_PlayChannel(-1, chunk, loops);
        if (channel < 0 && int(channelVoice_.size()) < kMostChannels) {
            int more = std::min(kMostChannels, int(channelVoice_.size()) * 2);
            Mix_AllocateChannels(more);
            channelVoice_.resize(size_t(more), 0);
        }
    }
    bool failed = false;
    if (channel >= 0 && stream) {
        if (Mix_RegisterEffect(channel, FillFromStream, FreeStream, stream.get())) {
            stream.release();  // the channel's now: freed when it ends
        } else {
            Log::Error("audio: cannot stream clip \"" + clip->name + "\": " + Mix_GetError());
            Mix_HaltChannel(channel);
            channel = -1;
            failed = true;
        }
    }
    if (channel >= 0) ApplyVolume(channel, volume, false);
    if (device_) SDL_UnlockAudioDevice(device_);
    if (channel < 0) {
        if (!failed) Log::Error("audio: every channel is busy, \"" + clip->name + "\" not played");
        return -1;
    }
    if (size_t(channel) >= channelVoice_.size()) channelVoice_.resize(size_t(channel) + 1, 0);
    return channel;
}

int SdlAudioBackend::ChannelOf(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    const int ch = it->second.channel;
    return ch >= 0 && channelVoice_[size_t(ch)] == voice ? ch : -1;
}

void SdlAudioBackend::Stop(int voice) {
    const int ch = ChannelOf(voice);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_[size_t(ch)] = 0;
    }
    voices_.erase(voice);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    if (const int ch = ChannelOf(voice); ch >= 0) ApplyVolume(ch, volume, it->second.mute);
}

bool SdlAudioBackend::Held(const VoiceState& v, double now) { return v.channel < 0 && (v.loop || now < v.endsAt); }

void SdlAudioBackend::SetMute(int voice, bool mute) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.mute == mute) return;
    VoiceState& v = it->second;
    const double now = Now();
    if (mute) {
        // Muted means silent: the channel (and a stream's synthesis) stops, the
        // voice keeps its clock.
        if (const int ch = ChannelOf(voice); ch >= 0) {
            Mix_HaltChannel(ch);
            channelVoice_[size_t(ch)] = 0;
        }
        v.channel = -1;
        v.mute = true;
        return;
    }
    v.mute = false;
    if (!Held(v, now)) return;
    // A streamed clip comes in where it has got to (a loop, within its period,
    // with the tails of the one before); a short effect muted part way stays
    // silent to its end, a looping one starts again.
    double from = 0;
    if (v.clip->Streamed()) {
        const double elapsed = now - v.startedAt, period = std::max(1e-3, double(v.clip->Length()));
        from = !v.loop ? elapsed : elapsed < period ? elapsed : period + std::fmod(elapsed, period);
    } else if (!v.loop) {
        return;
    }
    const int ch = StartChannel(v.clip, v.loop, v.volume, from);
    if (ch < 0) return;
    voices_.erase(channelVoice_[size_t(ch)]);
    channelVoice_[size_t(ch)] = voice;
    v.channel = ch;
}

bool SdlAudioBackend::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    if (it->second.channel < 0) return Held(it->second, Now());
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudioBackend::Advance(float) {
    bool sounding = false, looping = false, mixing = false;
    double lastEnd = 0;
    const double now = Now();
    for (auto it = voices_.begin(); it != voices_.end();) {
        const int ch = it->second.channel;
        const bool ended = ch < 0 ? !Held(it->second, now) : channelVoice_[size_t(ch)] != it->first || !Mix_Playing(ch);
        if (ended) {
            if (ch >= 0 && channelVoice_[size_t(ch)] == it->first) channelVoice_[size_t(ch)] = 0;
            it = voices_.erase(it);
        } else {
            const VoiceState& v = it->second;
            mixing = mixing || ch >= 0;
            if (ch >= 0 && !v.mute && v.volume > 0) {
                sounding = true;
                looping = looping || v.endsAt < 0;
                lastEnd = std::max(lastEnd, v.endsAt);
            }
            ++it;
        }
    }
#ifdef __EMSCRIPTEN__
    tess_audio_context_running(sounding ? 1 : 0);
    // The context is suspended by the first frame after the last sound ends:
    // a page at rest asks for that frame rather than waiting for its next wake.
    if (sounding && !looping)
        Time::RequestFrame(std::max(0.0, lastEnd - double(SDL_GetTicks64()) / 1000.0) + 0.05);
#else
    (void)sounding;
    (void)looping;
    (void)lastEnd;
    // Without a channel the mixer would only make silence, waking its thread
    // for every block: the device rests until a channel starts. A paused
    // device's thread still wakes as often: after a rest it is closed, and
    // opened again (a few milliseconds) for the next sound.
    if (!mixing && device_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING) SDL_PauseAudioDevice(device_, 1);
    if (mixing || !open_) {
        restSince_ = -1;
    } else if (restSince_ < 0) {
        restSince_ = now;
    } else if (now - restSince_ >= closeAfter_) {
        Close();
        Log::Debug("audio: the device is closed at rest");
    }
#endif
}

}  // namespace tess
