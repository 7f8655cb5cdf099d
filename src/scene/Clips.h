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

// Starts the clips (the app calls it first thing): the effects are made at
// once, here (a few ms); each music piece, the jungle track and the win clip
// only when a player first needs it, on a thread of its own, and never for a
// backend without sound (headless runs, tests), which plays stand-ins of the
// same names and lengths. Only the first call starts anything.
void StartClipSynthesis();
// Makes every clip now and blocks until all are made.
void WaitForAllClips();
// Blocks until the clips whose making has started are made: the process must
// not end under a synthesis thread.
void WaitForStartedClips();
// Every clip, the music too: makes what is not made yet and waits for it.
const ClipSet& Clips();
// Writes every clip as a WAV file into dir; returns a process exit code.
int ExportClips(const std::string& dir);
// Makes a fresh set now (its music on parallel threads); for the benchmark.
ClipSet SynthesiseClips();
// Makes the effects now (no music): what start-up waits for.
ClipSet SynthesiseEffects();
// The music as a backend without sound plays it: the group, the jungle track
// and the win clip by name and length, without samples; no effects.
ClipSet MusicStandIns();
// Every clip in a fixed order: the group, the jungle track, the win clip, the effects.
std::vector<ClipRef> AllClips(const ClipSet& clips);

// Gives "AudioMaster" its audio source and music player and "SoundEffectManager"
// its audio source and effect player, with the clips filled in. The scene
// builder calls it once while building "Main". Waits only for the effects; the
// music player asks for each music clip when it wants to play it and starts
// it once it is made.
void AttachAudio(SceneObject* audioMaster, SceneObject* soundEffectManager);

}  // namespace tess
