#pragma once
// The next step of a position, found the way a person would: a wrong entry
// first, then the easiest single, then the easiest eliminations (the rater's
// ladder) that lead to a single, then a guess in the cell with the fewest
// candidates. Where the player keeps pencil marks, a cell whose marks lack
// its digit comes right after a wrong entry, and the reasoning starts from
// the marks (a removal the player made already is not taught again); the
// true candidates of the digits on the board elsewhere.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Grid.h"

// What a hint names, in the ladder's order (the rater's, with pointing and
// claiming apart and full house first), so that a later one is the harder.
enum class HintTechnique {
    FullHouse,
    NakedSingle,
    HiddenSingle,
    Pointing,
    Claiming,
    NakedPair,
    XWing,
    HiddenPair,
    NakedTriple,
    Swordfish,
    HiddenTriple,
    Skyscraper,
    TwoStringKite,
    XYWing,
    TurbotFish,
    XYZWing,
    WWing,
    UniqueRectangle,
    FinnedFish,
    SimpleColouring,
    NakedQuad,
    WXYZWing,
    Jellyfish,
    HiddenQuad,
    AlsXz,
    XChain,
    GroupedXChain,
    XYChain,
    NiceLoop,
    ForcingChain,
    DynamicForcingChain,
    Trial,
};
inline constexpr int kHintTechniqueCount = static_cast<int>(HintTechnique::Trial) + 1;

// Units: 0-8 the rows, 9-17 the columns, 18-26 the zones.
struct HintUnit {
    static bool IsRow(int u) { return u >= 0 && u < 9; }
    static bool IsCol(int u) { return u >= 9 && u < 18; }
    static bool IsZone(int u) { return u >= 18 && u < 27; }
    static int Index(int u) { return u % 9; }
    // Whether cell (row*9 + column) lies in unit u.
    static bool Contains(int u, int cell) {
        if (IsRow(u)) return cell / 9 == Index(u);
        if (IsCol(u)) return cell % 9 == Index(u);
        return 3 * (cell / 27) + (cell % 9) / 3 == Index(u);
    }
};

// A candidate: digit d in cell row*9 + column.
struct HintCandidate {
    int cell = -1, digit = 0;
    bool operator==(const HintCandidate&) const = default;
};

// A link of a chain between two consecutive cells of its path: strong (one
// of the two holds the digit) or weak (not both hold it). Nice loops and
// forcing chains link candidates: `fromDigit` in `from` to `digit` in `to`
// (the same cell for two digits of one cell, the first cell of a group), the
// one true exactly when the other is false; strong when `to` is made true.
// A forcing chain has a branch for each premise, `branch` counting them.
struct HintLink {
    int from = -1, to = -1, digit = 0;
    bool strong = false;
    int fromDigit = 0;
    int branch = 0;
};

// One elimination step on the way to the single, located: the units to look
// at, the pattern with the candidates it uses, every candidate it removes.
struct HintStep {
    HintTechnique technique = HintTechnique::Pointing;
    int kind = 0;                  // the technique's variant (a fish's size, a unique rectangle's type, ...)
    int digit = 0;                 // the digit removed (subsets: the lowest)
    std::uint16_t digits = 0;      // bit d-1: the digits of a subset, or the digit
    int unit = -1, other = -1;     // locked: from unit, cleared unit; subsets: the unit
    unsigned base = 0, cover = 0;  // fish: base and cover lines (bit = line)
    bool baseRows = true;          // fish: the base lines are rows
    std::vector<int> cells;        // the pattern; chains: the path from start to end
    std::vector<HintCandidate> uses;     // the pattern's candidates the reasoning rests on
    std::vector<HintCandidate> removes;  // every candidate the step removes
    std::vector<HintLink> links;         // chains: cells[i] to cells[i+1], in order; nice loops and forcing chains: see HintLink
    std::vector<int> units;              // where to look (wings, chains: around the pattern)
    std::vector<int> removed;            // cells that lose a candidate the single needs
};

struct Hint {
    // Lost: a cell's pencil marks lack its digit (cell, digit).
    enum class Kind { None, Mistake, Lost, Place, Trial };
    Kind kind = Kind::None;
    // The hardest reasoning used (the single itself when no step came first).
    HintTechnique technique = HintTechnique::FullHouse;
    // How the digit is finally seen: full house, hidden or naked single.
    HintTechnique single = HintTechnique::FullHouse;
    int cell = -1;  // row*9 + column: the target, or the wrong cell
    int digit = 0;  // the digit to enter
    int unit = -1;  // mistake: the unit holding it; full house, hidden single: the unit
    std::vector<int> proof;       // digits on the board that rule out the other places
    std::vector<HintStep> steps;  // eliminations before the single, in order
    // The steps rely on candidates that the player's marks do not show.
    bool needsCandidates = false;

    int Row() const { return cell / 9; }
    int Col() const { return cell % 9; }
};

class Hints {
public:
    // `board` holds the givens and the player's entries, `solution` the answer.
    // `marks`, when given, are the player's pencil marks (bit d-1 = digit d):
    // a marked cell's candidates are its marks (once every one holds its
    // digit), and the candidates need saying where a pattern's cells show
    // other marks.
    static Hint Find(const Grid& givens, const Grid& board, const Grid& solution,
                     const std::array<std::uint16_t, 81>* marks = nullptr);

    // "hidden-single", "x-wing", ...
    static std::string_view Name(HintTechnique t);
    // The script form: "hint mistake row 3", "hint lost 2 6 4", "hint pointing place 4 5 7", "hint none".
    static std::string Describe(const Hint& h);
    // The whole ladder, one line a step: "step pointing pattern=R,C;... uses=R,C,D;...
    // remove=R,C,D;..." for each elimination, then "place TECHNIQUE R C D",
    // "mistake UNIT N cell R C", "lost R C D" or "trial R C D"; nothing for no hint.
    static std::vector<std::string> DescribeSteps(const Hint& h);
};
