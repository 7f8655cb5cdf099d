// The compiled-in bank lists: shape, givens, the fixed entries, uniqueness and
// the rise of difficulty from level to level.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "BankData.h"
#include "engine/Grid.h"
#include "engine/Rater.h"
#include "engine/SudokuCore.h"

namespace {

// What one compiled-in list must satisfy. The tests below loop over these rows and index them by
// position, so a new bound on a list belongs here rather than in a test.
struct Level {
    const char* name;
    std::string_view data;
    // Counted in puzzles, that is lines, not in bytes.
    std::size_t length;
    // Both ends are inclusive. The three introductory puzzles of easy lie far above its maximum
    // and are left out of the check.
    int minGivens, maxGivens;
    Technique lowest, highest;  // the hardest technique of the generated entries
};

// The rows must run from the easiest list to the hardest: the difficulty test compares each median
// with the row before it, and the fixed entries name their level by index, 0 for easy up to 4 for
// extreme.
const std::array<Level, 5>& Levels() {
    static const std::array<Level, 5> levels = {{
        {"easy", embedded::easy, 100, 22, 26, Technique::HiddenSingle, Technique::NakedSingle},
        {"medium", embedded::medium, 100, 22, 26, Technique::LockedCandidates, Technique::NakedPair},
        {"hard", embedded::hard, 100, 23, 28, Technique::HiddenPair, Technique::Jellyfish},
        {"unfair", embedded::unfair, 100, 22, 27, Technique::XYWing, Technique::XYChain},
        {"extreme", embedded::extreme, 50, 22, 27, Technique::Trial, Technique::Trial},
    }};
    return levels;
}

// A closing newline adds no empty entry: "a\nb\n" gives two lines, and empty data gives none.
std::vector<std::string> Lines(std::string_view data) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(data)};
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// ASSERT cannot be used in a function that returns a value, so a bad line is recorded as a failure
// and a default grid lets the caller carry on.
Grid ParseOrFail(const std::string& line) {
    const auto g = grid::Parse(line);
    EXPECT_TRUE(g.has_value()) << line;
    return g.value_or(Grid{});
}

