// The real binary, run as a player or a script would run it, also two at once
// on one data folder.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/Grid.h"
#include "game/Bank.h"
#include "support/BoardDriver.h"
#include "support/GameSetup.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out, err;
};

// Gives each test an empty folder of its own and runs the built binary in a shell, with its exit
// code and both output streams handed back as an Outcome.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pid keeps two runs at once (the plain and the sanitizer build) apart.
        dir = fs::path(::testing::TempDir()) /
              ("tessaroo-app-" + std::to_string(getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier process with the same pid may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Binary mode keeps PNG bytes as they are. A file that cannot be opened gives an empty string.
    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The stream is a temporary, so the file is flushed and closed before the path is returned and
    // a process started next reads it whole.
    fs::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    // env: assignments put before the command; a run longer than limitSeconds
    // is ended (exit 124).
    Outcome Tessaroo(const std::string& args, const std::string& env = "", int limitSeconds = 120) const {
        // The shell applies env to timeout, and tessaroo inherits it. Input comes from /dev/null,
        // so a run cannot wait for the terminal; the out and err files are overwritten by each
        // run.
        const std::string cmd = env + " timeout " + std::to_string(limitSeconds) + " " + std::string(TESS_BINARY_DIR) +
                                "/tessaroo " + args + " >" + (dir / "out").string() + " 2>" + (dir / "err").string() +
                                " </dev/null";
        const int status = std::system(cmd.c_str());
        Outcome o;
        o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        o.out = Slurp(dir / "out");
        o.err = Slurp(dir / "err");
        return o;
    }
    fs::path dir;
};

// Whether the output holds this whole line (other lines, e.g. information, may come and go).
bool HasLine(const std::string& output, const std::string& line) {
    // Whole lines are compared, so "Push" does not match "Push 1"; a last line without a newline
    // counts too.
    std::istringstream in(output);
    for (std::string l; std::getline(in, l);)
        if (l == line) return true;
    return false;
}

// Width and height from a PNG's IHDR chunk; {0, 0} when it is not a PNG.
std::pair<int, int> PngSize(const std::string& bytes) {
    // 24 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type, and 4 each for
    // width and height, so the reads at 16 and 20 stay inside the string.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    auto be32 = [&](size_t at) {
        int v = 0;
        // PNG numbers are big-endian: 00 00 02 1C gives 2 * 256 + 28 = 540. The cast to unsigned
        // char keeps a byte of 0x80 or more from being sign-extended into the higher bits.
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

// err is compared as a whole, so an extra line of output fails the test too. In the second run
// --data-dir is the last argument and has nothing after it.
TEST_F(AppTest, AnUnknownOptionOrAMissingValueExitsTwoWithOneLine) {
    Outcome o = Tessaroo("--bogus");
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(o.err, "tessaroo: unknown option '--bogus' (see --help)\n");
    EXPECT_EQ(o.out, "");
    o = Tessaroo("--headless --data-dir");
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(o.err, "tessaroo: --data-dir needs a value (see --help)\n");
}

TEST_F(AppTest, HelpListsTheOptions) {
    Outcome o = Tessaroo("--help");
    EXPECT_EQ(o.code, 0);
    for (const char* option : {"--data-dir", "--headless", "--script", "--screenshot", "--size", "--scene",
                               "--export-clips", "--frame-stats", "--verbose", "--open", "--help"})
        EXPECT_NE(o.out.find(option), std::string::npos) << option;
}

// mid.png is written by the script while it runs and out.png by the option, so both ways of taking
// a picture are measured. expect-store makes the run fail unless the tap was counted.
TEST_F(AppTest, HeadlessScreenshotOfTheDemoIsA540By960Png) {
    const fs::path script = Write("s.txt", "tap Game/Board/Zone4/Cell44\nscreenshot " + (dir / "mid.png").string() +
                                               "\nexpect-store DemoTaps 1\n");
    Outcome o = Tessaroo("--headless --scene Demo --script " + script.string() + " --screenshot " +
                         (dir / "out.png").string());
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(PngSize(Slurp(dir / "out.png")), std::make_pair(540, 960));
    EXPECT_EQ(PngSize(Slurp(dir / "mid.png")), std::make_pair(540, 960));

    o = Tessaroo("--headless --scene Demo --size 300x500 --screenshot " + (dir / "small.png").string());
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(PngSize(Slurp(dir / "small.png")), std::make_pair(300, 500));
}

TEST_F(AppTest, ScriptErrorsExitWithTheirCodeNamingTheLine) {
    const fs::path bad = Write("bad.txt", "tap Game/PlayButton\nfly away\n");
    Outcome o = Tessaroo("--headless --scene Demo --script " + bad.string());
    EXPECT_EQ(o.code, 2);
    EXPECT_TRUE(HasLine(o.err, bad.string() + ":2: unknown command 'fly'")) << o.err;

    const fs::path fails = Write("fails.txt", "tap Game/PlayButton\nexpect-store DemoClicks 3\n");
    o = Tessaroo("--headless --scene Demo --script " + fails.string());
    EXPECT_EQ(o.code, 1);
    EXPECT_TRUE(HasLine(o.err, fails.string() + ":2: expect-store: expected DemoClicks=3, got 1")) << o.err;

    o = Tessaroo("--headless --scene Nowhere");
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("no scene named 'Nowhere'"), std::string::npos) << o.err;
}

// Two processes share the folder one after the other: the first taps one cell twice, the second
// finds the count of 2 in its store.
TEST_F(AppTest, TheStoreInTheDataDirOutlivesTheProcess) {
    const fs::path data = dir / "data";
    const fs::path tap = Write("tap.txt", "tap Game/Board/Zone2/Cell08\ntap Game/Board/Zone2/Cell08\n");
    ASSERT_EQ(Tessaroo("--scene Demo --data-dir " + data.string() + " --script " + tap.string()).code, 0);
    EXPECT_TRUE(fs::exists(data / "tessaroo.db"));

    const fs::path check = Write("check.txt", "expect-store DemoTaps 2\nprint-store DemoLastCell\n");
    Outcome o = Tessaroo("--scene Demo --data-dir " + data.string() + " --script " + check.string());
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, "DemoLastCell=0 8 2\n");

    // Without --data-dir a headless run keeps nothing.
    o = Tessaroo("--scene Demo --script " + check.string());
    EXPECT_EQ(o.code, 1);
}

