/*
 * Seeds the engine with two random-device draws, joined into 64 bits and XORed with the clock
 * ticks.
 */
#include "engine/PuzzleRandom.h"

#include <chrono>
#include <random>

PuzzleRandom::PuzzleRandom() {
    std::random_device device;
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const std::uint64_t entropy = (static_cast<std::uint64_t>(device()) << 32) | device();
    Seed(ticks ^ entropy);
}
