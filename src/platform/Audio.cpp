/*
 * Plays clips through one process-wide backend, which sources look up on each call and know only
 * by voice ids, 0 meaning no voice. The null backend makes no sound: it records each start and
 * counts the remaining time down in Advance, so a voice that does not loop ends there or by Stop.
 * A source keeps one voice for its own clip and a list for its one-shots, and passes volume and
 * mute changes to both.
 */
#include "platform/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"

namespace tess {

// ---- NullAudioBackend ----------------------------------------------------------

int NullAudioBackend::Start(const ClipRef& clip, bool loop, float volume, bool mute) {
    if (!clip) return 0;
    const int voice = next_++;
    played_.push_back({clip->name, loop, volume, mute, Time::time, voice});
    voices_[voice] = {clip, loop, volume, mute, clip->Length()};
    return voice;
}

int NullAudioBackend::StartOneShot(const ClipRef& clip, float volume, bool mute) {
    const int voice = Start(clip, false, volume, mute);
    // Start has just appended this play's record, so back() is the right one; a null clip added
    // none, and back() would be an older play.
    if (voice) played_.back().oneShot = true;
    return voice;
}

void NullAudioBackend::Stop(int voice) { voices_.erase(voice); }

void NullAudioBackend::SetVolume(int voice, float volume) {
    // Looked up with find, since [] would create an empty voice for an id that has ended.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::SetMute(int voice, bool mute) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.mute = mute;
}

bool NullAudioBackend::IsPlaying(int voice) const { return voices_.count(voice) > 0; }

void NullAudioBackend::Advance(float dt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.loop) v.remaining -= dt;
        // erase already returns the next voice, so only the other branch steps on. A 1 s clip
        // advanced twice by 0.5 ends on the second call.
        if (!v.loop && v.remaining <= 0) it = voices_.erase(it);
        else ++it;
    }
}

std::vector<std::string> NullAudioBackend::PlayingClips() const {
    std::vector<std::string> names;
    for (auto& [id, v] : voices_) names.push_back(v.clip->name);
    return names;
}

float NullAudioBackend::VoiceVolume(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1.0f : it->second.volume;
}

bool NullAudioBackend::VoiceMuted(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.mute;
}

// ---- ReadWhole -----------------------------------------------------------------

ClipRef ReadWhole(const ClipRef& clip, bool asLoop) {
    if (!clip || !clip->Streamed()) return clip;
    auto whole = std::make_shared<AudioClip>();
    whole->name = clip->name;
    whole->sampleRate = clip->sampleRate;
    whole->channels = clip->channels;
    // Counts samples, not frames: 0.5 s of stereo at 44100 is 22050 frames, so 44100 samples.
    const size_t period = size_t(std::lround(double(clip->seconds) * clip->sampleRate)) * size_t(clip->channels);
    std::unique_ptr<SampleStream> stream = clip->open(asLoop);
    // The first period is read only to move the stream on to the second.
    if (asLoop) {
        std::vector<int16_t> first(period);
        stream->Read(first.data(), int(period / size_t(clip->channels)));
    }
    whole->samples.resize(period);
    const int got = stream->Read(whole->samples.data(), int(period / size_t(clip->channels)));
    // A stream that ends early leaves a tail of zeros; cutting it keeps Length() true to what was
    // read.
    whole->samples.resize(size_t(got) * size_t(clip->channels));
    return whole;
}

// ---- Audio ---------------------------------------------------------------------

namespace {
std::unique_ptr<AudioBackend>& Current() {
    // Built on first use, so sound calls work before SetBackend.
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    return backend;
}
}  // namespace

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

AudioBackend& Audio::Backend() { return *Current(); }

NullAudioBackend* Audio::Null() { return dynamic_cast<NullAudioBackend*>(Current().get()); }

// ---- AudioSource -----------------------------------------------------------------

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    AudioBackend& b = Audio::Backend();
    if (voice_) b.SetVolume(voice_, volume_);
    for (auto& [voice, scale] : oneShots_) b.SetVolume(voice, volume_ * scale);
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    AudioBackend& b = Audio::Backend();
    if (voice_) b.SetMute(voice_, mute_);
    for (auto& [voice, scale] : oneShots_) b.SetMute(voice, mute_);
}

void AudioSource::Play() {
    // Comes before the null check, so Play with no clip still silences the previous one.
    Stop();
    if (!clip) return;
    voice_ = Audio::Backend().Start(clip, loop, volume_, mute_);
}

void AudioSource::PlayOneShot(const ClipRef& c, float volumeScale) {
    if (!c) return;
    AudioBackend& b = Audio::Backend();
    // Finished one-shots are dropped when the next one starts, which keeps the list from growing
    // with each effect.
    std::erase_if(oneShots_, [&](const auto& shot) { return !b.IsPlaying(shot.first); });
    volumeScale = std::max(0.0f, volumeScale);
    if (int voice = b.StartOneShot(c, std::clamp(volume_ * volumeScale, 0.0f, 1.0f), mute_))
        oneShots_.emplace_back(voice, volumeScale);
}

void AudioSource::Stop() {
    if (voice_) Audio::Backend().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const { return voice_ && Audio::Backend().IsPlaying(voice_); }

void AudioSource::OnStart() {
    if (playOnStart) Play();
}

void AudioSource::OnDestroy() {
    Stop();
    AudioBackend& b = Audio::Backend();
    // Stop leaves one-shots running, so they are ended here separately.
    for (auto& [voice, scale] : oneShots_) b.Stop(voice);
    oneShots_.clear();
}

}  // namespace tess
