#pragma once
// One pseudo-random engine for the whole process, seeded once: from the clock
// and the random device in the game, from a fixed seed in tests.
#include <cstdint>
#include <random>

namespace tess {

class Random {
public:
    static void Seed(uint64_t seed);
    static void SeedFromClock();
    // Whole number in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Real number in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static std::mt19937_64& Engine();
};

}  // namespace tess
