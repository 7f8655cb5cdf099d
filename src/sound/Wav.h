#pragma once
// 16-bit PCM WAV files: written by the clip exporter, read back by its tests.
#include <optional>
#include <string>

#include "platform/Audio.h"

namespace tess {

class Wav {
public:
    // Returns an empty string on success, else what went wrong.
    static std::string Write(const std::string& path, const AudioClip& clip);
    // Reads a 16-bit PCM file (mono or stereo); on failure returns nothing and sets error.
    static std::optional<AudioClip> Read(const std::string& path, std::string* error = nullptr);
};

}  // namespace tess
