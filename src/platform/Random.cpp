/*
 * Both seeding calls reset one function-local engine and both Range calls draw from it, so a fixed
 * seed repeats its results only while the draws keep their order.
 */
#include "platform/Random.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

namespace tess {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine;  // the standard default seed until seeded
    return engine;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

void Random::SeedFromClock() {
    std::random_device device;
    const uint64_t clock = uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    Engine().seed(clock ^ (uint64_t(device()) << 32 | device()));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (minInclusive > maxInclusive) std::swap(minInclusive, maxInclusive);
    // Equal ends and NaN stop here, without a draw from the engine.
    if (!(minInclusive < maxInclusive)) return minInclusive;
    // The half-open standard distribution, widened by one step to include the top.
    const float top = std::nextafter(maxInclusive, std::numeric_limits<float>::infinity());
    std::uniform_real_distribution<float> d(minInclusive, top);
    const float x = d(Engine());
    return x > maxInclusive ? maxInclusive : x;
}

}  // namespace tess
