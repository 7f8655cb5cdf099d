#pragma once
// The game's music and sound effects, synthesised by our own code.
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace tess {

struct ClipSet {
    std::vector<ClipRef> group;  // calm background pieces
    ClipRef jungle, win;
    ClipRef numClip, tagClip, lpInClip, lpSelectClip, menuBtnClip, menuChangeInClip, menuChangeOutClip,
        selectClip, disSelectClip, nullBtnClip, tagAllClip, errorClip;
};

// The game's clips, made at the first call: the effects rendered whole (a few
// ms); the music as scores that are made as they play, in the audio callback,
// so that no piece is ever held whole in memory.
const ClipSet& Clips();
// A fresh set, made now; for the benchmark.
ClipSet MakeClips();
// Writes every clip as a WAV file into dir (a streamed one read to its end,
// the looping jungle track as it sounds on a repeat); returns a process exit code.
int ExportClips(const std::string& dir);

// The gains that bring each music clip's peak to -3 dBFS, worked out now by
// rendering each one whole: what the clips' fixed gains must be.
struct MusicGains {
    std::vector<float> group;
    float jungle = 0, win = 0;
};
MusicGains MusicGainsNow();

// Every clip in a fixed order: the group, the jungle track, the win clip, the effects.
std::vector<ClipRef> AllClips(const ClipSet& clips);

// Gives "AudioMaster" its audio source and music player and "SoundEffectManager"
// its audio source and effect player, with the clips filled in. The scene
// builder calls it once while building "Main".
void AttachAudio(SceneObject* audioMaster, SceneObject* soundEffectManager);

}  // namespace tess
