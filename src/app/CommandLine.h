#pragma once
// The options of `tessaroo`. Parse never exits: it reports the one problem it
// found, and the app prints it and exits 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tess {

struct CommandLine {
    std::string dataDir;        // --data-dir: the store file lives here
    bool headless = false;      // --headless: no window, no sound
    std::string script;         // --script (implies --headless)
    std::string screenshot;     // --screenshot: PNG of the last screen (headless)
    std::string scene = "Main"; // --scene: a developer option ("Demo")
    int width = 540;            // --size WxH: window size in screen points
    int height = 960;
    std::string exportClips;    // --export-clips DIR
    std::string open;           // --open FILE|CODE: a puzzle, position or backup to open at start
    std::optional<uint64_t> seed;  // --seed: a fixed random seed instead of the clock
    bool frameStats = false;    // --frame-stats: the frame figures at exit
    bool verbose = false;       // --verbose: debug lines too (so does TESSAROO_LOG=debug)
    std::string renderer = "auto";  // --renderer auto|gpu|software: the window's renderer
    bool sizeGiven = false;     // --size was given (else the window fits the display)
    bool help = false;
    bool version = false;       // --version: prints "tessaroo X.Y.Z"

    // args excludes the program name. On failure returns nullopt and sets *error
    // to one line naming the option.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string* error);
    static std::string Usage();
};

}  // namespace tess
