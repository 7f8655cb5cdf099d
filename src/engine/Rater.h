#pragma once
// A human-style solver that grades a puzzle by the techniques a person needs.
// It always applies the easiest technique that makes progress, so the hardest
// technique it used is the hardest one the puzzle demands (for this ladder).

#include <array>
#include <string_view>

#include "engine/Grid.h"

// Ordered from easiest to hardest; the order is the ladder the rater climbs.
// Hidden singles come first: scanning a zone for the one place of a digit is
// what beginners do, a cell with one candidate needs the candidates of a cell.
enum class Technique {
    HiddenSingle,
    NakedSingle,
    LockedCandidates,  // pointing and claiming
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    NakedQuad,
    HiddenQuad,
    XWing,
    Swordfish,
    Jellyfish,
    XYWing,
    XYZWing,
    XChain,   // one digit, alternating strong and weak links; covers simple colouring
    XYChain,  // bivalue cells linked by shared digits
    Trial,    // bifurcation: assume a candidate, follow it to a contradiction
};

inline constexpr int kTechniqueCount = static_cast<int>(Technique::Trial) + 1;

struct Rating {
    bool solved = false;                     // false: contradictory puzzle
    Technique hardest = Technique::HiddenSingle;
    int score = 0;                           // sum of the weights of every step
    std::array<int, kTechniqueCount> uses{};  // steps per technique
    Grid solution{};                         // the grid the steps reached
};

class Rater {
public:
    // Grades a puzzle (0 = empty cell). A puzzle with several solutions is
    // solved to one of them; a contradictory one gives solved == false.
    static Rating Rate(const Grid& puzzle);

    // "Hidden single", "XY-wing", ...
    static std::string_view Name(Technique t);

    // The score one step of the technique adds.
    static int Weight(Technique t);
};
