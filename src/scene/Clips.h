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

// Starts making the clips off the main thread (the app calls it first thing).
void StartClipSynthesis();
// The clips; waits for the synthesis if it is still running.
const ClipSet& Clips();
// Writes every clip as a WAV file into dir; returns a process exit code.
int ExportClips(const std::string& dir);

}  // namespace tess
