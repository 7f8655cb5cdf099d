/*
 * Plays one-shot sounds through an audio source that OnCreate finds or adds. OnStart then applies
 * the saved mute setting to that source, so creation has to come first.
 */
#include "sound/SoundEffectManager.h"

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/System.h"
#include "state/SaveLoad.h"

namespace tess {

bool SoundEffectManager::Mute() const { return audioSource && audioSource->Mute(); }

void SoundEffectManager::SetMute(bool mute) {
    if (audioSource) audioSource->SetMute(mute);
}

void SoundEffectManager::PlaySound(const ClipRef& clip) {
    if (!audioSource) return;
    if (!clip) {
        Log::Error("SoundEffectManager: no clip to play");
        return;
    }
    audioSource->PlayOneShot(clip);
    // A null clip has already returned above, so an unset errorClip never matches here and causes
    // no buzz.
    if (clip == errorClip) Buzz(ErrorBuzzMs);
}

void SoundEffectManager::Buzz(int milliseconds) const {
    if (!Mute()) Device::Vibrate(milliseconds);
}

void SoundEffectManager::PlayDisSelectSound() { PlaySound(disSelectClip); }

void SoundEffectManager::OnCreate() {
    audioSource = Get<AudioSource>();
    if (!audioSource) {
        Log::Error("SoundEffectManager: no audio source on its object; adding one");
        audioSource = Object()->Add<AudioSource>();
    }
}

void SoundEffectManager::OnStart() {
    // A missing key reads as 0 and leaves the source's mute state as it was.
    if (PreferenceStore::GetInt(SaveLoad::SoundMuteKey, 0) == 1) SetMute(true);
}

}  // namespace tess
