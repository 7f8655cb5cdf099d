// The hint over bank positions: sound placements, a whole game of hints,
// singles only on Easy, a wrong entry named before anything else.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "board/HintGuide.h"
#include "engine/Grid.h"
#include "engine/Hint.h"
#include "engine/Rules.h"
#include "engine/SudokuCore.h"
#include "game/Bank.h"
#include "state/UILanguage.h"

namespace {

struct BankPuzzle {
    std::string name;  // "hard 17"
    int level;         // 1..5
    Grid givens;
    Grid solution;
};

// The whole bank: a whole game of hints for all 450 takes well under a second.
const std::vector<BankPuzzle>& Puzzles() {
    static const std::vector<BankPuzzle> all = [] {
        static const char* kNames[] = {"easy", "medium", "hard", "unfair", "extreme"};
        std::vector<BankPuzzle> out;
        SudokuCore core(3);
        for (int level = 1; level <= 5; ++level) {
            const int n = tess::Bank::GetLength(static_cast<tess::StandardLevel>(level - 1));
            for (int i = 0; i < n; ++i) {
                const Grid g = *tess::Bank::GetSodoku(level, i);
                const auto solutions = core.solve(Matrix::FromGrid(g));
                out.push_back({std::string(kNames[level - 1]) + " " + std::to_string(i), level, g,
                               solutions.front().toGrid()});
            }
        }
        return out;
    }();
    return all;
}

// Candidates of every cell from the digits alone, as a player's full marks.
std::array<std::uint16_t, 81> FullMarks(const Grid& board) {
    std::array<std::uint16_t, 81> marks{};
    for (int c = 0; c < 81; ++c) {
        if (board[c / 9][c % 9]) continue;
        const auto flags = Rules::Candidates(board, c / 9, c % 9);
        for (int d = 0; d < 9; ++d)
            if (flags[d]) marks[c] |= static_cast<std::uint16_t>(1u << d);
    }
    return marks;
}

// A hidden single's proof: each other empty cell of its unit sees the digit
// on the board, or lost it to a step.
void ExpectProofHolds(const Hint& h, const Grid& board, const std::string& name) {
    if (h.single != HintTechnique::HiddenSingle) return;
    std::vector<int> removed;
    for (const HintStep& s : h.steps) removed.insert(removed.end(), s.removed.begin(), s.removed.end());
    for (int c = 0; c < 81; ++c) {
        if (!HintUnit::Contains(h.unit, c) || c == h.cell || board[c / 9][c % 9]) continue;
        bool ruledOut = std::find(removed.begin(), removed.end(), c) != removed.end();
        for (int p : h.proof)
            ruledOut |= board[p / 9][p % 9] == h.digit && Rules::Related(c / 9, c % 9, p / 9, p % 9);
        EXPECT_TRUE(ruledOut) << name << ": " << Hints::Describe(h) << ", cell " << c;
    }
}

// An independent check of one elimination, knowing nothing of techniques:
// an exhaustive search over the pattern's cells, each holding one of the
// candidates the step says it uses (or, where the cell has others, some
// digit the step does not speak of), with the removed digit put in its cell.
// The rules: related cells differ, and a unit must hold a digit somewhere
// wherever all its places of that digit are pattern cells. The removal is
// proved when no filling exists.
class Checker {
public:
    using Cands = std::array<std::uint16_t, 81>;

    Checker(const Cands& cand, const std::vector<int>& pattern, const std::vector<HintCandidate>& uses,
            HintCandidate removal) {
        std::array<std::uint16_t, 81> used{};
        std::uint16_t stepDigits = 0;
        for (const HintCandidate& u : uses)
            if (std::find(pattern.begin(), pattern.end(), u.cell) != pattern.end()) {
                used[u.cell] |= Bit(u.digit);
                stepDigits |= Bit(u.digit);
            }
        for (int c : pattern) {
            std::vector<int> domain;
            if (c == removal.cell) domain = {removal.digit};
            else {
                const std::uint16_t others = cand[c] & ~used[c];
                for (int d = 1; d <= 9; ++d)
                    if ((used[c] | (others & stepDigits)) & Bit(d)) domain.push_back(d);
                if (others & ~stepDigits) domain.push_back(0);  // some other digit
            }
            Add(c, domain);
        }
        if (std::find(pattern.begin(), pattern.end(), removal.cell) == pattern.end()) Add(removal.cell, {removal.digit});
        for (int u = 0; u < 27; ++u)
            for (int d = 1; d <= 9; ++d) {
                if (!(stepDigits & Bit(d))) continue;
                std::vector<int> places;
                bool inside = true;
                for (int c = 0; c < 81; ++c)
                    if (HintUnit::Contains(u, c) && (cand[c] & Bit(d))) {
                        places.push_back(c);
                        inside &= std::find(pattern.begin(), pattern.end(), c) != pattern.end();
                    }
                if (!places.empty() && inside) units_.push_back({places, d});
            }
    }

