// Whatever integer a store holds (a damaged file, another program, a
// hand edit), a game still plays to a win: every integer key x a table of
// hostile values, each read through the real SQLite loader. Under the
// sanitizer build a signed overflow or a division by zero ends the test.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "board/CellState.h"
#include "game/Bank.h"
#include "game/GameData.h"
#include "game/StatisticData.h"
#include "game/TimerManager.h"
#include "support/BoardDriver.h"
#include "support/GameSetup.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> IntegerKeys() {
    std::vector<std::string> keys = {"Timer", "Mode", "StandardLevel", "GenerateLevel", "BgmIsMute", "SoundIsMute",
                                     "HintOn", "TagRight", "ShadowOn", "GriddingOn", "FontSizeLevel", "StyleIndex",
                                     "Custom", "Language", "FirstGame"};
    for (int n = 1; n <= 5; ++n) {
        keys.push_back("MaxBankIndex" + std::to_string(n));
        keys.push_back("CurrentBankIndex" + std::to_string(n));
    }
    for (const char* stat : {"CompletedCount", "TotalTime", "ShortestTime", "AverageTime"})
        for (const char* suffix : {"", "1", "2", "3", "4", "5"}) keys.push_back(std::string(stat) + suffix);
    return keys;
}

// The value column as SQL: whole numbers beyond 32 bits, and text where a number belongs.
const char* const kValues[] = {"-1", "0", "2147483647", "-2147483648", "1000000000000", "'3.5'", "''"};

class StoredNumbers : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // In memory where the system offers it: a few hundred files would wait on the disk.
        const fs::path dir = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        path = (dir / ("tess-numbers-" + std::to_string(::getpid()) + ".db")).string();
    }
    void TearDown() override {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
    }
    // A store file holding a game one digit from the win and key = value.
    void MakeStore(const AlmostSolvedGame& game, const std::string& key, const char* value) {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
        std::string sql = "BEGIN; CREATE TABLE preferences (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);";
        for (const auto& [k, v] : game.store) {
            if (k == key) continue;
            if (auto* s = std::get_if<std::string>(&v)) sql += "INSERT INTO preferences VALUES ('" + k + "', 2, '" + *s + "');";
            else sql += "INSERT INTO preferences VALUES ('" + k + "', 0, " + std::to_string(std::get<int32_t>(v)) + ");";
        }
        sql += "INSERT INTO preferences VALUES ('" + key + "', 0, " + value + "); COMMIT;";
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    std::string path;
};

TEST_P(StoredNumbers, EveryIntegerKeyStillPlaysToARecordedWin) {
    const AlmostSolvedGame game = AlmostSolved(StandardLevel::Easy, 0);
    for (const std::string& key : IntegerKeys()) {
        SCOPED_TRACE(key + " = " + GetParam());
        MakeStore(game, key, GetParam());
        PlayHarness play({.storeFile = path});
        BoardDriver board(play);
        play.RunFor(0.5f);
        const bool standard = GameData::mode == GameMode::Standard;
        const StandardLevel level = GameData::standardLevel;
        ASSERT_EQ(board.State(game.open.row, game.open.col).number, 0) << "the saved game is resumed";
        board.TapCell(game.open.row, game.open.col);
        board.PadDigit(game.solution[game.open.row][game.open.col]);
        play.RunFor(0.5f);

        EXPECT_TRUE(board.Model()->Won());
        EXPECT_FALSE(play.StoreHas("DrawSudoku"));
        const int time = board.Model()->WholeSeconds();
        EXPECT_GE(time, 0);
        EXPECT_LE(time, TimerManager::MaxSeconds);
        for (const char* suffix : {"", "1", "2", "3", "4", "5"}) {
            const std::string s = suffix;
            const int count = play.StoreInt("CompletedCount" + s), total = play.StoreInt("TotalTime" + s);
            EXPECT_GE(count, 0) << s;
            EXPECT_LE(count, StatisticData::MaxCount) << s;
            EXPECT_GE(total, 0) << s;
            if (count > 0) {
                EXPECT_EQ(play.StoreInt("AverageTime" + s), total / count) << s;
            }
        }
        if (standard) {
            EXPECT_GE(play.StoreInt("CompletedCount"), 1) << "the win is in the statistics";
            EXPECT_GE(play.StoreInt("CompletedCount" + std::to_string(int(level) + 1)), 1);
            EXPECT_GE(play.StoreInt("ShortestTime"), 0);
        }
        const int n = GameData::StandardLevelToInt();
        const int last = Bank::GetLength(GameData::standardLevel) - 1;
        for (const char* index : {"MaxBankIndex", "CurrentBankIndex"}) {
            const int v = play.StoreInt(index + std::to_string(n), -1);
            EXPECT_GE(v, 0) << index;
            EXPECT_LE(v, last) << index;
        }
    }
}

const char* const kValueNames[] = {"MinusOne", "Zero", "Int32Max", "Int32Min", "TenToTheTwelfth", "Text3_5", "Empty"};
INSTANTIATE_TEST_SUITE_P(Values, StoredNumbers, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(kValueNames[info.index]); });

// No game in progress and an index past the end: the last puzzle, not an empty board.
TEST(StoredBankIndex, PastTheEndPlaysTheLastPuzzle) {
    for (int32_t stored : {100, INT32_MAX}) {
        PlayHarness play({.store = {{"CurrentBankIndex1", stored}, {"MaxBankIndex1", stored}, {"FirstGame", 1}}});
        BoardDriver board(play);
        EXPECT_EQ(GameData::currentBankIndex, 99) << stored;
        EXPECT_EQ(board.Givens(), Bank::GetSodoku(StandardLevel::Easy, 99).value()) << stored;
    }
}

}  // namespace
}  // namespace tess
