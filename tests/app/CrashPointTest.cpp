// The game killed inside any store write comes back as it was before that
// step or as it is after it, never a mix. A scripted game (digits over marks,
// marks over digits, clear, fill-all, undo, redo, restart, a win and the next
// puzzle, a new game from the new-game menu, a language change) runs once to
// count the writes of each line; then, for each write point, it runs again
// with TESSAROO_EXIT_AFTER_WRITES and a fresh process restores the game from
// the same data folder. make test tries a spread of write points (every
// point of the steps that write more than once at their ends and middle,
// and a stride through the rest); TESS_SOAK=1 (make soak) tries every one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/Grid.h"
#include "game/Bank.h"
#include "support/GameSetup.h"

extern char** environ;

namespace tess {
namespace {

namespace fs = std::filesystem;

const std::string kPad = "Game/SudokuPanel/NewMenu/DoubleNumMenu/";
const std::string kMenu = "Game/SudokuPanel/NewMenu/";

struct Outcome {
    int status = -1;  // exit code, or 128 + signal
    std::string out;
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the game headless on a data folder; crashAt > 0 sets the crash point.
Outcome RunGame(const fs::path& data, const fs::path& script, long long crashAt, const fs::path& scratch) {
    const std::string bin = std::string(TESS_BINARY_DIR) + "/tessaroo";
    const fs::path out = scratch / "out.txt", err = scratch / "err.txt";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("TESSAROO_EXIT_AFTER_WRITES=", 0) != 0) env.emplace_back(*e);
    if (crashAt > 0) env.push_back("TESSAROO_EXIT_AFTER_WRITES=" + std::to_string(crashAt));
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {bin, "--data-dir", data.string(), "--seed", "7", "--script", script.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Outcome r;
    if (posix_spawn(&pid, bin.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    r.out = ReadFile(out);
    if (r.status != 0 && r.status != 137) r.out += "\n--- stderr ---\n" + ReadFile(err);
    return r;
}

// What a player gets back: every cell, the time, progress, statistics,
// settings, the undo history, and every cell again once everything has been
// undone: the history leads back to the start of the game, never to a board
// that did not exist.
std::string DumpScript() {
    std::string s = "wait 0.3\n";
    auto cells = [&s] {
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) s += "print-cell " + std::to_string(r) + " " + std::to_string(c) + "\n";
    };
    cells();
    std::vector<std::string> keys = {"Timer", "History", "Mode", "StandardLevel", "GenerateLevel", "BgmIsMute", "SoundIsMute",
                                     "HintOn", "TagRight", "ShadowOn", "GriddingOn", "FontSizeLevel", "StyleIndex",
                                     "Language"};
    for (int n = 1; n <= 5; ++n) {
        keys.push_back("MaxBankIndex" + std::to_string(n));
        keys.push_back("CurrentBankIndex" + std::to_string(n));
    }
    for (const char* stat : {"CompletedCount", "TotalTime", "ShortestTime", "AverageTime"})
        for (const std::string suffix : {"", "1", "2", "3", "4", "5"}) keys.push_back(stat + suffix);
    for (const auto& k : keys) s += "print-store " + k + "\n";
    for (int i = 0; i < 40; ++i) s += "key ctrl+z\n";
    cells();
    return s;
}

// The lines of the played game.
std::vector<std::string> GameScript() {
    const Grid easy0 = Bank::GetSodoku(StandardLevel::Easy, 0).value();
    const Grid solved0 = Solve(easy0);
    const Grid easy1 = Bank::GetSodoku(StandardLevel::Easy, 1).value();
    const Grid solved1 = Solve(easy1);
    std::vector<CellPos> empty0, empty1;
    for (int i = 0; i < 81; ++i) {
        if (easy0[i / 9][i % 9] == 0) empty0.push_back({i / 9, i % 9});
        if (easy1[i / 9][i % 9] == 0) empty1.push_back({i / 9, i % 9});
    }
    auto cell = [](CellPos p) { return "cell " + std::to_string(p.row) + " " + std::to_string(p.col); };
    auto num = [](int d) { return "tap " + kPad + "Nums/" + std::to_string(d); };
    auto tag = [](int d) { return "tap " + kPad + "Tags/" + std::to_string(d); };
    auto button = [](const char* b) { return "tap " + kPad + "Buttons/" + b; };
    std::vector<std::string> s = {"wait 1.5"};
    const CellPos a = empty0[0], b = empty0[1];
    const int wrong = solved0[b.row][b.col] % 9 + 1;
    for (const std::string& line : {
             cell(a), tag(2), tag(5), tag(7), num(solved0[a.row][a.col]),  // a digit over marks
             cell(b), num(wrong), tag(3),                                  // a mark over a digit
             num(wrong), button("DeleteBtn"),                              // clear
             button("TagAllBtn"),                                          // fill-all
             button("UndoBtn"), button("UndoBtn"), button("RedoBtn"),      // undo, redo
             std::string("wait 11"),                                       // the timer is saved
             cell(empty0[2]), num(solved0[empty0[2].row][empty0[2].col]),
             // restart from the main menu
             button("MenuBtn"), std::string("wait 0.6"), "tap " + kMenu + "MainMenu/RestartBtn",
             std::string("wait 0.3"), "tap " + kMenu + "MainMenu/YesBtn", std::string("wait 0.3"),
             "tap " + kMenu + "MainMenu/BackBtn", std::string("wait 0.8"),
         })
        s.push_back(line);
    s.push_back(cell(b));
    s.push_back(tag(4));
    for (const CellPos& p : empty0) {  // to the win; apart, so that no two taps make a double press
        s.push_back(cell(p));
        s.push_back(num(solved0[p.row][p.col]));
        s.push_back("wait 0.4");
    }
    for (const std::string& line : {std::string("wait 1"), "tap " + kMenu + "WinMenu/NextGameBtn",
                                    std::string("wait 1")})
        s.push_back(line);
    for (int i = 0; i < 3; ++i) {  // the next puzzle, played a little
        s.push_back(cell(empty1[size_t(i)]));
        s.push_back(i == 1 ? tag(6) : num(solved1[empty1[size_t(i)].row][empty1[size_t(i)].col]));
    }
    // a new game from the new-game menu, one level up
    for (const std::string& line :
         {button("MenuBtn"), std::string("wait 0.6"), "tap " + kMenu + "MainMenu/NewGameBtn", std::string("wait 0.6"),
          "tap " + kMenu + "NewGameMenu/StandardSelect/LevelImg/NextLevelBtn", std::string("wait 0.2"),
          "tap " + kMenu + "NewGameMenu/StartStandardBtn", std::string("wait 1")})
        s.push_back(line);
    // the language
    for (const std::string& line :
         {button("MenuBtn"), std::string("wait 0.6"), "tap " + kMenu + "MainMenu/LanguageBtn", std::string("wait 0.6"),
          "tap " + kMenu + "LanguageMenu/FRBtn", std::string("wait 0.6")})
        s.push_back(line);
    return s;
}

std::string Join(const std::vector<std::string>& lines, size_t count, const std::string& suffix = "") {
    std::string out;
    for (size_t i = 0; i < count && i < lines.size(); ++i) out += lines[i] + "\n" + suffix;
    return out;
}

struct Dumped {
    std::map<std::string, std::string> items;  // "cell 0 0" or a key -> what it shows
};

Dumped Parse(const std::string& out) {
    Dumped d;
    std::istringstream in(out);
    std::string line;
    int cells = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (std::isdigit(static_cast<unsigned char>(line[0]))) {
            d.items["cell " + std::to_string(cells++)] = line;
            continue;
        }
        const size_t eq = line.find('=');
        const size_t sp = line.find(' ');
        if (eq != std::string::npos && (sp == std::string::npos || eq < sp)) d.items[line.substr(0, eq)] = line.substr(eq + 1);
        else if (sp != std::string::npos) d.items[line.substr(0, sp)] = line.substr(sp + 1);
    }
    return d;
}

// Equal but for a Timer a few seconds apart; the first difference otherwise.
std::string Differs(const Dumped& a, const Dumped& b) {
    std::set<std::string> keys;
    for (auto& [k, v] : a.items) keys.insert(k);
    for (auto& [k, v] : b.items) keys.insert(k);
    for (const std::string& k : keys) {
        auto x = a.items.find(k), y = b.items.find(k);
        const std::string vx = x == a.items.end() ? "(none)" : x->second;
        const std::string vy = y == b.items.end() ? "(none)" : y->second;
        if (vx == vy) continue;
        if (k == "Timer" && std::abs(std::atoi(vx.c_str()) - std::atoi(vy.c_str())) <= 3) continue;
        return k + ": " + vx + " vs " + vy;
    }
    return {};
}

class CrashPoint : public ::testing::Test {
protected:
    void SetUp() override {
        // In memory where the system offers it: hundreds of short runs would wait on the disk.
        const fs::path tmp = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        root = tmp / ("tess-crash-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        if (HasFailure()) std::cout << "the runs are kept in " << root << "\n";
        else fs::remove_all(root);
    }

    // A fresh process restores the game from (a copy of) data.
    Dumped Restore(const fs::path& data, const fs::path& scratch) {
        const fs::path copy = scratch / "restore";
        fs::remove_all(copy);
        fs::create_directories(copy);
        if (fs::exists(data)) fs::copy(data, copy, fs::copy_options::recursive);
        Outcome r = RunGame(copy, root / "dump.txt", 0, scratch);
        EXPECT_EQ(r.status, 0) << r.out;
        const std::string err = ReadFile(scratch / "err.txt");
        EXPECT_EQ(err.find("undo history is dropped"), std::string::npos) << err;
        return Parse(r.out);
    }

    // Kills the game at the write points of the played lines and checks what a
    // fresh process restores; everyPoint tries each one, else a spread.
    void CheckWritePoints(const std::vector<std::string>& lines, bool everyPoint, long long minWrites) {
        { std::ofstream(root / "dump.txt") << DumpScript(); }
        { std::ofstream(root / "game.txt") << Join(lines, lines.size()); }
        // The writes after each line: writesAfter[0] is the start-up, [k] line k.
        { std::ofstream(root / "count.txt") << "print-writes\n" << Join(lines, lines.size(), "print-writes\n"); }
        fs::create_directories(root / "count");
        Outcome counted = RunGame(root / "count" / "data", root / "count.txt", 0, root / "count");
        ASSERT_EQ(counted.status, 0) << counted.out;
        std::vector<long long> writesAfter;
        {
            std::istringstream in(counted.out);
            std::string line;
            while (std::getline(in, line))
                if (line.rfind("writes=", 0) == 0) writesAfter.push_back(std::atoll(line.c_str() + 7));
        }
        ASSERT_EQ(writesAfter.size(), lines.size() + 1);
        const long long total = writesAfter.back();
        ASSERT_GT(total, minWrites);

        // Which points: all of them for the soak, else a spread that keeps every
        // line that writes more than once (where a step could be cut in two).
        const bool sample = !everyPoint && std::getenv("TESS_SOAK") == nullptr;
        std::vector<long long> points;
        for (long long n = 1; n <= total; ++n) {
            const size_t k = size_t(std::lower_bound(writesAfter.begin(), writesAfter.end(), n) - writesAfter.begin());
            const long long first = k == 0 ? 1 : writesAfter[k - 1] + 1;
            const long long last = writesAfter[k];
            const bool edge = n == first || n == last || n == (first + last) / 2;
            if (!sample || (edge && last > first) || n % 17 == 0) points.push_back(n);
        }

        // The state before line k is the state after line k-1 (a run of the first k-1 lines).
        std::mutex mu;
        std::map<long long, Dumped> after;  // by line count; -1 is a fresh install
        auto stateAfter = [&](long long count, const fs::path& scratch) {
            {
                std::lock_guard<std::mutex> lock(mu);
                if (auto it = after.find(count); it != after.end()) return it->second;
            }
            Dumped d;
            if (count < 0) {
                d = Restore(scratch / "none", scratch);
            } else {
                const fs::path data = scratch / ("prefix-data");
                fs::remove_all(data);
                const fs::path script = scratch / "prefix.txt";
                { std::ofstream(script) << Join(lines, size_t(count)); }
                Outcome r = RunGame(data, script, 0, scratch);
                EXPECT_EQ(r.status, 0) << r.out;
                d = Restore(data, scratch);
            }
            std::lock_guard<std::mutex> lock(mu);
            after.emplace(count, d);
            return d;
        };

        std::atomic<size_t> next{0};
        std::atomic<int> mixed{0}, tried{0};
        std::vector<std::string> failures;
        const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 6u);
        std::vector<std::thread> pool;
        for (unsigned w = 0; w < workers; ++w) {
            pool.emplace_back([&, w] {
                const fs::path scratch = root / ("w" + std::to_string(w));
                fs::create_directories(scratch);
                for (size_t i; (i = next++) < points.size();) {
                    const long long n = points[i];
                    const long long k = std::lower_bound(writesAfter.begin(), writesAfter.end(), n) - writesAfter.begin();
                    const fs::path data = scratch / "data";
                    fs::remove_all(data);
                    Outcome crashed = RunGame(data, root / "game.txt", n, scratch);
                    ++tried;
                    if (crashed.status != 137) {
                        std::lock_guard<std::mutex> lock(mu);
                        failures.push_back("write " + std::to_string(n) + ": exit " + std::to_string(crashed.status) +
                                           " instead of the crash\n" + crashed.out);
                        continue;
                    }
                    const Dumped got = Restore(data, scratch);
                    const Dumped before = stateAfter(k - 1, scratch), later = stateAfter(k, scratch);
                    const std::string vsBefore = Differs(got, before), vsAfter = Differs(got, later);
                    if (!vsBefore.empty() && !vsAfter.empty()) {
                        ++mixed;
                        std::lock_guard<std::mutex> lock(mu);
                        failures.push_back("write " + std::to_string(n) + " (line " + std::to_string(k) + ": " +
                                           (k > 0 ? lines[size_t(k - 1)] : std::string("start-up")) +
                                           "): before differs at " + vsBefore + "; after differs at " + vsAfter);
                    }
                }
            });
        }
        for (auto& t : pool) t.join();
        std::cout << "crash points: " << tried << " of " << total << " write points tried, " << mixed
                  << " mixed states\n";
        EXPECT_EQ(mixed, 0);
        for (const std::string& f : failures) ADD_FAILURE() << f;
    }

