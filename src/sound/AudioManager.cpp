/*
 * Decides which clip the one audio source plays. The frame step checks every few seconds whether a
 * group clip may start, and the jungle and win paths block that check through the flags isJungle
 * and isCanPlay. The source is taken in the creation step because a style can be applied before
 * OnStart runs.
 */
#include "sound/AudioManager.h"

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "sound/SoundEffectManager.h"
#include "state/SaveLoad.h"

namespace tess {

bool AudioManager::Mute() const { return audioSource && audioSource->Mute(); }

void AudioManager::SetMute(bool mute) {
    if (audioSource) audioSource->SetMute(mute);
}

void AudioManager::SetIsJungle(bool jungle) {
    // Without this, applying a jungle style twice would restart its track from the beginning.
    if (jungle == isJungle) return;
    // Set before the source is checked, so the state is remembered even when nothing can be
    // played.
    isJungle = jungle;
    if (!audioSource) return;
    if (jungle) {
        audioSource->SetVolume(1.0f);
        audioSource->Stop();
        audioSource->loop = true;
        if (!jungleBGM) Log::Error("AudioManager: no jungle track");
        else PlayAudio(jungleBGM);
    } else {
        audioSource->SetVolume(0.7f);
        audioSource->Stop();
        audioSource->loop = false;
    }
}

void AudioManager::PlayAudio(const ClipRef& clip) {
    if (!audioSource) return;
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
    PlayAudio(audioGroup[size_t(Random::Range(0, int(audioGroup.size())))]);
}

void AudioManager::CanPlay() {
    // Once isCanPlay is cleared by StopAudio or WinAudio, nothing in this class sets it again, so
    // group music stays off until other code does.
    if (isCanPlay && !isJungle && audioSource && !audioSource->IsPlaying()) PlayRandom();
}

void AudioManager::StopAudio() {
    if (audioSource) audioSource->Stop();
    isCanPlay = false;
}

void AudioManager::WinAudio() {
    if (SceneObject* o = Find("SoundEffectManager"))
        if (auto* effects = o->Get<SoundEffectManager>()) effects->Buzz(SoundEffectManager::WinBuzzMs);
    isCanPlay = false;
    if (!audioSource) return;
    audioSource->Stop();
    // The jungle track leaves looping on, which would repeat the win clip endlessly.
    audioSource->loop = false;
    if (!winClip) Log::Error("AudioManager: no win clip");
    else PlayAudio(winClip);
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

// The timer starts at its limit, so the first frame already makes a check. Later, at 2 seconds, a
// frame is requested in 3; after a check the timer restarts from 0 and any excess is dropped.
void AudioManager::OnFrame(float dt) {
    timer += dt;
    if (timer >= CDTime) {
        CanPlay();
        timer = 0;
    }
    // The next check comes on time at rest too.
    Time::RequestFrame(CDTime - timer);
}

}  // namespace tess
