// `tessaroo-puzzle rate`: one "<technique>\t<scale>\t<score>" line per puzzle.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/Grid.h"
#include "engine/Rater.h"

namespace {

struct ToolRun {
    // Exit code, or -1 when the pipe did not open or the shell did not exit normally.
    int status;
    std::string out;
};

// popen carries data one way only, so the input goes through a temporary file and the pipe brings
// back standard output.
ToolRun RateLines(const std::string& input) {
    namespace fs = std::filesystem;
    const fs::path tool = fs::path(TESS_BINARY_DIR) / "tessaroo-puzzle";
    EXPECT_TRUE(fs::exists(tool)) << tool << " is not built";
    // The process id keeps test processes running side by side off each other's file.
    const fs::path in = fs::temp_directory_path() / ("tessaroo-rate-" + std::to_string(::getpid()) + ".txt");
    // The unnamed stream closes at the end of this statement, so the input is flushed before the
    // shell opens it.
    std::ofstream(in, std::ios::binary) << input;
    const std::string cmd = tool.string() + " rate < " + in.string() + " 2>/dev/null";
    std::FILE* pipe = ::popen(cmd.c_str(), "r");
    ToolRun run{-1, {}};
    if (pipe) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
        const int raw = ::pclose(pipe);
        // pclose returns a wait status, which must be unpacked to get the exit code.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    fs::remove(in);
    return run;
}

// The scale is held in tenths: 50 prints as "5.0". The puzzle must parse.
std::string Expected(const char* puzzle) {
    const Rating r = Rater::Rate(*grid::Parse(puzzle));
    return std::string(Rater::Name(r.hardest)) + "\t" + std::to_string(r.scale / 10) + "." +
           std::to_string(r.scale % 10) + "\t" + std::to_string(r.score) + "\n";
}

constexpr const char* kUnfair0 =
    ".8649.........2....1.3.64......7...2...5.3...........52.4....917..9........63..4.";
constexpr const char* kEasy0 =
    "9671238458.14.79.32345896174298751365.69.12.41832465797126543986.83.27.1395718462";

}  // namespace

TEST(RateCommand, PrintsTechniqueScaleAndScorePerPuzzle) {
    // The blank line between the puzzles must add no output and no failure.
    const ToolRun run = RateLines(std::string(kUnfair0) + "\n\n" + kEasy0 + "\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Expected(kUnfair0) + Expected(kEasy0));
    // A literal pins the values, which Expected takes from Rater itself.
    EXPECT_EQ(Expected(kUnfair0), "WXYZ-wing\t5.0\t120\n");
}

// Bad lines are named on standard error and skipped; the rest is still rated.
TEST(RateCommand, SkipsLinesItCannotGradeAndFails) {
    // Well-formed, 81 open cells, yet refused like the text line.
    const std::string empty(81, '.');
    const ToolRun run = RateLines("not a puzzle\n" + empty + "\n" + kEasy0 + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, Expected(kEasy0));
}
