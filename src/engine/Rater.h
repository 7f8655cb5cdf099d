#pragma once
// A human-style solver that grades a puzzle by the techniques a person needs.
// It always applies the easiest technique that makes progress, so the hardest
// technique it used is the hardest one the puzzle demands (for this ladder).

#include <array>
#include <memory>
#include <string_view>

#include "engine/Grid.h"

// Ordered from easiest to hardest; the order is the ladder the rater climbs
// and the hint teaches, set by teaching difficulty with Sudoku Explainer's
// scale and HoDoKu's levels as the anchors. Hidden singles come first:
// scanning a zone for the one place of a digit is what beginners do, a cell
// with one candidate needs the candidates of a cell.
enum class Technique {
    HiddenSingle,
    NakedSingle,
    LockedCandidates,  // pointing and claiming
    NakedPair,
    XWing,
    HiddenPair,
    NakedTriple,
    Swordfish,
    HiddenTriple,
    Skyscraper,       // two conjugate lines of one digit, offset at one end
    TwoStringKite,    // a row's and a column's conjugate pairs joined in a box
    XYWing,
    TurbotFish,       // a box's strong link joined to a line's
    XYZWing,
    WWing,            // two equal bivalue cells joined by a strong link
    UniqueRectangle,  // types 1, 2 and 4: the one solution forbids a deadly pattern
    FinnedFish,       // finned and sashimi X-wing, swordfish, jellyfish
    SimpleColouring,  // one digit's conjugate pairs in two colours
    NakedQuad,
    WXYZWing,
    Jellyfish,
    HiddenQuad,
    AlsXz,            // two almost locked sets sharing a restricted digit
    XChain,           // one digit, alternating strong and weak links
    GroupedXChain,    // an X-chain whose nodes may be a box's cells on one line
    XYChain,          // bivalue cells linked by shared digits
    NiceLoop,         // alternating inference chains (nice loops), grouped nodes
    ForcingChain,     // every candidate of a cell or every place of a digit in a unit leads to one conclusion
    DynamicForcingChain,  // the same, the chains running through the singles found on the way
    Trial,    // bifurcation: assume a candidate, follow it to a contradiction
};

inline constexpr int kTechniqueCount = static_cast<int>(Technique::Trial) + 1;

// Which techniques the rater may use. The bank was graded on the classic
// ladder and keeps that grading byte for byte; everything else uses the full one.
// Basic is singles, locked candidates and the naked and hidden subsets alone,
// without a trial: what a puzzle of the 30-givens level may need.
enum class Ladder { Classic, Full, Basic };

struct Rating {
    bool solved = false;                     // false: contradictory, or beyond the ladder (Basic, or a run stopped at a trial)
    Technique hardest = Technique::HiddenSingle;
    int score = 0;                           // sum of the weights of every step
    int scale = 0;                           // the hardest step on a Sudoku Explainer-style scale, in tenths (15 = 1.5)
    std::array<int, kTechniqueCount> uses{};  // steps per technique
    Grid solution{};                         // the grid the steps reached
};

class Rater {
public:
    // Grades a puzzle (0 = empty cell). A puzzle with several solutions is
    // solved to one of them, unless a unique rectangle, which assumes one
    // solution, rules them all out (callers check uniqueness first); a
    // contradictory one gives solved == false.
    static Rating Rate(const Grid& puzzle, Ladder ladder = Ladder::Full);

    // "Hidden single", "XY-wing", ...
    static std::string_view Name(Technique t);

    // The score one step of the technique adds on a ladder.
    static int Weight(Technique t, Ladder ladder = Ladder::Full);

    // A step's place on the scale in tenths, before any length bonus of a chain.
    static int Scale(Technique t);

    // The technique's rank on a ladder (0 the easiest); -1 when the ladder lacks it.
    // "Harder" on the classic ladder compares these ranks.
    static int Rank(Technique t, Ladder ladder);
};

// A rating made a few steps at a time, for work that must not hold a frame;
// Rater::Rate is one of these run to its end. With `untilTrial` the run ends
// at the first trial it would need, unsolved, its hardest technique Trial:
// the verdict a gate that turns trials down wants, without the search.
class RatingRun {
public:
    explicit RatingRun(const Grid& puzzle, Ladder ladder = Ladder::Full, bool untilTrial = false);
    ~RatingRun();
    RatingRun(RatingRun&&) noexcept;
    RatingRun& operator=(RatingRun&&) noexcept;

    // Up to `maxSteps` steps of the ladder (a trial is one); true once the rating is complete.
    bool Step(int maxSteps);
    bool Done() const;
    // Complete once Done().
    const Rating& Result() const;

private:
    struct Work;
    std::unique_ptr<Work> work_;
};