// frames, drawn and idle_ms of each frame-stats line of the output, in order.
std::vector<std::array<long, 3>> FrameStatsLines(const std::string& output) {
    // Lines of another form are skipped, so the caller has to check how many came back.
    std::vector<std::array<long, 3>> found;
    std::istringstream in(output);
    for (std::string l; std::getline(in, l);) {
        long frames = 0, drawn = 0, idle = 0;
        double screens = 0, p50 = 0, p99 = 0, worst = 0;
        int end = 0;
        // %n stores how many characters were read and does not add to the result, so 7 fields are
        // expected; comparing end with the line's length rejects trailing text. Values whose p50,
        // p99 and maximum are out of order drop the line as well.
        if (std::sscanf(l.c_str(), "frames=%ld drawn=%ld screens=%lf idle_ms=%ld p50_ms=%lf p99_ms=%lf max_ms=%lf%n",
                        &frames, &drawn, &screens, &idle, &p50, &p99, &worst, &end) == 7 &&
            size_t(end) == l.size() && p50 <= p99 && p99 <= worst)
            found.push_back({frames, drawn, idle});
    }
    return found;
}

TEST_F(AppTest, FrameStatsCountFramesDrawsAndIdleTime) {
    // The demo is still once drawn: a second of it draws nothing.
    const fs::path script = Write("s.txt", "wait 1\nprint-frame-stats\nwait 1\nprint-frame-stats\ntap Game/PlayButton\n");
    Outcome o = Tessaroo("--scene Demo --frame-stats --script " + script.string());
    ASSERT_EQ(o.code, 0) << o.err;
    const auto lines = FrameStatsLines(o.out);
    ASSERT_EQ(lines.size(), 3u) << o.out;
    EXPECT_EQ(lines[0][0], 61);  // the first frame after loading, then a second of 60
    EXPECT_EQ(lines[0][1], 1);
    EXPECT_EQ(lines[1], (std::array<long, 3>{60, 0, 1000}));
    // At exit, the whole run; the tap's tween is drawn.
    EXPECT_EQ(lines[2][0], 61 + 60 + 2);
    EXPECT_GT(lines[2][1], 1);
}

