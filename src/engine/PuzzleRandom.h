#pragma once
// The pseudo-random source of the generator: one engine, seeded once. A fresh
// clock-seeded engine per shuffle would repeat the same draws within one clock
// tick, so every SudokuCore owns one of these instead.
//
// The engine (SplitMix64) and the draws are our own, not <random>'s: a seed
// gives the same puzzle with every standard library. A 26-givens puzzle takes
// millions of draws; SplitMix64's outputs do not depend on each other, so the
// shuffle loop overlaps them, and each 64-bit output serves two picks.

#include <cstdint>
#include <iterator>
#include <utility>

class PuzzleRandom {
public:
    // Seeded from the clock and the random device.
    PuzzleRandom();
    explicit PuzzleRandom(std::uint64_t seed) : state_(seed) {}

    void Seed(std::uint64_t seed) { state_ = seed; }

    std::uint64_t Next() { return Mix(state_); }

    // Fisher-Yates from the end: while n > 1, pick k uniformly in [0, n),
    // decrease n, swap elements k and n. Works on any contiguous container.
    // The picks take the high, then the low half of each output.
    template <class List>
    void Shuffle(List& list) {
        // Locals, so that stores into a byte list cannot alias the state.
        auto* items = std::data(list);
        auto n = static_cast<std::uint32_t>(std::size(list));
        std::uint64_t state = state_;
        using std::swap;
        while (n > 1) {
            const std::uint64_t word = Mix(state);
            std::uint32_t k = Pick(static_cast<std::uint32_t>(word >> 32), n, state);
            --n;
            swap(items[k], items[n]);
            if (n > 1) {
                k = Pick(static_cast<std::uint32_t>(word), n, state);
                --n;
                swap(items[k], items[n]);
            }
        }
        state_ = state;
    }

private:
    // SplitMix64: advance the state, return a mix of it.
    static std::uint64_t Mix(std::uint64_t& state) {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Lemire's multiply-and-reject: uniform in [0, n) from a 32-bit draw,
    // drawing again only in the rare biased case.
    static std::uint32_t Pick(std::uint32_t draw, std::uint32_t n, std::uint64_t& state) {
        std::uint64_t m = static_cast<std::uint64_t>(draw) * n;
        if (static_cast<std::uint32_t>(m) < n) [[unlikely]] {
            const std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;
            while (static_cast<std::uint32_t>(m) < threshold)
                m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(Mix(state) >> 32)) * n;
        }
        return static_cast<std::uint32_t>(m >> 32);
    }

    std::uint64_t state_;
};
