#pragma once
// The music player on "AudioMaster": a random clip of the group, another one a
// few seconds after it ends, a looping jungle track while a jungle style is
// applied, and the win clip when the puzzle is solved.
#include <vector>

#include "platform/Audio.h"
#include "platform/Scene.h"

namespace tess {

class AudioManager : public Component {
public:
    std::vector<ClipRef> audioGroup;  // at least one
    ClipRef jungleBGM;
    ClipRef winClip;
    AudioSource* audioSource = nullptr;  // taken in the creation step
    bool isJungle = false;
    bool isCanPlay = true;
    float timer = 5;
    static constexpr float CDTime = 5;

    // Muting keeps the music running silently.
    bool Mute() const;
    void SetMute(bool mute);
    bool IsJungle() const { return isJungle; }
    // Acts only on a change: on starts the looping jungle track at volume 1,
    // off stops the music and leaves the next group clip to the cool-down.
    void SetIsJungle(bool jungle);

    void PlayAudio(const ClipRef& clip);
    // The cool-down check: a new random group clip when allowed and nothing plays.
    void CanPlay();
    void StopAudio();
    // Stops the music and plays the win clip once.
    void WinAudio();

    // Takes the source here, before any start step can apply a jungle style.
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;

private:
    void PlayRandom();
};

}  // namespace tess
