/*
 * Checks reading a grid from a text of 81 cells and writing it back, with either dots or zeros for
 * empty cells, and which texts are refused.
 */
#include "engine/Grid.h"

#include <gtest/gtest.h>

namespace {

const char* kPuzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

TEST(GridTest, ParseAcceptsDotsAndZerosAndRoundTrips) {
    const auto dots = grid::Parse(kPuzzle);
    ASSERT_TRUE(dots);
    EXPECT_EQ((*dots)[0][0], 5);
    EXPECT_EQ((*dots)[0][2], 0);
    EXPECT_EQ((*dots)[8][8], 9);
    EXPECT_EQ(grid::ToPuzzleString(*dots), kPuzzle);

    const std::string digits = grid::ToGridString(*dots);
    EXPECT_EQ(digits.substr(0, 9), "530070000");
    const auto zeros = grid::Parse(digits);
    ASSERT_TRUE(zeros);
    EXPECT_EQ(*zeros, *dots);
    EXPECT_EQ(grid::CountGivens(*dots), 30);
}

TEST(GridTest, ParseRejectsWhatIsNotAPuzzle) {
    const std::string good = kPuzzle;
    struct Case {
        const char* why;
        std::string text;
        bool ok;
    };
    // Blanks and line ends are dropped at the two ends only. The inner blank replaces a character,
    // so that text still has 81 and is refused for the blank itself, not for its length.
    const Case cases[] = {
        {"empty", "", false},
        {"80 chars", good.substr(1), false},
        {"82 chars", good + "1", false},
        {"a letter", "x" + good.substr(1), false},
        {"inner blank", good.substr(0, 40) + " " + good.substr(41), false},
        {"CR at the end", good + "\r", true},
        {"blanks around", "  " + good + " \t", true},
    };
    for (const Case& c : cases) EXPECT_EQ(grid::Parse(c.text).has_value(), c.ok) << c.why;
}

}  // namespace
