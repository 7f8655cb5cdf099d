#pragma once
// The sound-effect player on "SoundEffectManager": short clips played once,
// overlapping, on request of the board, the pad, the picker and the menus.
#include "platform/Audio.h"
#include "platform/Scene.h"

namespace tess {

class SoundEffectManager : public Component {
public:
    AudioSource* audioSource = nullptr;  // taken in the creation step
    ClipRef numClip, tagClip, lpInClip, lpSelectClip, menuBtnClip, menuChangeInClip, menuChangeOutClip,
        selectClip, disSelectClip, nullBtnClip, tagAllClip, errorClip;

    bool Mute() const;
    void SetMute(bool mute);
    // Plays once; never cuts off a clip that is still sounding.
    void PlaySound(const ClipRef& clip);
    void PlayDisSelectSound();
    // A short buzz where the device vibrates: an error entry, a win. Silent
    // with the effects muted; a plain entry never buzzes.
    static constexpr int ErrorBuzzMs = 40, WinBuzzMs = 180;
    void Buzz(int milliseconds) const;

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace tess
