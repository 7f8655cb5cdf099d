#pragma once
// The pseudo-random source of the generator: one engine, seeded once. A fresh
// clock-seeded engine per shuffle would repeat the same draws within one clock
// tick, so every SudokuCore owns one of these instead.
//
// The engine (wyrand: a Weyl sequence mixed by one 64 x 64 -> 128-bit
// multiply) and the draws are our own, not <random>'s: a seed gives the same
// puzzle with every standard library. A 26-givens puzzle takes millions of
// draws; wyrand's outputs depend on each other only through an addition, so
// the shuffle loop overlaps them, and each 64-bit output serves two picks.

#include <cstdint>
#include <iterator>
#include <utility>

class PuzzleRandom {
    __extension__ typedef unsigned __int128 Wide;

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
    // wyrand: advance the state, return a mix of it.
    static std::uint64_t Mix(std::uint64_t& state) {
        state += 0xa0761d6478bd642fULL;
        const Wide t = static_cast<Wide>(state) * (state ^ 0xe7037ed1a0b428dbULL);
        return static_cast<std::uint64_t>(t >> 64) ^ static_cast<std::uint64_t>(t);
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