    fs::path root;
};

TEST_F(CrashPoint, EveryWritePointRestoresTheStateBeforeOrAfterItsStep) { CheckWritePoints(GameScript(), false, 100); }

// The developer's load-puzzle is one step, as a new game from the menu: killed
// at any of its writes, the game comes back as the old one or the new one.
TEST_F(CrashPoint, LoadPuzzleIsOneStepAtEveryWritePoint) {
    const Grid easy0 = Bank::GetSodoku(StandardLevel::Easy, 0).value();
    const Grid solved0 = Solve(easy0);
    std::vector<std::string> lines = {"wait 1.5"};
    for (int i = 0, n = 0; i < 81 && n < 2; ++i)
        if (easy0[i / 9][i % 9] == 0) {
            lines.push_back("cell " + std::to_string(i / 9) + " " + std::to_string(i % 9));
            lines.push_back("tap " + kPad + "Nums/" + std::to_string(solved0[i / 9][i % 9]));
            ++n;
        }
    lines.push_back("load-puzzle ...8..3.1.3...457.285.37..446..9.71....78.....794.1.85651..8.92..451..3.8..6421.7");
    lines.push_back("wait 0.5");
    CheckWritePoints(lines, true, 10);
}


// A backup restored over a game played on since: the restore (the save it
// replaces kept first, then every key) is one step; killed at any write, the
// game comes back as the one played on or as the backup.
TEST_F(CrashPoint, ARestoreIsOneStepAtEveryWritePoint) {
    const Grid easy0 = Bank::GetSodoku(StandardLevel::Easy, 0).value();
    const Grid solved0 = Solve(easy0);
    std::vector<CellPos> empty;
    for (int i = 0; i < 81; ++i)
        if (easy0[i / 9][i % 9] == 0) empty.push_back({i / 9, i % 9});
    auto move = [&](size_t i, std::vector<std::string>& lines) {
        lines.push_back("cell " + std::to_string(empty[i].row) + " " + std::to_string(empty[i].col));
        lines.push_back("tap " + kPad + "Nums/" + std::to_string(solved0[empty[i].row][empty[i].col]));
        lines.push_back("wait 0.4");
    };
    const std::vector<std::string> toTravel = {"tap " + kPad + "Buttons/MenuBtn", "wait 0.6",
                                               "tap " + kMenu + "MainMenu/NewGameBtn", "wait 0.6",
                                               "tap " + kMenu + "NewGameMenu/TravelBtn", "wait 0.6"};
    std::vector<std::string> lines = {"wait 1.5"};
    move(0, lines);
    move(1, lines);
    lines.insert(lines.end(), toTravel.begin(), toTravel.end());
    lines.push_back("tap " + kMenu + "TravelMenu/BackUpBtn");
    lines.push_back("wait 0.3");
    lines.push_back("tap " + kMenu + "AskMenu/YesBtn");
    lines.push_back("wait 0.6");
    const size_t backedUp = lines.size();
    for (const char* panel : {"TravelMenu", "NewGameMenu", "MainMenu"}) {  // back to the board
        lines.push_back("tap " + kMenu + panel + "/BackBtn");
        lines.push_back("wait 0.6");
    }
    move(2, lines);
    lines.push_back("tap " + kPad + "Buttons/TagAllBtn");
    lines.insert(lines.end(), toTravel.begin(), toTravel.end());
    lines.push_back("tap " + kMenu + "TravelMenu/RestoreBtn");
    lines.push_back("wait 0.3");
    lines.push_back("tap " + kMenu + "AskMenu/YesBtn");
    lines.push_back("wait 1");
    CheckWritePoints(lines, true, 10);

    // The whole game ends as the backup was made.
    auto ending = [&](size_t count, const char* name) {
        const fs::path scratch = root / name;
        fs::create_directories(scratch);
        { std::ofstream(scratch / "play.txt") << Join(lines, count); }
        EXPECT_EQ(RunGame(scratch / "data", scratch / "play.txt", 0, scratch).status, 0);
        return Restore(scratch / "data", scratch);
    };
    const Dumped restored = ending(lines.size(), "whole"), atBackup = ending(backedUp, "backup");
    EXPECT_EQ(Differs(restored, atBackup), "");
    EXPECT_NE(Differs(restored, ending(lines.size() - 4, "before")), "") << "the restore changed the game";
}

}  // namespace
}  // namespace tess
