#pragma once
// The music player on "AudioMaster": a random clip of the group, another one a
// few seconds after it ends, a looping jungle track while a jungle style is
// applied, and the win clip when the puzzle is solved. A music clip still in
// the making is started once it is ready, never waited for.
#include <vector>

#include "platform/Audio.h"
#include "platform/Scene.h"
#include "sound/PendingClip.h"

namespace tess {

class AudioManager : public Component {
public:
    std::vector<PendingClip> audioGroup;  // at least one
    PendingClip jungleBGM;
    PendingClip winClip;
    AudioSource* audioSource = nullptr;  // taken in the creation step
    bool isJungle = false;
    bool isCanPlay = true;
    float timer = 5;
    static constexpr float CDTime = 5;

    // Muting keeps the music running silently.
    bool Mute() const;
    void SetMute(bool mute);
    bool IsJungle() const { return isJungle; }
    // Acts only on a change: on starts the looping jungle track at volume 1
    // (on a later frame if it is still being made), off stops the music and
    // leaves the next group clip to the cool-down.
    void SetIsJungle(bool jungle);

    void PlayAudio(const ClipRef& clip);
    // The cool-down check: a new random group clip when allowed and nothing
    // plays. A drawn clip that is still being made is kept for the next check,
    // which then runs on the next frame.
    void CanPlay();
    void StopAudio();
    // Stops the music and plays the win clip once (on a later frame if it is
    // still being made).
    void WinAudio();

    // Takes the source here, before any start step can apply a jungle style.
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;

private:
    void PlayRandom();
    // Plays the jungle track or the win clip now, or once made.
    void StartWhenMade(const PendingClip& clip);

    int drawn_ = -1;                       // a group clip drawn while still being made
    const PendingClip* waiting_ = nullptr;  // &jungleBGM or &winClip, to start once made
};

}  // namespace tess