TEST_F(AppTest, DebugLinesOnlyWhenAskedFor) {
    // A digit entered: the board traces it.
    const fs::path script = Write("s.txt", "wait 3\ncell 1 1\nkey 5\nexpect-cell 1 1 number 5\n");
    Outcome quiet = Tessaroo("--script " + script.string());
    ASSERT_EQ(quiet.code, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    for (const std::string& ask : {std::string("--verbose --script "), std::string("--script ")}) {
        const std::string env = ask == "--script " ? "TESSAROO_LOG=debug " : "";
        const std::string cmd = env + std::string(TESS_BINARY_DIR) + "/tessaroo " + ask + script.string() + " 2>" +
                                (dir / "err").string() + " >/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        EXPECT_NE(Slurp(dir / "err"), "") << cmd << ": the quiet run printed nothing, the asked-for one its debug lines";
    }
}

// Writing to /dev/full fails on Linux with a full-disk error although opening it works. Both the
// script command and the option give 3, and the script's message also carries its line number.
TEST_F(AppTest, ScreenshotWriteFailuresExitThree) {
    const fs::path script = Write("s.txt", "screenshot /dev/full\n");
    Outcome o = Tessaroo("--headless --scene Demo --script " + script.string());
    EXPECT_EQ(o.code, 3) << o.err;
    EXPECT_TRUE(HasLine(o.err, script.string() + ":1: screenshot: cannot write the screenshot /dev/full")) << o.err;
    o = Tessaroo("--headless --scene Demo --screenshot /dev/full");
    EXPECT_EQ(o.code, 3) << o.err;
}

// ---- one data folder, one writer ------------------------------------------------

const std::string kPad = "Game/SudokuPanel/NewMenu/DoubleNumMenu/";
const std::string kNotice = "SaveNotice/Panel";

// The first empty cells of the bank's first Easy puzzle (what a fresh folder
// starts with) and their digits.
struct Move {
    int r, c, digit;
    std::string Lines() const {
        return "cell " + std::to_string(r) + " " + std::to_string(c) + "\ntap " + kPad + "Nums/" +
               std::to_string(digit) + "\nwait 0.4\n";
    }
    // The part of a print-cell line that proves the move; ShowsMove adds the blank that has to
    // follow the digit.
    std::string Shown() const {
        return std::to_string(r) + " " + std::to_string(c) + " number=" + std::to_string(digit);
    }
};
std::vector<Move> FirstMoves(int count) {
    // Cells are walked row by row: index 13 is row 1, column 4. The digits come from the solved
    // grid, so each move is a correct one. A puzzle with fewer empty cells than count gives a
    // shorter list.
    const Grid easy0 = tess::Bank::GetSodoku(tess::StandardLevel::Easy, 0).value();
    const Grid solved = tess::Solve(easy0);
    std::vector<Move> moves;
    for (int i = 0; i < 81 && int(moves.size()) < count; ++i)
        if (easy0[i / 9][i % 9] == 0) moves.push_back({i / 9, i % 9, solved[i / 9][i % 9]});
    return moves;
}

// What a run shows of the moves and the notice.
std::string Shows(const std::vector<Move>& moves) {
    std::string s = "wait 0.5\n";
    for (const Move& m : moves) s += "print-cell " + std::to_string(m.r) + " " + std::to_string(m.c) + "\n";
    return s + "print-shown " + kNotice + "\nprint-text " + kNotice + "/NoticeTxt\n";
}

bool ShowsMove(const std::string& out, const Move& m) { return out.find(m.Shown() + " ") != std::string::npos; }

// Every file of a folder with a hash of its bytes; not SQLite's shared-memory
// index, where every reader marks what it reads.
std::map<std::string, size_t> Files(const fs::path& folder) {
    std::map<std::string, size_t> files;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename().string().ends_with("-shm")) continue;
        if (!e.is_regular_file()) {
            files[e.path().filename().string()] = 0;
            continue;
        }
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] = std::hash<std::string>()(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return files;
}

// A fresh folder takes its language from the system, so the tests that compare notice texts fix it
// to English.
const std::string kEnglish = "LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8";

