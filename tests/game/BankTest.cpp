// Bank look-ups: parsing an entry, the list lengths and the out-of-range cases.
#include <gtest/gtest.h>

#include "BankData.h"
#include "game/Bank.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace tess {
namespace {

// value() throws on text that doesn't parse, so a mistyped literal fails the test instead of being
// compared as an empty optional.
Grid Parsed(std::string_view puzzle) { return grid::Parse(puzzle).value(); }

TEST(BankTest, FirstEasyEntryIsTheIntroductionWith72Givens) {
    const auto g = Bank::GetSodoku(StandardLevel::Easy, 0);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(grid::CountGivens(*g), 72);
    EXPECT_EQ(*g, Parsed("9671238458.14.79.32345896174298751365.69.12.41832465797126543986.83.27.1395718462"));
    // The integer overload counts levels from 1, so 1 is Easy here.
    EXPECT_EQ(Bank::GetSodoku(1, 0), g);
}

TEST(BankTest, LengthsAreTheRealListLengths) {
    EXPECT_EQ(Bank::GetLength(StandardLevel::Easy), 100);
    EXPECT_EQ(Bank::GetLength(StandardLevel::Medium), 100);
    EXPECT_EQ(Bank::GetLength(StandardLevel::Hard), 100);
    EXPECT_EQ(Bank::GetLength(StandardLevel::Unfair), 100);
    EXPECT_EQ(Bank::GetLength(StandardLevel::Extreme), 50);
    // Five levels exist, so the value 5 is just past the last one and has no entries.
    EXPECT_EQ(Bank::GetLength(static_cast<StandardLevel>(5)), 0);
}

TEST(BankTest, IndexOutsideTheListGivesZerosAndLogs) {
    // 100 is the first index past a list of 100, and -1 lies just below its start.
    for (int index : {100, -1}) {
        // A new capture for each index, so the message logged for 100 can't satisfy the check for
        // -1.
        LogCapture log;
        const auto g = Bank::GetSodoku(StandardLevel::Medium, index);
        // A bad index still gives a grid, all zeros, whereas a bad level gives no value at all.
        // Callers can't detect a bad index by testing the optional.
        ASSERT_TRUE(g.has_value());
        EXPECT_EQ(*g, Grid{}) << index;
        EXPECT_TRUE(log.Contains("题库超出", LogLevel::Error)) << index;
    }
}

TEST(BankTest, FixedEntriesOfEveryLevel) {
    struct Case {
        StandardLevel level;
        int index;
        const char* puzzle;
    };
    const Case cases[] = {
        {StandardLevel::Easy, 1, "591..68...623.85918.459126794..523.62869.37453.546..826287341.91796.542...31..678"},
        {StandardLevel::Easy, 2, "..1...8...8.713.5.9.45.86.3.69.3.54..4.165.2..27.9.36.2.63.17.4.1.976.3...5...1.."},
        {StandardLevel::Medium, 0, ".....617...6..2.9....48....3.7....6..9..........5..9.8..1..523.8...9..1...2.1...."},
        {StandardLevel::Hard, 0, "...8..2..89.....67.34.......5....4.....5.2..87....369.........96.81.....9...5.7.."},
        {StandardLevel::Unfair, 0, ".8649.........2....1.3.64......7...2...5.3...........52.4....917..9........63..4."},
        {StandardLevel::Extreme, 0, ".4..........56...9..78..1..2.3....5...5.8..316.....8..3.69..7...54.3........51..."},
    };
    // An empty optional never equals a grid, so this also fails when the entry is missing.
    for (const Case& c : cases) EXPECT_EQ(Bank::GetSodoku(c.level, c.index), Parsed(c.puzzle)) << c.puzzle;
}

TEST(BankTest, LastExtremeEntryIsTheFilesLastLine) {
    std::string_view data = embedded::extreme;
    while (!data.empty() && (data.back() == '\n' || data.back() == '\r')) data.remove_suffix(1);
    const std::string_view last = data.substr(data.rfind('\n') + 1, 81);
    // The list has 50 entries counted from 0, so 49 is the last.
    const auto g = Bank::GetSodoku(StandardLevel::Extreme, 49);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(*g, Parsed(last));
    EXPECT_GE(grid::CountGivens(*g), 22);
    EXPECT_LE(grid::CountGivens(*g), 27);
}

TEST(BankTest, LevelOutsideTheEnumerationIsNone) {
    EXPECT_FALSE(Bank::GetSodoku(static_cast<StandardLevel>(7), 0).has_value());
    // 0 and 6 lie just outside the integer levels 1 to 5. The 5 below is Extreme here, though the
    // same number cast to the enumeration is out of range.
    EXPECT_FALSE(Bank::GetSodoku(0, 0).has_value());
    EXPECT_FALSE(Bank::GetSodoku(6, 0).has_value());
    EXPECT_EQ(Bank::GetSodoku(5, 0), Bank::GetSodoku(StandardLevel::Extreme, 0));
}

}  // namespace
}  // namespace tess
