#include "sound/AudioManager.h"

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "sound/SoundEffectManager.h"
#include "state/SaveLoad.h"

namespace tess {

bool AudioManager::Mute() const { return audioSource && audioSource->Mute(); }

void AudioManager::SetMute(bool mute) {
    if (audioSource) audioSource->SetMute(mute);
}

void AudioManager::SetIsJungle(bool jungle) {
    if (jungle == isJungle) return;
    isJungle = jungle;
    drawn_ = -1;
    waiting_ = nullptr;
    if (!audioSource) return;
    if (jungle) {
        audioSource->SetVolume(1.0f);
        audioSource->Stop();
        audioSource->loop = true;
        StartWhenMade(jungleBGM);
    } else {
        audioSource->SetVolume(0.7f);
        audioSource->Stop();
        audioSource->loop = false;
    }
}

void AudioManager::StartWhenMade(const PendingClip& clip) {
    waiting_ = nullptr;
    if (clip.Pending()) {
        waiting_ = &clip;  // OnFrame starts it once made
        return;
    }
    audioSource->clip = clip.Get();
    if (audioSource->clip) audioSource->Play();
    else Log::Error(&clip == &winClip ? "AudioManager: no win clip" : "AudioManager: no jungle track");
}

void AudioManager::PlayAudio(const ClipRef& clip) {
    if (!audioSource) return;
    drawn_ = -1;
    waiting_ = nullptr;
    if (!clip) {
        Log::Error("AudioManager: no clip to play");
        return;
    }
    audioSource->clip = clip;
    audioSource->Play();
}

void AudioManager::PlayRandom() {
    if (audioGroup.empty()) {
        Log::Error("AudioManager: the music group is empty");
        return;
    }
    if (drawn_ < 0 || drawn_ >= int(audioGroup.size())) drawn_ = Random::Range(0, int(audioGroup.size()));
    const PendingClip& clip = audioGroup[size_t(drawn_)];
    if (clip.Pending()) return;  // the next check starts it once made
    PlayAudio(clip.Get());
}

void AudioManager::CanPlay() {
    if (isCanPlay && !isJungle && audioSource && !audioSource->IsPlaying()) PlayRandom();
    else drawn_ = -1;
}

void AudioManager::StopAudio() {
    if (audioSource) audioSource->Stop();
    isCanPlay = false;
    drawn_ = -1;
    waiting_ = nullptr;
}

void AudioManager::WinAudio() {
    if (SceneObject* o = Find("SoundEffectManager"))
        if (auto* effects = o->Get<SoundEffectManager>()) effects->Buzz(SoundEffectManager::WinBuzzMs);
    isCanPlay = false;
    drawn_ = -1;
    waiting_ = nullptr;
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->loop = false;
    StartWhenMade(winClip);
}

void AudioManager::OnCreate() {
    audioSource = Get<AudioSource>();
    if (!audioSource) {
        Log::Error("AudioManager: no audio source on its object; adding one");
        audioSource = Object()->Add<AudioSource>();
    }
}

void AudioManager::OnStart() {
    // A stored jungle style may already have switched the jungle track on
    // during an earlier start step; a group clip must not replace it.
    if (!isJungle) PlayRandom();
    if (PreferenceStore::GetInt(SaveLoad::BgmMuteKey, 0) == 1) SetMute(true);
}

void AudioManager::OnFrame(float dt) {
    timer += dt;
    if (waiting_) StartWhenMade(*waiting_);
    if (timer >= CDTime) {
        CanPlay();
        // A drawn clip still being made is tried again on the next frame, not
        // a whole cool-down later.
        if (drawn_ < 0) timer = 0;
    }
}

}  // namespace tess