// With the lock file as it should be, and with a folder in its place (no copy
// may then write without the lock on the database file itself).
class OneWriter : public AppTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OneWriter, ASecondProcessShowsTheGameSaysSoAndWritesNothingAndTheNextStartOwnsTheSave) {
    const fs::path data = dir / "data";
    fs::create_directories(data);
    if (GetParam()) fs::create_directories(data / "tessaroo.db.lock");
    const std::vector<Move> moves = FirstMoves(4);
    {
        // The first game, in this process: it owns the folder while it runs.
        tess::PlayHarness first({.storeFile = (data / "tessaroo.db").string()});
        tess::BoardDriver board(first);
        first.RunFor(1.5f);
        for (size_t i = 0; i < 2; ++i) {
            board.TapCell(moves[i].r, moves[i].c);
            board.PadDigit(moves[i].digit);
            first.RunFor(0.4f);
        }
        const auto before = Files(data);

        // A second process on the folder: the first's game, the notice, nothing written.
        const fs::path second = Write("second.txt", Shows({moves[0], moves[1]}) + moves[2].Lines() +
                                                        "print-cell " + std::to_string(moves[2].r) + " " +
                                                        std::to_string(moves[2].c) + "\nwait 11\n");
        Outcome o = Tessaroo("--data-dir " + data.string() + " --script " + second.string(), kEnglish);
        ASSERT_EQ(o.code, 0) << o.err;
        EXPECT_TRUE(ShowsMove(o.out, moves[0]) && ShowsMove(o.out, moves[1])) << o.out;
        EXPECT_TRUE(HasLine(o.out, kNotice + " shown=1")) << o.out;
        EXPECT_TRUE(HasLine(o.out, kNotice + "/NoticeTxt=Open in another window: this one doesn't save")) << o.out;
        EXPECT_TRUE(ShowsMove(o.out, moves[2])) << "the second plays on in memory\n" << o.out;
        EXPECT_EQ(Files(data), before) << "the second process wrote into the folder";

        // The first saves on as before.
        board.TapCell(moves[3].r, moves[3].c);
        board.PadDigit(moves[3].digit);
        EXPECT_FALSE(tess::PreferenceStore::SaveFailing());
    }
    tess::PreferenceStore::UseMemory();  // the first game ends

    // The next start owns the save: every move of the first, none of the second, and it saves.
    const fs::path third = Write("third.txt", Shows(moves) + "cell 8 8\nwait 0.4\n");
    Outcome o = Tessaroo("--data-dir " + data.string() + " --script " + third.string(), kEnglish);
    ASSERT_EQ(o.code, 0) << o.err;
    for (size_t i : {0u, 1u, 3u}) EXPECT_TRUE(ShowsMove(o.out, moves[i])) << i << "\n" << o.out;
    EXPECT_FALSE(ShowsMove(o.out, moves[2])) << o.out;
    EXPECT_TRUE(HasLine(o.out, kNotice + " shown=0")) << o.out;
    if (!GetParam()) {
        EXPECT_EQ(o.err, "");
    }
}

