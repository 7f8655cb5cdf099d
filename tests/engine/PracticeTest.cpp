// Practice positions: made from a generated puzzle, the next hint on them
// (reading their marks) teaches the technique asked for first; their digits
// and marks are the solution's and sound.
#include "engine/Practice.h"

#include <gtest/gtest.h>

#include "engine/Rules.h"

namespace {

// A seed whose first puzzle holds a position for the technique, for every
// technique of the ladder that the first thousand seeds offer; naked and
// hidden quads and jellyfish did not come up in them, and the later patterns
// have no finder yet.
struct Case {
    HintTechnique technique;
    std::uint64_t seed;
};
constexpr Case kCases[] = {
    {HintTechnique::FullHouse, 4},  {HintTechnique::NakedSingle, 1}, {HintTechnique::HiddenSingle, 1},
    {HintTechnique::Pointing, 1},   {HintTechnique::Claiming, 3},    {HintTechnique::NakedPair, 1},
    {HintTechnique::XWing, 55},     {HintTechnique::HiddenPair, 2},  {HintTechnique::NakedTriple, 60},
    {HintTechnique::Swordfish, 64}, {HintTechnique::XYWing, 14},     {HintTechnique::XYZWing, 140},
    {HintTechnique::XChain, 48},    {HintTechnique::XYChain, 2},
};

TEST(Practice, ThePositionsNextHintTeachesTheTechnique) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(Hints::Name(c.technique)));
        const auto p = practice::Make(c.technique, c.seed, 1);
        ASSERT_TRUE(p.has_value());
        for (int cell = 0; cell < 81; ++cell) {
            const int r = cell / 9, col = cell % 9, d = p->board[r][col];
            if (p->givens[r][col]) {
                EXPECT_EQ(d, p->givens[r][col]);
            }
            if (d) {
                EXPECT_EQ(d, p->solution[r][col]);
                EXPECT_EQ(p->marks[cell], 0);
                continue;
            }
            if (!p->marks[cell]) continue;
            EXPECT_TRUE(p->marks[cell] & (1u << (p->solution[r][col] - 1))) << "a mark of the cell's own digit";
            const auto cand = Rules::Candidates(p->board, r, col);
            for (int e = 1; e <= 9; ++e)
                if (p->marks[cell] & (1u << (e - 1))) {
                    EXPECT_TRUE(cand[e - 1]) << "a mark the digits rule out";
                }
        }
        const Hint h = Hints::Find(p->givens, p->board, p->solution, &p->marks);
        EXPECT_TRUE(practice::Teaches(h, c.technique)) << Hints::Describe(h);
        // The same seed, the same position.
        EXPECT_EQ(practice::Make(c.technique, c.seed, 1)->board, p->board);
    }
    EXPECT_FALSE(practice::Make(HintTechnique::Trial, 1, 5).has_value());
}

}  // namespace