    bool Proved() { return !Fill(0); }

private:
    static std::uint16_t Bit(int d) { return static_cast<std::uint16_t>(1u << (d - 1)); }
    void Add(int cell, std::vector<int> domain) {
        cells_.push_back(cell);
        domains_.push_back(std::move(domain));
        value_.push_back(0);
    }
    int ValueOf(int cell) const {
        for (std::size_t i = 0; i < filled_; ++i)
            if (cells_[i] == cell) return value_[i];
        return -1;  // not filled yet
    }
    bool Fill(std::size_t i) {
        filled_ = i;
        // A unit whose places are all filled must hold its digit.
        for (const auto& [places, d] : units_) {
            bool open = false, holds = false;
            for (int c : places) {
                const int v = ValueOf(c);
                open |= v < 0;
                holds |= v == d;
            }
            if (!open && !holds) return false;
        }
        if (i == cells_.size()) return true;
        const int c = cells_[i];
        for (int v : domains_[i]) {
            bool clash = false;
            for (std::size_t j = 0; j < i && !clash; ++j)
                clash = v != 0 && value_[j] == v && Rules::Related(c / 9, c % 9, cells_[j] / 9, cells_[j] % 9);
            if (clash) continue;
            value_[i] = v;
            if (Fill(i + 1)) return true;
            filled_ = i;
        }
        return false;
    }

    std::vector<int> cells_;
    std::vector<std::vector<int>> domains_;
    std::vector<int> value_;
    std::size_t filled_ = 0;
    std::vector<std::pair<std::vector<int>, int>> units_;
};

Checker::Cands CandidatesOf(const Grid& board) {
    const auto marks = FullMarks(board);
    Checker::Cands out{};
    std::copy(marks.begin(), marks.end(), out.begin());
    return out;
}

// A uniqueness step rests on the puzzle's one solution, which the checker
// cannot see: its corners make a rectangle over two boxes, each holding both
// digits of the pair, at least two holding nothing else, and nothing it
// removes is the solution's digit.
void ExpectDeadlyPattern(const HintStep& s, const Checker::Cands& cand, const Grid& solution, const std::string& where) {
    ASSERT_EQ(s.cells.size(), 4u) << where;
    std::vector<int> rows, cols, boxes;
    int onlyPair = 0;
    for (int c : s.cells) {
        for (auto [list, v] : {std::pair{&rows, c / 9}, std::pair{&cols, c % 9}, std::pair{&boxes, Rules::ZoneOf(c / 9, c % 9)}})
            if (std::find(list->begin(), list->end(), v) == list->end()) list->push_back(v);
        EXPECT_EQ(cand[c] & s.digits, s.digits) << where;
        onlyPair += cand[c] == s.digits;
    }
    EXPECT_EQ(std::popcount(s.digits), 2) << where;
    EXPECT_TRUE(rows.size() == 2 && cols.size() == 2 && boxes.size() == 2) << where;
    EXPECT_GE(onlyPair, 2) << where;
    for (const HintCandidate& r : s.removes) EXPECT_NE(solution[r.cell / 9][r.cell % 9], r.digit) << where;
}

// The links a pattern step draws: a single-digit chain's strong, weak, strong
// on its digit; a W-wing's weak, strong, weak on the digit that joins its two
// cells; simple colouring's pairs all strong; the other patterns none.
void ExpectLinks(const HintStep& s, const std::string& where) {
    std::vector<bool> strong;
    for (const HintLink& l : s.links) strong.push_back(l.strong);
    switch (s.technique) {
        case HintTechnique::Skyscraper:
        case HintTechnique::TwoStringKite:
        case HintTechnique::TurbotFish:
            EXPECT_EQ(strong, (std::vector<bool>{true, false, true})) << where;
            for (const HintLink& l : s.links) EXPECT_EQ(l.digit, s.digit) << where;
            break;
        case HintTechnique::WWing:
            EXPECT_EQ(strong, (std::vector<bool>{false, true, false})) << where;
            for (const HintLink& l : s.links) EXPECT_NE(l.digit, s.digit) << where;
            break;
        case HintTechnique::SimpleColouring:
            EXPECT_GE(strong.size(), 2u) << where;
            EXPECT_EQ(std::count(strong.begin(), strong.end(), true), static_cast<long>(strong.size())) << where;
            break;
        case HintTechnique::UniqueRectangle:
        case HintTechnique::FinnedFish:
        case HintTechnique::WXYZWing:
        case HintTechnique::AlsXz: EXPECT_TRUE(strong.empty()) << where; break;
        default: return;
    }
    EXPECT_FALSE(s.units.empty()) << where;
}

bool IsSingle(HintTechnique t) {
    return t == HintTechnique::FullHouse || t == HintTechnique::NakedSingle || t == HintTechnique::HiddenSingle;
}

}  // namespace