// Takes a copy, so sorting leaves the caller's list in its order. The list must not be empty; for
// an even count the upper middle is taken, so 100 scores give the 51st smallest.
int Median(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

TEST(BankData, ListsHaveTheirLengthAndPuzzleStrings) {
    for (const Level& level : Levels()) {
        const auto lines = Lines(level.data);
        EXPECT_EQ(lines.size(), level.length) << level.name;
        // Checked apart from the count, because getline would also return a last line that lacks
        // its newline.
        EXPECT_TRUE(level.data.empty() || level.data.back() == '\n') << level.name;
        for (const std::string& line : lines) {
            // Fatal, so the first line of a wrong length ends the test.
            ASSERT_EQ(line.size(), 81u) << level.name << ": " << line;
            EXPECT_EQ(line.find_first_not_of(".123456789"), std::string::npos) << level.name << ": " << line;
        }
    }
}

TEST(BankData, FixedEntriesStandAtTheirPlaces) {
    struct Fixed {
        int level;
        std::size_t index;
        const char* puzzle;
    };
    const Fixed fixed[] = {
        {0, 0, "9671238458.14.79.32345896174298751365.69.12.41832465797126543986.83.27.1395718462"},
        {0, 1, "591..68...623.85918.459126794..523.62869.37453.546..826287341.91796.542...31..678"},
        {0, 2, "..1...8...8.713.5.9.45.86.3.69.3.54..4.165.2..27.9.36.2.63.17.4.1.976.3...5...1.."},
        {1, 0, ".....617...6..2.9....48....3.7....6..9..........5..9.8..1..523.8...9..1...2.1...."},
        {2, 0, "...8..2..89.....67.34.......5....4.....5.2..87....369.........96.81.....9...5.7.."},
        {3, 0, ".8649.........2....1.3.64......7...2...5.3...........52.4....917..9........63..4."},
        {4, 0, ".4..........56...9..78..1..2.3....5...5.8..316.....8..3.69..7...54.3........51..."},
    };
    for (const Fixed& f : fixed) {
        const auto lines = Lines(Levels()[f.level].data);
        ASSERT_LT(f.index, lines.size());
        EXPECT_EQ(lines[f.index], f.puzzle) << Levels()[f.level].name << " " << f.index;
    }
}

TEST(BankData, GivensWithinTheLevelsRange) {
    const auto easy = Lines(embedded::easy);
    ASSERT_GE(easy.size(), 3u);
    EXPECT_EQ(grid::CountGivens(ParseOrFail(easy[0])), 72);
    EXPECT_EQ(grid::CountGivens(ParseOrFail(easy[1])), 60);
    EXPECT_EQ(grid::CountGivens(ParseOrFail(easy[2])), 41);

    int typical = 0, total = 0;
    for (const Level& level : Levels()) {
        const auto lines = Lines(level.data);
        // Only easy skips entries here; the single fixed entry of each other level is held to its
        // range too.
        const std::size_t first = level.data == embedded::easy ? 3 : 0;
        for (std::size_t i = first; i < lines.size(); ++i) {
            const int n = grid::CountGivens(ParseOrFail(lines[i]));
            EXPECT_GE(n, level.minGivens) << level.name << " " << i;
            EXPECT_LE(n, level.maxGivens) << level.name << " " << i;
            // The comparison adds 1 or 0.
            typical += n >= 23 && n <= 26;
            ++total;
        }
    }
    // Doubling avoids a division: with lists of the stated lengths 447 entries are counted, so at
    // least 224 must be typical.
    EXPECT_GT(typical * 2, total) << "most entries have 23 to 26 givens";
}

TEST(BankData, EveryEntryIsDistinctAndHasOneSolution) {
    SudokuCore core(1);
    // Shared by all levels, so a puzzle repeated in another list is caught as well. The text is
    // compared, so a relabelled or turned puzzle counts as a new one.
    std::set<std::string> seen;
    for (const Level& level : Levels())
        for (const std::string& line : Lines(level.data)) {
            EXPECT_TRUE(seen.insert(line).second) << "duplicate " << line;
            EXPECT_EQ(core.CountSolutions(ParseOrFail(line), 2), 1) << level.name << ": " << line;
        }
}

// An independent solver agrees: qqwing counts exactly one solution each.
TEST(BankData, QqwingCountsOneSolutionEach) {
    if (!std::filesystem::exists("/usr/bin/qqwing")) GTEST_SKIP() << "qqwing is not installed";
    for (const Level& level : Levels()) {
        // The level and the process id in the name keep test processes running side by side from
        // overwriting each other's input.
        const auto path = std::filesystem::temp_directory_path() /
                          ("tessaroo-bank-" + std::string(level.name) + "-" + std::to_string(::getpid()) + ".txt");
        {
            std::FILE* f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(level.data.data(), 1, level.data.size(), f);
            // Closing flushes the buffered text, which must be on disk before qqwing reads it.
            std::fclose(f);
        }
        const std::string cmd = "/usr/bin/qqwing --solve --count-solutions --csv --nosolution < " + path.string();
        std::FILE* pipe = ::popen(cmd.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char buf[4096];
        // Reads to the end of the output before pclose, which waits for the child to exit.
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
        EXPECT_EQ(::pclose(pipe), 0);
        // Removed before the output is judged, so a failed count below leaves no file behind.
        std::filesystem::remove(path);

        // A header, then one "count,..." line per puzzle.
        const auto lines = Lines(out);
        // One more than the puzzles, for the header: 101 lines for a list of 100.
        ASSERT_EQ(lines.size(), level.length + 1) << level.name << ":\n" << out;
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].substr(0, 2), "1,") << level.name << " " << i - 1 << ": " << lines[i];
    }
}

// Levels are graded by the techniques a person needs, and rise gently with
// the index after the fixed entries.
TEST(BankData, DifficultyRisesBetweenAndWithinLevels) {
    int previousMedian = -1;
    for (const Level& level : Levels()) {
        const auto lines = Lines(level.data);
        // The entries pinned by the fixed-entries test, chosen by hand and so exempt from the
        // order and technique range below.
        const std::size_t fixed = level.data == embedded::easy ? 3 : 1;
        std::vector<int> scores;
        int previous = -1;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Rating r = Rater::Rate(ParseOrFail(lines[i]), Ladder::Classic);
            ASSERT_TRUE(r.solved) << level.name << " " << i;
            // Stored before the skip, so the fixed entries still count towards the median.
            scores.push_back(r.score);
            if (i < fixed) continue;
            const int rank = Rater::Rank(r.hardest, Ladder::Classic);
            // Techniques are compared by their rank on the same ladder that rated the puzzle.
            EXPECT_GE(rank, Rater::Rank(level.lowest, Ladder::Classic)) << level.name << " " << i << ": " << Rater::Name(r.hardest);
            EXPECT_LE(rank, Rater::Rank(level.highest, Ladder::Classic)) << level.name << " " << i << ": " << Rater::Name(r.hardest);
            // Equal neighbours pass. The comparison starts afresh in each level, so a level may
            // open below the end of the one before; only the medians must strictly rise.
            EXPECT_GE(r.score, previous) << level.name << " " << i;
            previous = r.score;
        }
        const int median = Median(scores);
        EXPECT_GT(median, previousMedian) << level.name;
        previousMedian = median;
    }
    // Easy is singles only, the introductions included.
    for (const std::string& line : Lines(embedded::easy))
        EXPECT_LE(Rater::Rate(ParseOrFail(line)).hardest, Technique::NakedSingle) << line;
}
