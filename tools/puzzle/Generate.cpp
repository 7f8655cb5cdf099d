/*
 * Parses the options completely before creating the engine, so bad usage prints no puzzles. Then
 * one engine makes the puzzles in turn, each init replacing the grids that are read right after
 * it. When an option is repeated, the last value wins.
 */
#include <iostream>
#include <memory>
#include <string>

#include "Commands.h"
#include "engine/Grid.h"
#include "engine/SudokuCore.h"

int RunGenerate(Args args) {
    // Stays empty until --level is read, which is how the check after the loop notices that it is
    // missing.
    std::optional<std::int64_t> level;
    std::int64_t count = 1;
    std::optional<std::uint64_t> seed;
    bool withSolution = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--solution") {
            withSolution = true;
            continue;
        }
        if (arg != "--level" && arg != "--count" && arg != "--seed")
            return UsageError("generate: unknown option " + std::string(arg));
        if (i + 1 >= args.size()) return UsageError("generate: " + std::string(arg) + " needs a value");
        // The next argument is taken as the value whatever it looks like: in "--count --seed" the
        // text "--seed" becomes the count and fails to parse.
        const std::string_view value = args[++i];
        if (arg == "--level") {
            level = ParseInteger(value);
            if (!level || *level < 1 || *level > 4)
                return UsageError("generate: --level must be 1, 2, 3 or 4, not " + std::string(value));
        } else if (arg == "--count") {
            const auto n = ParseInteger(value);
            // Zero is allowed and gives empty output with status 0.
            if (!n || *n < 0) return UsageError("generate: --count must be a whole number >= 0, not " + std::string(value));
            count = *n;
        } else {
            seed = ParseUnsigned(value);
            if (!seed) return UsageError("generate: --seed must be a whole number >= 0, not " + std::string(value));
        }
    }
    if (!level) return UsageError("generate: --level 1..4 is required");

    // One engine for the whole run: a seed fixes the whole sequence of puzzles.
    auto core = seed ? std::make_unique<SudokuCore>(*seed) : std::make_unique<SudokuCore>();
    for (std::int64_t i = 0; i < count; ++i) {
        core->init(static_cast<int>(*level));
        std::cout << grid::ToPuzzleString(core->getPuzGrid());
        if (withSolution) std::cout << ' ' << grid::ToGridString(core->getAnsGrid());
        std::cout << '\n';
    }
    // Without the flush, a write error still waiting in the buffer would be missed by the test
    // below.
    std::cout.flush();
    return std::cout ? 0 : 1;
}
