/*
 * Reads the options, then lets one LevelMaker make the puzzles one after another. Each pass calls
 * Make first and then reads the puzzle, its solution and the rejected count from the same object,
 * so nothing may be made in between. Nothing is printed on standard output until all options have
 * passed.
 */
#include <iostream>
#include <memory>
#include <string>

#include "Commands.h"
#include "engine/Grid.h"
#include "engine/Levels.h"

int RunGenerate(Args args) {
    std::optional<std::int64_t> level;
    std::int64_t count = 1;
    std::optional<std::uint64_t> seed;
    bool withSolution = false, report = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--solution" || arg == "--report") {
            (arg == "--solution" ? withSolution : report) = true;
            continue;
        }
        if (arg != "--level" && arg != "--count" && arg != "--seed")
            return UsageError("generate: unknown option " + std::string(arg));
        if (i + 1 >= args.size()) return UsageError("generate: " + std::string(arg) + " needs a value");
        const std::string_view value = args[++i];
        if (arg == "--level") {
            level = ParseInteger(value);
            if (!level || *level < 1 || *level > 4)
                return UsageError("generate: --level must be 1, 2, 3 or 4, not " + std::string(value));
        } else if (arg == "--count") {
            const auto n = ParseInteger(value);
            // ParseInteger lets a minus sign through, so negatives are refused here. A count of 0
            // is valid and prints no puzzles.
            if (!n || *n < 0) return UsageError("generate: --count must be a whole number >= 0, not " + std::string(value));
            count = *n;
        } else {
            // Parsed as unsigned so that all 64-bit seeds can be given, including those above the
            // signed range.
            seed = ParseUnsigned(value);
            if (!seed) return UsageError("generate: --seed must be a whole number >= 0, not " + std::string(value));
        }
    }
    if (!level) return UsageError("generate: --level 1..4 is required");

    // One engine for the whole run: a seed fixes the whole sequence of puzzles.
    auto maker = seed ? std::make_unique<LevelMaker>(*seed) : std::make_unique<LevelMaker>();
    Timings times;
    long rejected = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        // Only Make is timed; printing the puzzle stays outside.
        times.Start();
        maker->Make(static_cast<int>(*level));
        times.Stop();
        rejected += maker->Rejected();
        std::cout << grid::ToPuzzleString(maker->Puzzle());
        if (withSolution) std::cout << ' ' << grid::ToGridString(maker->Solution());
        std::cout << '\n';
    }
    std::cout.flush();
    if (report) {
        times.Print(std::cerr);
        std::cerr << "unique draws turned down by the level's gate: " << rejected << '\n';
    }
    // The flush above comes first, so a failed write, such as to a full disk, shows in the stream
    // state and gives status 1.
    return std::cout ? 0 : 1;
}