// Following the hints from the start solves every puzzle; no placement is
// ever wrong, and an Easy puzzle never needs more than a single.
TEST(Hint, FollowingTheHintsSolvesTheBank) {
    for (const BankPuzzle& p : Puzzles()) {
        Grid board = p.givens;
        for (int step = 0; step < 81; ++step) {
            const Hint h = Hints::Find(p.givens, board, p.solution);
            if (h.kind == Hint::Kind::None) break;
            ASSERT_NE(h.kind, Hint::Kind::Mistake) << p.name;
            ASSERT_EQ(h.digit, p.solution[h.Row()][h.Col()]) << p.name << ": " << Hints::Describe(h);
            ASSERT_EQ(board[h.Row()][h.Col()], 0) << p.name << ": " << Hints::Describe(h);
            ExpectProofHolds(h, board, p.name);
            if (!h.steps.empty()) {
                const auto marks = FullMarks(board);
                EXPECT_TRUE(h.needsCandidates);
                EXPECT_FALSE(Hints::Find(p.givens, board, p.solution, &marks).needsCandidates) << p.name;
            }
            if (p.level == 1) {
                EXPECT_TRUE(IsSingle(h.technique)) << p.name << ": " << Hints::Describe(h);
            }
            board[h.Row()][h.Col()] = h.digit;
        }
        EXPECT_TRUE(Rules::IsSolved(board)) << p.name;
        EXPECT_EQ(Hints::Describe(Hints::Find(p.givens, board, p.solution)), "hint none");
    }
}

// A wrong entry comes before any reasoning: the hint names a unit holding
// it, whatever else the board offers; a right entry there gives a placement.
TEST(Hint, AWrongEntryIsNamedFirst) {
    int checked = 0;
    for (const BankPuzzle& p : Puzzles()) {
        if (checked++ % 9) continue;  // one wrong cell each in fifty puzzles
        Grid board = p.givens;
        int target = -1;
        for (int c = 0, empties = 0; c < 81; ++c) {
            if (board[c / 9][c % 9]) continue;
            // Half the empty cells solved, then one wrong digit in the next.
            if (empties++ % 2 == 0) board[c / 9][c % 9] = p.solution[c / 9][c % 9];
            else if (target < 0) target = c;
        }
        ASSERT_GE(target, 0) << p.name;
        const int right = p.solution[target / 9][target % 9];
        board[target / 9][target % 9] = right % 9 + 1;
        const Hint h = Hints::Find(p.givens, board, p.solution);
        ASSERT_EQ(h.kind, Hint::Kind::Mistake) << p.name;
        EXPECT_EQ(h.cell, target);
        const int r = target / 9, c = target % 9;
        const std::string unit = Hints::Describe(h);
        EXPECT_TRUE(unit == "hint mistake row " + std::to_string(r) || unit == "hint mistake col " + std::to_string(c) ||
                    unit == "hint mistake zone " + std::to_string(Rules::ZoneOf(r, c)))
            << p.name << ": " << unit;
        board[r][c] = right;
        EXPECT_NE(Hints::Find(p.givens, board, p.solution).kind, Hint::Kind::Mistake) << p.name;
    }
}

// The empty board of a puzzle with givens only: no single and no pattern
// anywhere, so the hint offers a guess that is right.
TEST(Hint, TrialOffersTheRightDigitOfTheFewestCandidates) {
    Grid givens{};
    const std::string top = "123456789";
    for (int c = 0; c < 9; ++c) givens[0][c] = top[c] - '0';
    SudokuCore core(5);
    const Grid solution = core.solve(Matrix::FromGrid(givens)).front().toGrid();
    const Hint h = Hints::Find(givens, givens, solution);
    ASSERT_EQ(h.kind, Hint::Kind::Trial) << Hints::Describe(h);
    EXPECT_EQ(h.digit, solution[h.Row()][h.Col()]);
    EXPECT_EQ(Hints::Name(h.technique), "trial");
    EXPECT_EQ(Hints::Describe(h).rfind("hint trial place ", 0), 0u);
}

