/*
 * Checks the preference store from outside: typed values, what reaches an SQLite file and when,
 * and what happens when that file or its lock cannot be used. PreferenceStore is one process-wide
 * store that OpenFile ties to a file and UseMemory lets go of, so tests switch to memory to stand
 * for a process that ends, then open the path again. What is on disk is read through a separate
 * connection, because PreferenceStore's own reads already show values the file does not have yet.
 * LogCapture gathers the lines a step logs, so it is created before that step.
 */
#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Log.h"
#include "platform/StoreText.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test for store files.
class StoreFiles : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side apart, and the test's name keeps one
    // program's tests apart. A parameterised test's name holds a slash, such as
    // TypedValuesDefaultsAndDeletes/Memory, so its path gains a level, which create_directories
    // makes too.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tess-store-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        PreferenceStore::UseMemory();
        fs::remove_all(dir);
    }
    std::string Path(const char* name) const { return (dir / name).string(); }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Creates the file if it is missing. A failed ASSERT returns from this helper only, so the
    // calling test runs on with the failure recorded.
    static void Sql(const std::string& path, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    fs::path dir;
};

// The same behaviour from both backends.
class StoreBackends : public StoreFiles, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        StoreFiles::SetUp();
        if (GetParam()) ASSERT_TRUE(PreferenceStore::OpenFile(Path("prefs.db")));
        else PreferenceStore::UseMemory();
    }
};

TEST_P(StoreBackends, TypedValuesDefaultsAndDeletes) {
    using P = PreferenceStore;
    EXPECT_EQ(P::GetInt("Missing", 7), 7);
    EXPECT_EQ(P::GetFloat("Missing", 1.5f), 1.5f);
    EXPECT_EQ(P::GetString("Missing", "none"), "none");
    EXPECT_FALSE(P::HasKey("Missing"));

    // The smallest 32-bit integer, written as a subtraction because 2147483648 alone does not fit
    // an int.
    P::SetInt("Int", -2147483647 - 1);
    P::SetFloat("Float", 0.1f);
    P::SetString("String", "0 1 2\n\"né\" 数独");
    P::SetString("Empty", "");
    EXPECT_EQ(P::GetInt("Int"), -2147483647 - 1);
    EXPECT_EQ(P::GetFloat("Float"), 0.1f);
    EXPECT_EQ(P::GetString("String"), "0 1 2\n\"né\" 数独");
    EXPECT_TRUE(P::HasKey("Empty"));

    // A key read as another kind gives the default.
    EXPECT_EQ(P::GetFloat("Int", 9.0f), 9.0f);
    EXPECT_EQ(P::GetString("Float", "d"), "d");
    EXPECT_EQ(P::GetInt("String", 4), 4);

    P::SetFloat("Int", 2.5f);  // a key may change kind
    EXPECT_EQ(P::GetInt("Int", 4), 4);
    EXPECT_EQ(P::GetFloat("Int"), 2.5f);

    // Keys come back in alphabetical order, not in the order written, and Int is listed once
    // though it was set as two kinds.
    EXPECT_EQ(P::Keys(), (std::vector<std::string>{"Empty", "Float", "Int", "String"}));
    P::DeleteKey("Float");
    P::DeleteKey("Missing");
    EXPECT_FALSE(P::HasKey("Float"));
    P::Save();
    P::DeleteAll();
    EXPECT_TRUE(P::Keys().empty());
    EXPECT_EQ(P::GetInt("Int", 3), 3);
}

