/*
 * Fills the five puzzle lists from one seed, then saves or summarises them. Build makes candidates
 * in rounds on several threads; a single thread then reads each round in order, grades the puzzles
 * through LevelOf and Plans, and keeps those their level has room for. A candidate depends on the
 * seed and its index alone, which makes the threads interchangeable. Write and Report only read
 * what Build left in the members, so Build has to run before them.
 */
#include "BankBuilder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <thread>

#include "engine/Rules.h"
#include "engine/SudokuCore.h"

namespace {

// Enough for the rarest level many times over; a sane stop if the ladder changes.
constexpr int kCandidateBudget = 200000;
// Candidates made per round; rounds are consumed in index order, so the lists
// do not depend on the number of threads.
constexpr int kRound = 256;

// The bank must never change when the engine's internals are tuned (a player's
// position in a level points at an entry), so the builder draws from the
// standard's fully defined mt19937_64 and never depends on the order in which
// the solver searches: it only counts solutions, and a count is the same
// whatever the order.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : engine_(seed) {}
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    template <class List>
    void Shuffle(List& list) {
        // Fisher-Yates from the end: item i swaps with one of 0..i, so a list of one draws
        // nothing. std::shuffle may use its random numbers differently in each standard library,
        // which would change the bank.
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Below(i + 1)]);
    }

private:
    std::mt19937_64 engine_;
};

// A random full grid: random givens, each one kept only while some solution
// remains, until exactly one remains; that solution is the grid.
Grid RandomFullGrid(Draws& draws, SudokuCore& core) {
    Grid g{};
    std::array<int, 81> cells;
    for (int i = 0; i < 81; ++i) cells[i] = i;
    draws.Shuffle(cells);
    for (int cell : cells) {
        const int r = cell / 9, c = cell % 9;
        std::vector<int> digits;
        const auto flags = Rules::Candidates(g, r, c);
        for (int d = 1; d <= 9; ++d)
            if (flags[d - 1]) digits.push_back(d);
        draws.Shuffle(digits);
        int count = 0;
        // The grid has a solution before each cell, so one of these digits must keep one and the
        // loop ends with a digit placed. A count of 0 takes the digit back, 1 ends the filling,
        // and 2 means more givens are needed.
        for (int d : digits) {
            g[r][c] = d;
            count = core.CountSolutions(g, 2);
            if (count > 0) break;
            g[r][c] = 0;
        }
        if (count == 1) break;
    }
    return core.solve(Matrix::FromGrid(g)).front().toGrid();
}

int Median(std::vector<int> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // For an even number of scores this is the upper of the middle two: 10, 20, 30, 40 gives index
    // 2, so 30.
    return v[v.size() / 2];
}

}  // namespace

// A thread count below 1 becomes 1, as without a worker no round would be filled.
BankBuilder::BankBuilder(std::uint64_t seed, int threads)
    : seed_(seed), threads_(std::max(1, threads)) {}

const std::array<BankBuilder::LevelPlan, BankBuilder::kLevels>& BankBuilder::Plans() {
    // The length includes the fixed puzzles: easy has 3 of its 100 fixed and takes 97 made ones,
    // extreme takes 49 of 50.
    static const std::array<LevelPlan, kLevels> plans = {{
        {"easy", 100, 22, 26, Technique::HiddenSingle, Technique::NakedSingle,
         {"9671238458.14.79.32345896174298751365.69.12.41832465797126543986.83.27.1395718462",
          "591..68...623.85918.459126794..523.62869.37453.546..826287341.91796.542...31..678",
          "..1...8...8.713.5.9.45.86.3.69.3.54..4.165.2..27.9.36.2.63.17.4.1.976.3...5...1.."}},
        {"medium", 100, 22, 26, Technique::LockedCandidates, Technique::NakedPair,
         {".....617...6..2.9....48....3.7....6..9..........5..9.8..1..523.8...9..1...2.1...."}},
        {"hard", 100, 23, 28, Technique::HiddenPair, Technique::Jellyfish,
         {"...8..2..89.....67.34.......5....4.....5.2..87....369.........96.81.....9...5.7.."}},
        {"unfair", 100, 22, 27, Technique::XYWing, Technique::XYChain,
         {".8649.........2....1.3.64......7...2...5.3...........52.4....917..9........63..4."}},
        {"extreme", 50, 22, 27, Technique::Trial, Technique::Trial,
         {".4..........56...9..78..1..2.3....5...5.8..316.....8..3.69..7...54.3........51..."}},
    }};
    return plans;
}

// Both ends of a level's range count as inside, and places on the Classic ladder are compared, not
// enum values. On -1 Build drops the puzzle.
int BankBuilder::LevelOf(Technique hardest) {
    const auto& plans = Plans();
    for (int l = 0; l < kLevels; ++l)
        if (Rater::Rank(hardest, Ladder::Classic) >= Rater::Rank(plans[l].lowest, Ladder::Classic) &&
            Rater::Rank(hardest, Ladder::Classic) <= Rater::Rank(plans[l].highest, Ladder::Classic))
            return l;
    return -1;
}

