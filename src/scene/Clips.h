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

// Starts making the clips (the app calls it first thing): the effects at once,
// here (a few ms), each music piece and the win clip on a thread of its own.
// Only the first call starts anything.
void StartClipSynthesis();
// Blocks until every clip is made. Tests call it before loading a scene, so
// the music is there from the first frame as it would be without threads.
void WaitForAllClips();
// Every clip; waits for the synthesis if it is still running.
const ClipSet& Clips();
// Writes every clip as a WAV file into dir; returns a process exit code.
int ExportClips(const std::string& dir);
// Makes a fresh set now (its music on parallel threads), as the start-up
// synthesis does; for the benchmark.
ClipSet SynthesiseClips();
// Makes the effects now (no music): what start-up waits for.
ClipSet SynthesiseEffects();
// Every clip in a fixed order: the group, the jungle track, the win clip, the effects.
std::vector<ClipRef> AllClips(const ClipSet& clips);

// Gives "AudioMaster" its audio source and music player and "SoundEffectManager"
// its audio source and effect player, with the clips filled in. The scene
// builder calls it once while building "Main". Waits only for the effects; the
// music player starts each music clip once it is made.
void AttachAudio(SceneObject* audioMaster, SceneObject* soundEffectManager);

}  // namespace tess
