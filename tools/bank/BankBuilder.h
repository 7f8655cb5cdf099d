#pragma once
// Builds the five lists of the puzzle bank: random full grids, minimal
// puzzles (givens removed while the solution stays unique), graded by the
// rater and sorted into levels by the hardest technique they need. The same
// seed gives the same lists whatever the number of threads.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Grid.h"
#include "engine/Rater.h"

class BankBuilder {
public:
    static constexpr int kLevels = 5;
    static constexpr std::uint64_t kDefaultSeed = 20261223;

    struct Entry {
        std::string puzzle;  // 81 chars, '.' for empty
        int givens = 0;
        Rating rating;
    };

    struct LevelPlan {
        const char* name;  // file stem: "easy" ...
        int length;
        int minGivens, maxGivens;
        Technique lowest, highest;      // range of the hardest technique
        std::vector<std::string> fixed;  // kept at the head of the list
    };

    explicit BankBuilder(std::uint64_t seed = kDefaultSeed, int threads = 1);

    // Generates candidates until every list is full. False when the candidate
    // budget ran out first (the lists are then short).
    bool Build();

    const std::array<std::vector<Entry>, kLevels>& Lists() const { return lists_; }
    static const std::array<LevelPlan, kLevels>& Plans();

    // Writes <dir>/<name>.txt, one puzzle a line. False with a message on error.
    bool Write(const std::string& dir, std::ostream& err) const;
    // Per level: hardest techniques, givens counts, score range; and the pool.
    void Report(std::ostream& out) const;

    // The level a rated puzzle belongs to, or -1.
    static int LevelOf(Technique hardest);

    int candidatesMade() const { return made_; }

private:
    Entry MakeCandidate(std::uint64_t index) const;

    std::uint64_t seed_;
    int threads_;
    int made_ = 0;
    std::array<std::vector<Entry>, kLevels> lists_;
    std::array<int, kTechniqueCount> poolByTechnique_{};
};
