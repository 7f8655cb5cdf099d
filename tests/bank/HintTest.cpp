// The hint over bank positions: sound placements, a whole game of hints,
// singles only on Easy, a wrong entry named before anything else.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <numeric>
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

bool IsForcing(HintTechnique t) { return t == HintTechnique::ForcingChain || t == HintTechnique::DynamicForcingChain; }

// A forcing chain checked link by link, knowing nothing of how it was found:
// each branch starts from its premise held true; a candidate is made false
// only by a true one it shares a cell or a unit with, true only when every
// other candidate of its cell, or every other place of its digit in some
// unit, is already false. The premises must be every candidate of the start
// cell (kind 0) or every place of the digit in the unit (kind 1), and each
// branch must make every removal false, or put another digit in its cell; a
// contradiction (kind 2) has one branch that ends with a candidate both true
// and false, or a cell or a unit's digit with no place left. Returns what is
// wrong, empty when sound.
std::string ForcingFault(const HintStep& s, const Checker::Cands& cand) {
    auto bit = [](int d) { return static_cast<std::uint16_t>(1u << (d - 1)); };
    auto sees = [](int a, int b) { return a != b && Rules::Related(a / 9, a % 9, b / 9, b % 9); };
    std::vector<std::vector<HintLink>> branches;
    for (const HintLink& l : s.links) {
        if (branches.empty() || l.branch != static_cast<int>(branches.size()) - 1) branches.emplace_back();
        branches.back().push_back(l);
    }
    if (branches.empty()) return "no branch";
    std::vector<HintCandidate> premises;
    for (const auto& branch : branches) {
        // Truth per cell: bit set in on / off.
        std::array<std::uint16_t, 81> on{}, off{};
        const HintCandidate premise{branch.front().from, branch.front().fromDigit};
        premises.push_back(premise);
        on[premise.cell] = bit(premise.digit);
        bool contradiction = false;
        for (const HintLink& l : branch) {
            if (!((l.strong ? off : on)[l.from] & bit(l.fromDigit))) return "a link from a candidate not yet known";
            if (!(cand[l.to] & bit(l.digit))) return "a link to a missing candidate";
            bool follows = false;
            if (!l.strong) {
                follows = (l.from == l.to && l.fromDigit != l.digit) || (sees(l.from, l.to) && l.fromDigit == l.digit);
            } else {
                follows = (cand[l.to] & ~bit(l.digit) & ~off[l.to]) == 0;
                for (int u = 0; u < 27 && !follows; ++u) {
                    if (!HintUnit::Contains(u, l.to)) continue;
                    bool allOff = true;
                    for (int c = 0; c < 81; ++c)
                        if (c != l.to && HintUnit::Contains(u, c) && (cand[c] & bit(l.digit)) && !(off[c] & bit(l.digit))) allOff = false;
                    follows = allOff;
                }
            }
            if (!follows) return "a link that does not follow";
            (l.strong ? on : off)[l.to] |= bit(l.digit);
            contradiction |= (on[l.to] & off[l.to]) != 0;
        }
        for (int c = 0; c < 81; ++c) contradiction |= cand[c] && (cand[c] & ~off[c]) == 0;
        for (int u = 0; u < 27; ++u)
            for (int d = 1; d <= 9; ++d) {
                bool any = false, open = false;
                for (int c = 0; c < 81; ++c)
                    if (HintUnit::Contains(u, c) && (cand[c] & bit(d))) any = true, open |= !(off[c] & bit(d));
                contradiction |= any && !open;
            }
        if (s.kind == 2) {
            if (!contradiction) return "a contradiction chain that ends in none";
            continue;
        }
        if (contradiction) return "a branch that contradicts itself";
        for (const HintCandidate& r : s.removes)
            if (!(off[r.cell] & bit(r.digit)) && !(on[r.cell] & ~bit(r.digit))) return "a branch that does not remove a removal";
    }
    if (s.kind == 2) {
        if (branches.size() != 1 || s.removes.size() != 1 || !(s.removes[0] == premises[0])) return "a contradiction that removes other than its premise";
        return {};
    }
    std::vector<HintCandidate> expected;
    if (s.kind == 0)
        for (int d = 1; d <= 9; ++d) {
            if (cand[s.cells.front()] & bit(d)) expected.push_back({s.cells.front(), d});
        }
    else
        for (int c = 0; c < 81; ++c)
            if (HintUnit::Contains(s.unit, c) && (cand[c] & bit(premises[0].digit))) expected.push_back({c, premises[0].digit});
    auto order = [](const HintCandidate& a, const HintCandidate& b) { return a.cell * 10 + a.digit < b.cell * 10 + b.digit; };
    std::sort(expected.begin(), expected.end(), order);
    std::sort(premises.begin(), premises.end(), order);
    if (expected != premises) return "premises that are not every case";
    return {};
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

// Following the hints from the start solves every puzzle without a guess; no
// placement is ever wrong, and an Easy puzzle never needs more than a single.
TEST(Hint, FollowingTheHintsSolvesTheBank) {
    for (const BankPuzzle& p : Puzzles()) {
        Grid board = p.givens;
        for (int step = 0; step < 81; ++step) {
            const Hint h = Hints::Find(p.givens, board, p.solution);
            if (h.kind == Hint::Kind::None) break;
            ASSERT_NE(h.kind, Hint::Kind::Mistake) << p.name;
            ASSERT_NE(h.kind, Hint::Kind::Trial) << p.name << ": the ladder ran out";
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
namespace {

struct Walked {
    int steps = 0, chains = 0, forcing = 0, uniqueness = 0;
};

void ExpectEveryStepSound(const std::vector<BankPuzzle>& puzzles, Walked& walked) {
    int& steps = walked.steps;
    int& chains = walked.chains;
    int& forcing = walked.forcing;
    int& uniqueness = walked.uniqueness;
    std::vector<std::string> names;  // the techniques as the band names them (English)
    const int language = tess::UILanguage::selectLanguage;
    tess::UILanguage::selectLanguage = static_cast<int>(tess::UITextLanguage::English);
    for (int t = 0; t < static_cast<int>(HintTechnique::Trial); ++t)
        names.push_back(tess::UILanguage::GetText(tess::HintGuide::NameText(static_cast<HintTechnique>(t))));
    for (const BankPuzzle& p : puzzles) {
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
                    ASSERT_NE(p.solution[r.cell / 9][r.cell % 9], r.digit) << where << ": removes the solution";
                }
                if (IsForcing(s.technique)) {
                    ++forcing;
                    const std::string fault = ForcingFault(s, cand);
                    ASSERT_EQ(fault, "") << where;
                    for (const HintCandidate& r : s.removes) cand[r.cell] &= static_cast<std::uint16_t>(~(1u << (r.digit - 1)));
                    continue;
                }
                for (const HintCandidate& r : s.removes)
                    ASSERT_TRUE(Checker(cand, s.cells, s.uses, r).Proved())
                        << where << ": " << Hints::Name(s.technique) << " does not prove " << r.cell << "," << r.digit;
                // A pattern may hold a smaller one, but never is it idle.
                bool needed = false;
                for (std::size_t drop = 0; drop < s.cells.size() && !needed; ++drop) {
                    std::vector<int> fewer = s.cells;
                    fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(drop));
                    for (const HintCandidate& r : s.removes) needed = needed || !Checker(cand, fewer, s.uses, r).Proved();
                }
                EXPECT_TRUE(needed) << where << ": no cell of the pattern is needed";
                if (!s.links.empty() && s.links.front().fromDigit == 0) {
                    ++chains;
                    ASSERT_EQ(s.links.size() + 1, s.cells.size()) << where;
                    for (std::size_t i = 0; i < s.links.size(); ++i) {
                        EXPECT_EQ(s.links[i].from, s.cells[i]) << where;
                        EXPECT_EQ(s.links[i].to, s.cells[i + 1]) << where;
                    }
                } else if (!s.links.empty()) {
                    // A loop's links run on from one candidate to the next, true and false in turn.
                    ++chains;
                    for (std::size_t i = 0; i + 1 < s.links.size(); ++i) {
                        EXPECT_EQ(s.links[i].to, s.links[i + 1].from) << where;
                        EXPECT_EQ(s.links[i].digit, s.links[i + 1].fromDigit) << where;
                        EXPECT_NE(s.links[i].strong, s.links[i + 1].strong) << where;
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
            // The band, rung by rung: where to look (the first step's note
            // on candidates on a rung of its own when both would not fit
            // one), then why in one rung or, when long, two, for each step; a
            // technique named only where its pattern or target is drawn.
            const auto ladder = tess::HintGuide::Ladder(h);
            std::vector<int> looks(h.steps.size()), whys(h.steps.size());
            for (const tess::HintRung& rung : ladder)
                if (rung.step >= 0) ++(rung.kind == tess::HintRung::Kind::Look ? looks : whys)[static_cast<std::size_t>(rung.step)];
            for (std::size_t i = 0; i < h.steps.size(); ++i) {
                EXPECT_TRUE(looks[i] == 1 || (i == 0 && h.needsCandidates && looks[i] == 2)) << where;
                EXPECT_TRUE(whys[i] == 1 || whys[i] == 2) << where;
            }
            EXPECT_EQ(ladder.size(), h.steps.empty() ? 3
                                                     : std::accumulate(whys.begin(), whys.end(), 0) +
                                                           std::accumulate(looks.begin(), looks.end(), 0) + 2)
                << where;
            for (const tess::HintRung& rung : ladder) {
                if (rung.kind == tess::HintRung::Kind::Why) continue;
                for (const std::string& name : names)
                    EXPECT_EQ(rung.text.find(name), std::string::npos) << where << ": " << rung.text;
            }
            board[h.Row()][h.Col()] = h.digit;
        }
        EXPECT_TRUE(Rules::IsSolved(board)) << p.name << ": the hint stopped short";
    }
    tess::UILanguage::selectLanguage = language;
}

// Hard puzzles made apart from the bank (minimal puzzles of the bank
// builder's other seeds whose classic grading needs a guess), the first part
// tuned on, the held-out part not: each is won by following the hint, with
// every step sound.
std::vector<BankPuzzle> HardPuzzles() {
    std::vector<BankPuzzle> out;
    std::ifstream in(std::string(TESS_SOURCE_DIR) + "/tests/bank/hard-puzzles.txt");
    SudokuCore core(3);
    std::string part = "tuned";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# held-out", 0) == 0) part = "held-out";
        if (line.size() < 81 || line[0] == '#') continue;
        Grid g{};
        for (int c = 0; c < 81; ++c) g[c / 9][c % 9] = line[c] >= '1' && line[c] <= '9' ? line[c] - '0' : 0;
        const auto solutions = core.solve(Matrix::FromGrid(g));
        if (solutions.size() != 1) {
            ADD_FAILURE() << "not a puzzle with one solution: " << line;
            continue;
        }
        out.push_back({part + " " + std::to_string(out.size()) + " " + line.substr(0, 81), 5, g, solutions.front().toGrid()});
    }
    return out;
}

}  // namespace

TEST(Hint, EveryStepFollowsFromItsPatternAlone) {
    Walked walked;
    ExpectEveryStepSound(Puzzles(), walked);
    EXPECT_GT(walked.steps, 500);
    EXPECT_GT(walked.chains, 20);
    EXPECT_GT(walked.forcing, 5);
    EXPECT_GT(walked.uniqueness, 0);
}

TEST(Hint, HardPuzzlesAreWonWithoutAGuess) {
    const std::vector<BankPuzzle> puzzles = HardPuzzles();
    ASSERT_GE(puzzles.size(), 30u);
    Walked walked;
    ExpectEveryStepSound(puzzles, walked);
    EXPECT_GT(walked.forcing, 20);
}

namespace {

std::uint16_t BitOf(int d) { return static_cast<std::uint16_t>(1u << (d - 1)); }

bool Sees(int a, int b) { return a != b && Rules::Related(a / 9, a % 9, b / 9, b % 9); }

// The candidates a step's sentence speaks of removing, read from its words on
// the position it is shown on: "remove d from the rest of v", "every other
// digit from these cells", "from every cell that sees both ends". Empty for a
// technique whose words this does not read.
std::vector<HintCandidate> Spoken(const HintStep& s, const Checker::Cands& cand) {
    std::vector<HintCandidate> out;
    auto inPattern = [&](int c) { return std::find(s.cells.begin(), s.cells.end(), c) != s.cells.end(); };
    for (int c = 0; c < 81; ++c)
        for (int d = 1; d <= 9; ++d) {
            if (!(cand[c] & BitOf(d))) continue;
            bool says = false;
            switch (s.technique) {
                case HintTechnique::Pointing:
                case HintTechnique::Claiming:
                    says = d == s.digit && HintUnit::Contains(s.other, c) && !HintUnit::Contains(s.unit, c);
                    break;
                case HintTechnique::NakedPair:
                case HintTechnique::NakedTriple:
                case HintTechnique::NakedQuad:
                    says = (s.digits & BitOf(d)) && HintUnit::Contains(s.unit, c) && !inPattern(c);
                    break;
                case HintTechnique::HiddenPair:
                case HintTechnique::HiddenTriple:
                case HintTechnique::HiddenQuad: says = !(s.digits & BitOf(d)) && inPattern(c); break;
                case HintTechnique::XWing:
                case HintTechnique::Swordfish:
                case HintTechnique::Jellyfish: {
                    const int line = s.baseRows ? c % 9 : c / 9, base = s.baseRows ? c / 9 : c % 9;
                    says = d == s.digit && (s.cover & (1u << line)) && !(s.base & (1u << base));
                    break;
                }
                case HintTechnique::XYWing:
                    says = d == s.digit && !inPattern(c) && Sees(c, s.cells[1]) && Sees(c, s.cells[2]);
                    break;
                case HintTechnique::XYZWing:
                    says = d == s.digit && !inPattern(c) && Sees(c, s.cells[0]) && Sees(c, s.cells[1]) &&
                           Sees(c, s.cells[2]);
                    break;
                case HintTechnique::XChain:
                case HintTechnique::XYChain:
                    says = (s.digits & BitOf(d)) && !inPattern(c) && Sees(c, s.cells.front()) && Sees(c, s.cells.back());
                    break;
                default: break;
            }
            if (says) out.push_back({c, d});
        }
    return out;
}

// Whether every removal of a step follows from its pattern on `cand`, its
// cells that held only what it uses (`shown`: the position it is shown on)
// holding no more.
bool Proves(const HintStep& s, const Checker::Cands& cand, const Checker::Cands& shown) {
    std::array<std::uint16_t, 81> uses{};
    for (const HintCandidate& u : s.uses) {
        if (!(cand[u.cell] & BitOf(u.digit))) return false;
        uses[u.cell] |= BitOf(u.digit);
    }
    for (int c : s.cells)
        if ((shown[c] & ~uses[c]) == 0 && (cand[c] & ~uses[c]) != 0) return false;
    for (const HintCandidate& r : s.removes)
        if ((cand[r.cell] & BitOf(r.digit)) && !Checker(cand, s.cells, s.uses, r).Proved()) return false;
    return true;
}

bool SingleHolds(const Hint& h, const Checker::Cands& cand) {
    if (h.single == HintTechnique::NakedSingle) return cand[h.cell] == BitOf(h.digit);
    if (h.single != HintTechnique::HiddenSingle) return true;
    int places = 0;
    for (int c = 0; c < 81; ++c) places += HintUnit::Contains(h.unit, c) && (cand[c] & BitOf(h.digit));
    return places == 1 && (cand[h.cell] & BitOf(h.digit));
}

struct Told {
    int steps = 0, overspoken = 0;  // steps whose sentence names a candidate that stays
    int multi = 0, idle = 0;        // hints of several steps; those with a step nothing needs
};

// Follows the hint through a puzzle and weighs what each hint tells.
void Weigh(const Grid& givens, const Grid& solution, Told& told, std::vector<std::string>& faults,
           std::vector<std::string>& idleSteps, const std::string& name) {
    Grid board = givens;
    for (Hint h = Hints::Find(givens, board, solution); h.kind == Hint::Kind::Place;
         h = Hints::Find(givens, board, solution)) {
        const Checker::Cands start = CandidatesOf(board);
        Checker::Cands cand = start;
        std::vector<Checker::Cands> shown;  // the position each step is shown on
        for (const HintStep& s : h.steps) {
            ++told.steps;
            shown.push_back(cand);
            bool over = false;
            for (const HintCandidate& x : Spoken(s, cand))
                over |= std::find(s.removes.begin(), s.removes.end(), x) == s.removes.end();
            if (over) {
                ++told.overspoken;
                faults.push_back(name + ": " + std::string(Hints::Name(s.technique)) + " says more than it removes");
            }
            for (const HintCandidate& r : s.removes) cand[r.cell] &= static_cast<std::uint16_t>(~BitOf(r.digit));
        }
        if (h.steps.size() > 1) {
            ++told.multi;
            bool idle = false;
            for (std::size_t drop = 0; drop < h.steps.size() && !idle; ++drop) {
                Checker::Cands without = start;
                bool holds = true;
                for (std::size_t i = 0; i < h.steps.size() && holds; ++i) {
                    if (i == drop) continue;
                    holds = Proves(h.steps[i], without, shown[i]);
                    for (const HintCandidate& r : h.steps[i].removes)
                        without[r.cell] &= static_cast<std::uint16_t>(~BitOf(r.digit));
                }
                idle = holds && SingleHolds(h, without);
            }
            if (idle) {
                ++told.idle;
                std::string lines;
                for (const std::string& line : Hints::DescribeSteps(h)) lines += "\n  " + line;
                idleSteps.push_back(name + ": " + Hints::Describe(h) + " carries a step nothing needs" + lines);
            }
        }
        board[h.Row()][h.Col()] = h.digit;
    }
}

}  // namespace

// Over the bank and generated puzzles followed to the end: no step's sentence
// names a candidate that stays on the board it is shown on, and a hint of
// several steps carries none that the single and the other steps do without
// (by an exhaustive check of each step on the position the others leave).
// The check is looser than a finder: it still proves a chain whose pattern
// lost its shape, and nine hints of the bank's extreme puzzles, each a long
// story of nice loops and forcing chains, keep such a step; more would be a fault.
TEST(Hint, ASentenceSaysWhatItsStepRemovesAndEveryStepIsNeeded) {
    Told bank, generated;
    std::vector<std::string> faults, idle;
    for (const BankPuzzle& p : Puzzles()) Weigh(p.givens, p.solution, bank, faults, idle, p.name);
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SudokuCore core(seed);
        core.init(4);
        Weigh(core.getPuzGrid(), core.getAnsGrid(), generated, faults, idle, "generated " + std::to_string(seed));
    }
    std::cout << "bank: " << bank.overspoken << " of " << bank.steps << " steps say more; " << bank.idle << " of "
              << bank.multi << " multi-step hints carry an idle step\n"
              << "generated: " << generated.overspoken << " of " << generated.steps << " steps say more; "
              << generated.idle << " of " << generated.multi << " multi-step hints carry an idle step\n";
    EXPECT_GT(bank.multi + generated.multi, 100);
    for (std::size_t i = 0; i < faults.size() && i < 10; ++i) ADD_FAILURE() << faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " sentences say more than their steps remove";
    EXPECT_LE(idle.size(), 9u);
    if (idle.size() > 9)
        for (const std::string& line : idle) ADD_FAILURE() << line;
}

// The player's marks, over the bank's hints of several steps: full marks give
// the hint of no marks; marks that already show the first step's removals
// are not taught that step again, and the digit stays right; a mark struck
// from a cell's own digit is named before anything, after a wrong entry.
TEST(Hint, ThePlayersMarksAreReadFirst) {
    int madeByHand = 0;
    for (const BankPuzzle& p : Puzzles()) {
        Grid board = p.givens;
        for (Hint h = Hints::Find(p.givens, board, p.solution); h.kind == Hint::Kind::Place;
             h = Hints::Find(p.givens, board, p.solution)) {
            auto marks = FullMarks(board);
            const Hint full = Hints::Find(p.givens, board, p.solution, &marks);
            ASSERT_EQ(Hints::DescribeSteps(full), Hints::DescribeSteps(h)) << p.name;
            if (!h.steps.empty()) {
                const HintStep& first = h.steps.front();
                for (const HintCandidate& r : first.removes) marks[r.cell] &= static_cast<std::uint16_t>(~BitOf(r.digit));
                const Hint after = Hints::Find(p.givens, board, p.solution, &marks);
                ASSERT_EQ(after.kind, Hint::Kind::Place) << p.name;
                EXPECT_EQ(after.digit, p.solution[after.Row()][after.Col()]) << p.name;
                for (const HintStep& s : after.steps) {
                    bool again = s.technique == first.technique;
                    for (const HintCandidate& r : s.removes) again = again && (marks[r.cell] & BitOf(r.digit)) == 0;
                    EXPECT_FALSE(again && !s.removes.empty()) << p.name << ": " << Hints::Describe(after);
                    for (const HintCandidate& r : s.removes)
                        EXPECT_TRUE(marks[r.cell] & BitOf(r.digit)) << p.name << ": removes what the marks lack";
                }
                ++madeByHand;
            }
            board[h.Row()][h.Col()] = h.digit;
        }
    }
    EXPECT_GT(madeByHand, 200);

    // Lost marks on two cells and a wrong entry: the entry, then the first cell, then the second.
    const BankPuzzle& p = Puzzles()[200];
    Grid board = p.givens;
    auto marks = FullMarks(board);
    std::vector<int> empty;
    for (int c = 0; c < 81; ++c)
        if (!board[c / 9][c % 9]) empty.push_back(c);
    for (int c : {empty[4], empty[9]}) marks[c] &= static_cast<std::uint16_t>(~BitOf(p.solution[c / 9][c % 9]));
    board[empty[0] / 9][empty[0] % 9] = p.solution[empty[0] / 9][empty[0] % 9] % 9 + 1;
    marks[empty[0]] = 0;
    EXPECT_EQ(Hints::Find(p.givens, board, p.solution, &marks).kind, Hint::Kind::Mistake);
    board[empty[0] / 9][empty[0] % 9] = 0;
    for (int c : {empty[4], empty[9]}) {
        const Hint lost = Hints::Find(p.givens, board, p.solution, &marks);
        const std::string rc = std::to_string(c / 9) + " " + std::to_string(c % 9) + " ";
        EXPECT_EQ(Hints::DescribeSteps(lost), std::vector<std::string>{"lost " + rc + std::to_string(p.solution[c / 9][c % 9])});
        marks[c] |= BitOf(p.solution[c / 9][c % 9]);
    }
    EXPECT_EQ(Hints::Find(p.givens, board, p.solution, &marks).kind, Hint::Kind::Place);
}
