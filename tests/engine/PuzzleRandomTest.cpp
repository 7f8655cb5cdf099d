// The shuffle must stay exactly uniform: a bias in the picks or in their
// rejection test shows as skewed counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "engine/PuzzleRandom.h"

namespace {

double ChiSquare(const std::vector<long>& counts, long runs) {
    const double expected = static_cast<double>(runs) / static_cast<double>(counts.size());
    double sum = 0;
    for (long c : counts) sum += (static_cast<double>(c) - expected) * (static_cast<double>(c) - expected) / expected;
    return sum;
}

TEST(PuzzleRandomTest, EveryOrderingOfFourEquallyOften) {
    PuzzleRandom random(2024);
    constexpr long kRuns = 240000;
    std::vector<long> counts(24);
    for (long run = 0; run < kRuns; ++run) {
        std::array<int, 4> list{0, 1, 2, 3};
        random.Shuffle(list);
        // Rank of the ordering among the 24 (Lehmer code).
        int rank = 0;
        for (int i = 0; i < 4; ++i) {
            int smaller = 0;
            for (int j = i + 1; j < 4; ++j) smaller += list[j] < list[i];
            rank = rank * (4 - i) + smaller;
        }
        ++counts[static_cast<std::size_t>(rank)];
    }
    // 23 degrees of freedom: 70 is far beyond chance (p < 1e-5).
    EXPECT_LT(ChiSquare(counts, kRuns), 70.0);
}

TEST(PuzzleRandomTest, EveryElementReachesEveryPlaceEquallyOften) {
    // 81 elements, as in the generator.
    PuzzleRandom random(7);
    constexpr int kSize = 81;
    constexpr long kRuns = 40000;
    std::vector<long> first(kSize), last(kSize);
    std::vector<int> list(kSize);
    for (long run = 0; run < kRuns; ++run) {
        std::iota(list.begin(), list.end(), 0);
        random.Shuffle(list);
        ++first[static_cast<std::size_t>(list.front())];
        ++last[static_cast<std::size_t>(std::find(list.begin(), list.end(), 0) - list.begin())];
    }
    // 80 degrees of freedom: 150 is far beyond chance (p < 1e-5).
    EXPECT_LT(ChiSquare(first, kRuns), 150.0);
    EXPECT_LT(ChiSquare(last, kRuns), 150.0);
}

}  // namespace