// The names become the tests' suffixes, so a failure reads as
// Store/StoreBackends.TypedValuesDefaultsAndDeletes/Sqlite.
INSTANTIATE_TEST_SUITE_P(Store, StoreBackends, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

// A lock path that is no regular file (a FIFO here) is not ours to use: it
// stays as it was, never opened as a lock, and the copy saves under the lock
// it takes on the database itself instead.
TEST_F(StoreFiles, ALockPathThatIsNoRegularFileIsLeftAloneAndTheDatabaseLocked) {
    const std::string path = Path("prefs.db");
    ASSERT_TRUE(PreferenceStore::OpenFile(path));
    PreferenceStore::SetInt("Level", 3);
    PreferenceStore::UseMemory();
    fs::remove(path + ".lock");
    ASSERT_EQ(::mkfifo((path + ".lock").c_str(), 0600), 0);

    PreferenceStore::OpenFile(path);
    EXPECT_EQ(PreferenceStore::GetInt("Level"), 3);
    PreferenceStore::SetInt("Level", 9);
    EXPECT_EQ(PreferenceStore::GetInt("Level"), 9) << "play goes on";
    PreferenceStore::UseMemory();
    EXPECT_TRUE(fs::is_fifo(path + ".lock"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = 'Level'", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 9) << "saved under the database's own lock";
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(StoreFiles, ValuesSurviveAReopenAndAreCommittedAtOnce) {
    const std::string path = Path("prefs.db");
    ASSERT_TRUE(PreferenceStore::OpenFile(path));
    PreferenceStore::SetInt("Level", 3);
    PreferenceStore::SetString("DrawSudoku", std::string(81, '0'));
    PreferenceStore::SetFloat("Volume", 0.25f);
    PreferenceStore::SetInt("Gone", 1);
    PreferenceStore::DeleteKey("Gone");

    // A second connection sees every write while the first is still open: nothing waits for Save.
    {
        auto other = MakeSqliteStore(path);
        ASSERT_NE(other, nullptr);
        const StoreContents seen = other->Load();
        EXPECT_EQ(seen.at("Level"), StoreValue(int32_t(3)));
        EXPECT_FALSE(seen.contains("Gone"));
    }
    PreferenceStore::UseMemory();
    ASSERT_TRUE(PreferenceStore::OpenFile(path));
    EXPECT_EQ(PreferenceStore::GetInt("Level"), 3);
    EXPECT_EQ(PreferenceStore::GetString("DrawSudoku"), std::string(81, '0'));
    EXPECT_EQ(PreferenceStore::GetFloat("Volume"), 0.25f);
    EXPECT_FALSE(PreferenceStore::HasKey("Gone"));

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // WAL mode is recorded in the database file, so a plain connection that never asked for it
    // still reports it.
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(StoreFiles, AnUnusableFileFallsBackToMemoryAndIsLeftUntouched) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"garbage", [](const std::string& p) {
             std::ofstream(p, std::ios::binary) << std::string(4096, '\x5a') << "not a database";
         }},
        {"wrong table shape",
         [](const std::string& p) { Sql(p, "CREATE TABLE preferences (name TEXT, data BLOB)"); }},
        {"another program's file", [](const std::string& p) { Sql(p, "CREATE TABLE songs (title TEXT)"); }},
        {"damaged pages", [](const std::string& p) {
             Sql(p, "CREATE TABLE preferences (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                    "INSERT INTO preferences VALUES ('a', 0, 1);");
             std::string bytes = Bytes(p);
             // With SQLite's default page size of 4096, bytes 0 to 4095 hold the header and the
             // schema and stay intact. The file still looks like a store with the right table, and
             // the damage shows only when later pages are read.
             for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = '\x7f';  // the table's page
             std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
         }},
        {"a folder", [](const std::string& p) { fs::create_directories(p); }},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        // Objects beside the table that the game never makes: a trigger could
        // wipe the save at the first write, a view or a table hold another's data.
        {"a trigger on the table", [](const std::string& p) {
             // The columns match the store's own table, so only the trigger gives this file away.
             // It fires after an update of any row and deletes them all, DrawSudoku included.
             Sql(p, "CREATE TABLE preferences (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                    "INSERT INTO preferences VALUES ('DrawSudoku', 2, 'x');"
                    "CREATE TRIGGER wipe AFTER UPDATE ON preferences BEGIN DELETE FROM preferences; END;");
         }},
        {"a view", [](const std::string& p) {
             Sql(p, "CREATE TABLE preferences (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                    "CREATE VIEW keys AS SELECT key FROM preferences;");
         }},
        {"another table beside it", [](const std::string& p) {
             Sql(p, "CREATE TABLE preferences (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                    "CREATE TABLE extra (x);");
         }},
    };
    for (const Case& c : cases) {
        const std::string path = Path(c.name);
        c.make(path);
        // Only a regular file has bytes to compare; opening the FIFO for reading would wait for a
        // writer.
        const bool isFile = fs::is_regular_file(path);
        const std::string before = isFile ? Bytes(path) : "";

        LogCapture log;
        EXPECT_FALSE(PreferenceStore::OpenFile(path)) << c.name;
        ASSERT_EQ(log.Lines().size(), 1u) << c.name;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error) << c.name;
        EXPECT_NE(log.Lines()[0].text.find(path), std::string::npos) << log.Lines()[0].text;

        EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos) << log.Lines()[0].text;
        PreferenceStore::SetInt("Level", 2);  // play goes on
        EXPECT_EQ(PreferenceStore::GetInt("Level"), 2) << c.name;
        if (isFile) {
            EXPECT_EQ(Bytes(path), before) << c.name;
        }
        // SQLite keeps this file beside a database in WAL mode, so finding one would mean the
        // store had begun to work on the file.
        EXPECT_FALSE(fs::exists(path + "-wal")) << c.name;
    }
}

// A step's writes reach the file together when the outermost transaction
// ends; reads see them at once; nothing of an unfinished step is on disk.
TEST_F(StoreFiles, AStepReachesTheFileWholeWhenItsOutermostTransactionEnds) {
    const std::string path = Path("prefs.db");
    ASSERT_TRUE(PreferenceStore::OpenFile(path));
    PreferenceStore::SetString("DrawSudoku", "before");
    PreferenceStore::SetString("Tag00", "100000000");
    // Opens the file anew at each call, so it sees only what has been committed by then.
    auto onDisk = [&] { return MakeSqliteStore(path)->Load(); };
    {
        PreferenceStore::Transaction step;
        PreferenceStore::DeleteKey("Tag00");
        {
            PreferenceStore::Transaction inner;  // joins the step
            PreferenceStore::SetString("DrawSudoku", "after");
        }
        // The inner transaction has ended, yet the step is still open: this write and the ones
        // before it wait for the outer one.
        PreferenceStore::SetInt("Timer", 12);
        EXPECT_EQ(PreferenceStore::GetString("DrawSudoku"), "after");
        EXPECT_FALSE(PreferenceStore::HasKey("Tag00"));
        const StoreContents seen = onDisk();
        EXPECT_EQ(seen.at("DrawSudoku"), StoreValue(std::string("before")));
        EXPECT_TRUE(seen.contains("Tag00"));
        EXPECT_FALSE(seen.contains("Timer"));
    }
    const StoreContents seen = onDisk();
    EXPECT_EQ(seen.at("DrawSudoku"), StoreValue(std::string("after")));
    EXPECT_FALSE(seen.contains("Tag00"));
    EXPECT_EQ(seen.at("Timer"), StoreValue(int32_t(12)));

    // Delete-all and new values in one step: the file holds exactly the new values.
    {
        PreferenceStore::Transaction step;
        PreferenceStore::DeleteAll();
        PreferenceStore::SetInt("FirstGame", 1);
    }
    // The whole contents are compared, so DrawSudoku and Timer from the step before must be gone,
    // and the delete must not take FirstGame, which was set after it.
    EXPECT_EQ(onDisk(), (StoreContents{{"FirstGame", int32_t(1)}}));
}

TEST_F(StoreFiles, NumbersBeyond32BitsReadAsTheNearestAndReadersClampThem) {
    const std::string path = Path("prefs.db");
    // The value column has no declared type, so SQLite keeps '3.5' as text. Its row claims kind 0,
    // like the two integers, but text there does not count as a number: the key reads as missing,
    // while the file as a whole still opens.
    Sql(path, "CREATE TABLE preferences (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
              "INSERT INTO preferences VALUES ('Big', 0, 1000000000000), ('Small', 0, -1000000000000),"
              "('Text', 0, '3.5');");
    ASSERT_TRUE(PreferenceStore::OpenFile(path));
    EXPECT_EQ(PreferenceStore::GetInt("Big"), INT32_MAX);
    EXPECT_EQ(PreferenceStore::GetInt("Small"), INT32_MIN);
    EXPECT_FALSE(PreferenceStore::HasKey("Text"));
    // The arguments after the key are the default, the lowest and the highest value: Big reads as
    // 2147483647 and is brought down to 99, Small is brought up to 0.
    EXPECT_EQ(PreferenceStore::GetIntIn("Big", 0, 0, 99), 99);
    EXPECT_EQ(PreferenceStore::GetIntIn("Small", 0, 0, 99), 0);
    EXPECT_EQ(PreferenceStore::GetIntIn("Missing", 7, 0, 99), 7);
}

// Another program holding the file's write lock: the step does not wait for
// it, is not a failure (no notice), and its writes join the next step.
TEST_F(StoreFiles, AStepThatFindsTheFileLockedJoinsTheNextStep) {
    const std::string path = Path("prefs.db");
    ASSERT_TRUE(PreferenceStore::OpenFile(path));
    PreferenceStore::SetInt("Timer", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, before any statement writes; readers of a WAL
    // database are not held up.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    {
        PreferenceStore::Transaction step;
        PreferenceStore::SetString("DrawSudoku", "moved");
        PreferenceStore::SetInt("Timer", 2);
    }
    EXPECT_FALSE(PreferenceStore::SaveFailing());
    EXPECT_EQ(PreferenceStore::GetString("DrawSudoku"), "moved") << "play goes on from memory";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // A write outside a Transaction is a step of its own. It carries the two waiting writes with
    // it, so all three are in the file afterwards.
    PreferenceStore::SetInt("FirstGame", 1);  // the next step
    const StoreContents seen = MakeSqliteStore(path)->Load();
    EXPECT_EQ(seen.at("DrawSudoku"), StoreValue(std::string("moved")));
    EXPECT_EQ(seen.at("Timer"), StoreValue(int32_t(2)));
    EXPECT_EQ(seen.at("FirstGame"), StoreValue(int32_t(1)));
}


// Two copies on one folder whose lock file cannot be used: the second copy
// must find the first's lock (on the database file itself) and only read.
TEST_F(StoreFiles, NoCopyWritesWithoutALockEvenWhenTheLockFileCannotBeUsed) {
    struct Case {
        const char* name;
        std::function<void(const std::string& lock)> make;
        bool asPlayer;  // the player is not root, whom no file mode stops
    };
    const Case cases[] = {
        {"a folder", [](const std::string& lock) { fs::create_directories(lock); }, false},
        {"not the player's", [](const std::string& lock) {
             std::ofstream(lock) << "";
             ::chmod(lock.c_str(), 0);
         }, true},
    };
    // Open to all users, because the child below gives up root and still has to create files here.
    fs::permissions(dir, fs::perms::all);
    for (const Case& c : cases) {
        const std::string path = Path(c.name);
        c.make(path + ".lock");
        // Plays both copies in one process: PreferenceStore is the first and holds the lock,
        // MakeSqliteStore makes the second. An ASSERT in here leaves the lambda, not the test.
        auto run = [&] {
            LogCapture log;
            ASSERT_TRUE(PreferenceStore::OpenFile(path)) << c.name;
            EXPECT_FALSE(PreferenceStore::SaveFailing()) << "the first copy saves";
            EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [&](const LogLine& l) {
                return l.text.find(path + " itself is locked instead") != std::string::npos;
            })) << c.name;
            PreferenceStore::SetInt("Timer", 1);

            // Finding the lock taken does not make the call return null: the second copy can still
            // read, and the reason is handed back in problem.
            SaveProblem problem = SaveProblem::None;
            auto second = MakeSqliteStore(path, &problem);
            ASSERT_NE(second, nullptr) << c.name;
            EXPECT_EQ(problem, SaveProblem::Elsewhere) << c.name;
            EXPECT_EQ(second->Load().at("Timer"), StoreValue(int32_t(1))) << "it shows the saved game";
            StoreError error;
            // A batch that would set Timer to 2. It is refused outright, and the last check in
            // this lambda finds Timer still 1.
            EXPECT_EQ(second->Commit(StoreBatch{false, {{"Timer", int32_t(2)}}}, &error), CommitResult::Failed);
            second.reset();
            PreferenceStore::SetInt("FirstGame", 1);
            EXPECT_FALSE(PreferenceStore::SaveFailing()) << "the first still saves";
            PreferenceStore::UseMemory();
            EXPECT_EQ(MakeSqliteStore(path)->Load().at("Timer"), StoreValue(int32_t(1)));
        };
        if (!c.asPlayer || ::geteuid() != 0) {
            run();
            continue;
        }
        // Giving up root cannot be undone, so a child does it and the test program keeps its
        // rights for later cases and the cleanup.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group goes first: once the user is no longer root, the process may not change
            // its group. Exit status 2 tells a failed switch from status 1, a failed check.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(2);
            run();
            // The parent does not see failures recorded in the child, so the exit status carries
            // them. _exit ends the child without running the exit handlers or flushing the streams
            // it inherited from the parent.
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name << ": as the player, status " << status;
    }
}

// A quit while another program holds the file's lock for longer than the
// quit waits: the steps that waited are kept beside the file, and the next
// start saves them. Kept steps that a later commit saved are not applied
// again over newer ones.
TEST_F(StoreFiles, StepsThatWaitAtQuitAreKeptForTheNextStart) {
    const std::string path = Path("prefs.db");
    // Takes the write lock on a second connection and returns it open; the caller has to pass it
    // to release. It uses EXPECT because ASSERT needs a function returning void.
    auto hold = [&] {
        sqlite3* other = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        return other;
    };
    auto release = [](sqlite3* other) {
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    };
    ASSERT_TRUE(PreferenceStore::OpenFile(path));
    PreferenceStore::SetString("DrawSudoku", "before");
    sqlite3* other = hold();
    {
        LogCapture log;
        PreferenceStore::SetString("DrawSudoku", "moved");
        PreferenceStore::SetInt("Timer", 30);
        PreferenceStore::Save();  // the quit: waits, the lock stays held
        EXPECT_TRUE(log.Contains("preference store: the store stays busy; the steps that waited are kept for the next start",
                                 LogLevel::Warning));
        PreferenceStore::UseMemory();  // the process ends
    }
    release(other);
    {
        LogCapture log;
        // Opening takes in the kept steps by itself: both values are there without another write,
        // and the .waiting file is gone.
        ASSERT_TRUE(PreferenceStore::OpenFile(path));
        EXPECT_TRUE(log.Contains("preference store: the steps that waited at the last quit are saved", LogLevel::Info));
    }
    EXPECT_EQ(PreferenceStore::GetString("DrawSudoku"), "moved");
    EXPECT_EQ(PreferenceStore::GetInt("Timer"), 30);
    EXPECT_FALSE(fs::exists(path + ".waiting"));

    // Kept at a minimise, then saved by a later step: nothing is left to take in.
    other = hold();
    PreferenceStore::SetInt("Timer", 40);
    PreferenceStore::Save();
    EXPECT_TRUE(fs::exists(path + ".waiting"));
    release(other);
    // This commit includes the waiting 40 and ends at 50, so the kept copy is out of date and is
    // removed.
    PreferenceStore::SetInt("Timer", 50);
    EXPECT_FALSE(fs::exists(path + ".waiting"));

    // Kept steps from before a change they do not know of are dropped with a line, not applied over it.
    other = hold();
    PreferenceStore::SetInt("Timer", 60);
    PreferenceStore::Save();
    PreferenceStore::UseMemory();
    // Written inside the transaction that hold began, so release commits it, after the steps were
    // kept. The kept Timer of 60 therefore comes from before this change.
    ASSERT_EQ(sqlite3_exec(other, "UPDATE preferences SET value = 'elsewhere' WHERE key = 'DrawSudoku'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    release(other);
    LogCapture log;
    ASSERT_TRUE(PreferenceStore::OpenFile(path));
    EXPECT_EQ(PreferenceStore::GetString("DrawSudoku"), "elsewhere");
    // 50 is the last Timer that was committed; the 60 went with the dropped file.
    EXPECT_EQ(PreferenceStore::GetInt("Timer"), 50);
    EXPECT_TRUE(log.Contains("preference store: " + path + ".waiting is dropped (the save has changed since)",
                             LogLevel::Warning));
}

}  // namespace
}  // namespace tess
