/*
 * Converts between a clip in memory and a 16-bit PCM RIFF file of one or two channels. Write
 * builds the whole file in a buffer before storing it, and returns an empty string on success or
 * the reason it failed. Read loads all the bytes, walks the chunks and skips unknown ones.
 */
#include "sound/Wav.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace tess {

namespace {

// Low byte first, as RIFF requires: 0x1234 is stored as 34 12. Bits above the low 16 are dropped.
void Put16(std::vector<char>& out, uint32_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char((v >> 8) & 0xff));
}
void Put32(std::vector<char>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
uint32_t Get16(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Get32(const unsigned char* p) { return Get16(p) | Get16(p + 2) << 16; }

}  // namespace

std::string Wav::Write(const std::string& path, const AudioClip& clip) {
    if (clip.channels < 1 || clip.channels > 2 || clip.sampleRate <= 0) return "unsupported clip format";
    const uint32_t dataBytes = uint32_t(clip.samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data header,
    // then the samples. One mono sample gives 38.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, uint32_t(clip.channels));
    Put32(out, uint32_t(clip.sampleRate));
    Put32(out, uint32_t(clip.sampleRate * clip.channels * 2));
    Put16(out, uint32_t(clip.channels * 2));
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (int16_t s : clip.samples) Put16(out, uint16_t(s));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return "cannot open " + path + " for writing";
    file.write(out.data(), std::streamsize(out.size()));
    // Closing flushes what is still buffered, so a late write failure shows in the test below.
    file.close();
    if (!file) return "cannot write " + path;
    return "";
}

std::optional<AudioClip> Wav::Read(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<AudioClip> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::ifstream file(path, std::ios::binary);
    if (!file) return fail("cannot open " + path);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail(path + " is not a WAV file");
    AudioClip clip;
    bool haveFormat = false, haveData = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + at;
        const size_t size = Get32(chunk + 4);
        // The loop condition keeps this subtraction from wrapping, and the check keeps the reads
        // from body within the buffer.
        if (size > bytes.size() - at - 8) return fail(path + ": truncated chunk");
        const unsigned char* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return fail(path + ": short format chunk");
            if (Get16(body) != 1 || Get16(body + 14) != 16) return fail(path + ": not 16-bit PCM");
            clip.channels = int(Get16(body + 2));
            clip.sampleRate = int(Get32(body + 4));
            if (clip.channels < 1 || clip.channels > 2 || clip.sampleRate <= 0) return fail(path + ": bad format");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            clip.samples.resize(size / 2);
            for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = int16_t(Get16(body + 2 * i));
            haveData = true;
        }
        // Chunks are padded to an even length: a size of 5 advances by 14.
        at += 8 + size + (size & 1);
    }
    // Flags rather than sample counts, so an empty data chunk still gives a clip.
    if (!haveFormat || !haveData) return fail(path + ": missing format or data");
    return clip;
}

}  // namespace tess