BankBuilder::Entry BankBuilder::MakeCandidate(std::uint64_t index) const {
    // Each index starts a generator of its own, so it does not matter which thread makes the
    // candidate. Seed 2 with index 5 starts from 2000011.
    Draws draws(seed_ * 1000003u + index);
    SudokuCore core(1);  // counts solutions only; its own draws are unused
    Grid g = RandomFullGrid(draws, core);

    std::array<int, 81> order;
    for (int i = 0; i < 81; ++i) order[i] = i;
    draws.Shuffle(order);
    // One pass is enough for a minimal puzzle: a given that could not go while more givens stood
    // cannot go later, since removing others never takes solutions away.
    for (int cell : order) {
        int& v = g[cell / 9][cell % 9];
        const int kept = v;
        v = 0;
        if (core.CountSolutions(g, 2) != 1) v = kept;
    }
    return {grid::ToPuzzleString(g), grid::CountGivens(g), Rater::Rate(g, Ladder::Classic)};
}

bool BankBuilder::Build() {
    const auto& plans = Plans();
    std::array<std::vector<Entry>, kLevels> picked;
    std::set<std::string> seen;
    for (const auto& plan : plans) seen.insert(plan.fixed.begin(), plan.fixed.end());
    poolByTechnique_ = {};
    made_ = 0;

    auto full = [&] {
        for (int l = 0; l < kLevels; ++l)
            if (picked[l].size() + plans[l].fixed.size() < static_cast<std::size_t>(plans[l].length))
                return false;
        return true;
    };

    std::vector<Entry> round(kRound);
    // The budget is tested between rounds only, so made_ can end at 782 rounds of 256, which is
    // 200192.
    while (!full() && made_ < kCandidateBudget) {
        std::vector<std::thread> workers;
        for (int t = 0; t < threads_; ++t)
            workers.emplace_back([&, t] {
                // Worker t fills slots t, t + threads_ and so on, so no two threads write the same
                // slot: of 4 workers, number 1 takes 1, 5, 9. They all read made_, which therefore
                // changes only after the joins.
                for (int i = t; i < kRound; i += threads_)
                    round[static_cast<std::size_t>(i)] = MakeCandidate(static_cast<std::uint64_t>(made_ + i));
            });
        for (auto& w : workers) w.join();
        made_ += kRound;

        for (Entry& e : round) {
            // Counted before the filters, so the pool also holds unsolved, surplus and repeated
            // puzzles.
            ++poolByTechnique_[static_cast<int>(e.rating.hardest)];
            const int l = e.rating.solved ? LevelOf(e.rating.hardest) : -1;
            if (l < 0) continue;
            const LevelPlan& plan = plans[l];
            if (e.givens < plan.minGivens || e.givens > plan.maxGivens) continue;
            if (picked[l].size() + plan.fixed.size() >= static_cast<std::size_t>(plan.length)) continue;
            if (!seen.insert(e.puzzle).second) continue;
            picked[l].push_back(std::move(e));
        }
    }

    // Gentle rise within a list: the fixed entries first, then by score.
    for (int l = 0; l < kLevels; ++l) {
        // Equal scores fall back to the puzzle text, because std::sort does not keep equal items
        // in order.
        std::sort(picked[l].begin(), picked[l].end(), [](const Entry& a, const Entry& b) {
            if (a.rating.score != b.rating.score) return a.rating.score < b.rating.score;
            return a.puzzle < b.puzzle;
        });
        lists_[l].clear();
        for (const std::string& p : plans[l].fixed) {
            // A fixed puzzle has to parse, as the result is used directly. It is rated like the
            // others but not held to the plan's range of givens.
            const Grid g = *grid::Parse(p);
            lists_[l].push_back({p, grid::CountGivens(g), Rater::Rate(g, Ladder::Classic)});
        }
        for (Entry& e : picked[l]) lists_[l].push_back(std::move(e));
    }
    // Moving the entries out left the sizes of picked unchanged, so full still counts correctly
    // here.
    return full();
}

bool BankBuilder::Write(const std::string& dir, std::ostream& err) const {
    const auto& plans = Plans();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        err << "tessaroo-bank: cannot create " << dir << ": " << ec.message() << '\n';
        return false;
    }
    for (int l = 0; l < kLevels; ++l) {
        const std::string path = dir + "/" + plans[l].name + ".txt";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const Entry& e : lists_[l]) out << e.puzzle << '\n';
        // Flushing first brings out write errors that the buffer would hide; the test below also
        // catches a file that did not open.
        out.flush();
        if (!out) {
            err << "tessaroo-bank: cannot write " << path << '\n';
            return false;
        }
    }
    return true;
}

void BankBuilder::Report(std::ostream& out) const {
    const auto& plans = Plans();
    out << "candidates made: " << made_ << "\npool by hardest technique:";
    for (int t = 0; t < kTechniqueCount; ++t)
        if (poolByTechnique_[t]) out << "  " << Rater::Name(static_cast<Technique>(t)) << " " << poolByTechnique_[t];
    out << '\n';
    for (int l = 0; l < kLevels; ++l) {
        std::map<int, int> techniques, givens;
        std::vector<int> scores;
        for (const Entry& e : lists_[l]) {
            ++techniques[static_cast<int>(e.rating.hardest)];
            ++givens[e.givens];
            scores.push_back(e.rating.score);
        }
        // Each plan has at least one fixed puzzle, so after Build no list is empty and the
        // smallest and largest score exist.
        out << plans[l].name << " (" << lists_[l].size() << "): median score " << Median(scores)
            << ", score " << *std::min_element(scores.begin(), scores.end()) << ".."
            << *std::max_element(scores.begin(), scores.end()) << "\n  hardest:";
        for (auto [t, n] : techniques) out << "  " << Rater::Name(static_cast<Technique>(t)) << " " << n;
        out << "\n  givens:";
        for (auto [g, n] : givens) out << "  " << g << ":" << n;
        out << '\n';
    }
}