INSTANTIATE_TEST_SUITE_P(App, OneWriter, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LockFileAFolder" : "LockFileUsable"; });

// A game killed during its third move: the folder keeps the first two in the
// write-ahead log and the lock file; the lock itself went with the process.
class KilledGame : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        data = dir / "data";
        fs::create_directories(data);
    }
    void TearDown() override {
        // Undone in reverse: unmount, give the owner back the write permission, and only then let
        // the base delete the tree, which a read-only folder would hinder.
        if (mounted) ::umount2(data.c_str(), MNT_DETACH);
        fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
        AppTest::TearDown();
    }
    // On a file system of its own when root, which chmod does not stop.
    bool OwnFileSystem() {
        // Without root no mount is needed and chmod is enough. A refused mount gives false, on
        // which the test is skipped.
        if (::geteuid() != 0) return true;
        mounted = ::mount("tmpfs", data.c_str(), "tmpfs", 0, "size=4m") == 0;
        return mounted;
    }
    void MakeReadOnly() {
        if (mounted) ASSERT_EQ(::mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        else fs::permissions(data, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
    }
    // Plays the moves twice with the same script. The run on a separate folder counts the writes
    // up to the end of the second move; the run on data then exits one write later, inside the
    // third move. With a count of 20 the limit is 21. It returns void because the ASSERT macros
    // need that.
    void Kill() {
        const std::string play = "wait 1.5\n" + moves[0].Lines() + moves[1].Lines() + "print-writes\n" + moves[2].Lines();
        const fs::path counted = dir / "counted";
        Outcome o = Tessaroo("--data-dir " + counted.string() + " --script " + Write("count.txt", play).string());
        ASSERT_EQ(o.code, 0) << o.err;
        // Skips the 7 characters of "writes="; atoll stops at the first character that is not a
        // digit.
        const long long writes = std::atoll(o.out.substr(o.out.find("writes=") + 7).c_str());
        o = Tessaroo("--data-dir " + data.string() + " --script " + Write("play.txt", play).string(),
                     "TESSAROO_EXIT_AFTER_WRITES=" + std::to_string(writes + 1));
        // 137 is 128 + 9, the code a shell gives for a process ended by SIGKILL.
        ASSERT_EQ(o.code, 137) << o.err;
        ASSERT_GT(fs::file_size(data / "tessaroo.db-wal"), 0u) << "the commits are in the log";
    }
    fs::path data;
    bool mounted = false;
    const std::vector<Move> moves = FirstMoves(3);
};

// The print-cell lines come before the third move is entered, so the first run shows the state
// left by the kill; the second run shows what the first one saved.
TEST_F(KilledGame, LeavesNoStaleLock) {
    Kill();
    Outcome o = Tessaroo("--data-dir " + data.string() + " --script " +
                             Write("next.txt", Shows(moves) + moves[2].Lines()).string(),
                         kEnglish);
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_TRUE(ShowsMove(o.out, moves[0]) && ShowsMove(o.out, moves[1])) << o.out;
    EXPECT_TRUE(HasLine(o.out, kNotice + " shown=0")) << o.out;
    o = Tessaroo("--data-dir " + data.string() + " --script " + Write("check.txt", Shows(moves)).string());
    EXPECT_TRUE(ShowsMove(o.out, moves[2])) << "the start after the kill saves\n" << o.out;
}

TEST_F(KilledGame, InAReadOnlyFolderItsLogIsReadAndNothingChanges) {
    if (!OwnFileSystem()) GTEST_SKIP() << "root needs a tmpfs mount to make a read-only folder; skipped";
    // The mount comes first, because mounting over data later would hide the files Kill leaves
    // there; write access goes last, as Kill needs it.
    Kill();
    MakeReadOnly();
    const auto before = Files(data);
    Outcome o = Tessaroo("--data-dir " + data.string() + " --script " + Write("ro.txt", Shows(moves)).string(),
                         kEnglish);
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_TRUE(ShowsMove(o.out, moves[0]) && ShowsMove(o.out, moves[1])) << "the last saved game\n" << o.out;
    EXPECT_TRUE(HasLine(o.out, kNotice + " shown=1")) << o.out;
    EXPECT_TRUE(HasLine(o.out, kNotice + "/NoticeTxt=Storage is blocked: progress can't be saved")) << o.out;
    EXPECT_EQ(Files(data), before);
}

// A file over the limit is not read whole and says why: not "not a puzzle".
TEST_F(AppTest, OpeningAFileOverFourMegabytesSaysItIsTooLarge) {
    const fs::path big = Write("tessaroo-backup-big.txt", "tessaroo-store 1\n" + std::string(5 * 1024 * 1024, 'x'));
    const fs::path script = Write("s.txt", "wait 0.5\nprint-text Game/SudokuPanel/NewMenu/AskMenu/MessageTxt\n");
    Outcome o = Tessaroo("--headless --open " + big.string() + " --script " + script.string(), kEnglish);
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_TRUE(HasLine(o.out, "Game/SudokuPanel/NewMenu/AskMenu/MessageTxt=Too large to open: over 4 MB")) << o.out;
}

// FIFOs block whoever opens them for reading until a writer comes.
TEST_F(AppTest, AFifoAsTheDatabaseOrTheScriptNeverHangs) {
    const fs::path data = dir / "data";
    fs::create_directories(data);
    ASSERT_EQ(::mkfifo((data / "tessaroo.db").c_str(), 0600), 0);
    // With a limit of 5 seconds a hang ends as code 124 and fails the check for 0. The game itself
    // still runs and reports through the notice.
    Outcome o = Tessaroo("--data-dir " + data.string() + " --script " + Write("s.txt", Shows({})).string(), kEnglish, 5);
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_TRUE(HasLine(o.out, kNotice + " shown=1")) << o.out;
    EXPECT_NE(o.err.find("is not a regular file"), std::string::npos) << o.err;

    const fs::path fifo = dir / "script.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    o = Tessaroo("--headless --script " + fifo.string(), "", 5);
    EXPECT_EQ(o.code, 2) << o.err;
    EXPECT_TRUE(HasLine(o.err, fifo.string() + ": not a regular file (a FIFO, socket or device), not a script")) << o.err;
}

}  // namespace
