// The real binary, run as a player or a script would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out, err;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pid keeps two runs at once (the plain and the sanitizer build) apart.
        dir = fs::path(::testing::TempDir()) /
              ("tessaroo-app-" + std::to_string(getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    Outcome Tessaroo(const std::string& args) const {
        const std::string cmd = std::string(TESS_BINARY_DIR) + "/tessaroo " + args + " >" + (dir / "out").string() +
                                " 2>" + (dir / "err").string() + " </dev/null";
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
    std::istringstream in(output);
    for (std::string l; std::getline(in, l);)
        if (l == line) return true;
    return false;
}

// Width and height from a PNG's IHDR chunk; {0, 0} when it is not a PNG.
std::pair<int, int> PngSize(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    auto be32 = [&](size_t at) {
        int v = 0;
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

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
    std::vector<std::array<long, 3>> found;
    std::istringstream in(output);
    for (std::string l; std::getline(in, l);) {
        long frames = 0, drawn = 0, idle = 0;
        double p50 = 0, p99 = 0, worst = 0;
        int end = 0;
        if (std::sscanf(l.c_str(), "frames=%ld drawn=%ld idle_ms=%ld p50_ms=%lf p99_ms=%lf max_ms=%lf%n", &frames,
                        &drawn, &idle, &p50, &p99, &worst, &end) == 6 &&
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
        EXPECT_TRUE(HasLine(Slurp(dir / "err"), "Push")) << cmd << "\n" << Slurp(dir / "err");
    }
}

}  // namespace