// Over the whole bank, hint after hint: each elimination step's removals
// follow from its pattern and the candidates it uses alone (the checker above),
// and dropping some one cell of the pattern leaves a removal unproved; a
// chain lists no cell twice and its links run along it in order; after the
// steps the target is a single and its digit the solution's; and the band
// names a technique only on a rung that draws it. Uniqueness steps and the
// links the patterns draw have checks of their own.
TEST(Hint, EveryStepFollowsFromItsPatternAlone) {
    int steps = 0, chains = 0, uniqueness = 0;
    std::vector<std::string> names;  // the techniques as the band names them (English)
    const int language = tess::UILanguage::selectLanguage;
    tess::UILanguage::selectLanguage = static_cast<int>(tess::UITextLanguage::English);
    for (int t = 0; t < static_cast<int>(HintTechnique::Trial); ++t)
        names.push_back(tess::UILanguage::GetText(tess::HintGuide::NameText(static_cast<HintTechnique>(t))));
    for (const BankPuzzle& p : Puzzles()) {
        Grid board = p.givens;
        for (Hint h = Hints::Find(p.givens, board, p.solution); h.kind == Hint::Kind::Place;
             h = Hints::Find(p.givens, board, p.solution)) {
            Checker::Cands cand = CandidatesOf(board);
            std::string where = p.name + ": " + Hints::Describe(h);
            for (const std::string& line : Hints::DescribeSteps(h)) where += "\n  " + line;
            for (const HintStep& s : h.steps) {
                ++steps;
                std::vector<int> sorted = s.cells;
                std::sort(sorted.begin(), sorted.end());
                ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << where << ": a cell twice";
                for (const HintCandidate& u : s.uses) ASSERT_TRUE(cand[u.cell] & (1u << (u.digit - 1))) << where;
                ASSERT_FALSE(s.removes.empty()) << where;
                ExpectLinks(s, where);
                if (s.technique == HintTechnique::UniqueRectangle) {
                    ++uniqueness;
                    ExpectDeadlyPattern(s, cand, p.solution, where);
                    for (const HintCandidate& r : s.removes) cand[r.cell] &= static_cast<std::uint16_t>(~(1u << (r.digit - 1)));
                    continue;
                }
                for (const HintCandidate& r : s.removes) {
                    ASSERT_TRUE(cand[r.cell] & (1u << (r.digit - 1))) << where << ": removes a missing candidate";
                    ASSERT_TRUE(Checker(cand, s.cells, s.uses, r).Proved())
                        << where << ": " << Hints::Name(s.technique) << " does not prove " << r.cell << "," << r.digit;
                }
                // A pattern may hold a smaller one, but never is it idle.
                bool needed = false;
                for (std::size_t drop = 0; drop < s.cells.size() && !needed; ++drop) {
                    std::vector<int> fewer = s.cells;
                    fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(drop));
                    for (const HintCandidate& r : s.removes) needed = needed || !Checker(cand, fewer, s.uses, r).Proved();
                }
                EXPECT_TRUE(needed) << where << ": no cell of the pattern is needed";
                if (!s.links.empty()) {
                    ++chains;
                    ASSERT_EQ(s.links.size() + 1, s.cells.size()) << where;
                    for (std::size_t i = 0; i < s.links.size(); ++i) {
                        EXPECT_EQ(s.links[i].from, s.cells[i]) << where;
                        EXPECT_EQ(s.links[i].to, s.cells[i + 1]) << where;
                    }
                }
                for (const HintCandidate& r : s.removes) cand[r.cell] &= static_cast<std::uint16_t>(~(1u << (r.digit - 1)));
            }
            const std::uint16_t bit = static_cast<std::uint16_t>(1u << (h.digit - 1));
            bool single = cand[h.cell] == bit;
            if (h.unit >= 0) {
                int places = 0;
                for (int c = 0; c < 81; ++c) places += HintUnit::Contains(h.unit, c) && (cand[c] & bit);
                single |= places == 1 && (cand[h.cell] & bit);
            }
            EXPECT_TRUE(single) << where;
            ASSERT_EQ(h.digit, p.solution[h.Row()][h.Col()]) << where;
            // The band, rung by rung: a step's two rungs each, a technique
            // named only where its pattern or target is drawn.
            const auto ladder = tess::HintGuide::Ladder(h);
            EXPECT_EQ(ladder.size(), h.steps.empty() ? 3 : 2 * h.steps.size() + 2) << where;
            for (const tess::HintRung& rung : ladder) {
                if (rung.kind == tess::HintRung::Kind::Why) continue;
                for (const std::string& name : names)
                    EXPECT_EQ(rung.text.find(name), std::string::npos) << where << ": " << rung.text;
            }
            board[h.Row()][h.Col()] = h.digit;
        }
    }
    tess::UILanguage::selectLanguage = language;
    EXPECT_GT(steps, 500);
    EXPECT_GT(chains, 20);
    EXPECT_GT(uniqueness, 0);
}
