// Solutions agree with an independent solver on puzzles it generated.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/SudokuCore.h"

namespace {

// Runs a shell command and gives back its standard output line by line, without line ends or blank
// lines. A pipe that won't open and a command that prints nothing both give an empty list, and the
// exit status isn't looked at, so the caller has to check the number of lines.
std::vector<std::string> RunLines(const std::string& command) {
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) {
        std::string line(buffer);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    pclose(pipe);
    return lines;
}

TEST(QqwingCrossCheckTest, SolutionsAgreeOnItsPuzzles) {
    if (!std::filesystem::exists("/usr/bin/qqwing")) GTEST_SKIP() << "qqwing is not installed";
    const std::string file = std::string(TESS_BINARY_DIR) + "/qqwing-crosscheck.txt";
    // qqwing is slow to find "simple" puzzles; any difficulty and expert ones are quick.
    const std::pair<const char*, std::size_t> batches[] = {{"any", 20}, {"expert", 10}};
    for (const auto& [difficulty, count] : batches) {
        // The list goes to the file and is then echoed, so the solver below reads the very puzzles
        // held here, in the same order. That is what lets puzzles[i] be paired with solutions[i].
        const auto puzzles = RunLines("qqwing --generate " + std::to_string(count) + " --difficulty " + std::string(difficulty) +
                                      " --one-line > " + file + " && cat " + file);
        const auto solutions = RunLines("qqwing --solve --one-line < " + file);
        ASSERT_EQ(puzzles.size(), count) << difficulty;
        // The loop indexes both lists with one counter, so unequal lengths must stop the test
        // here.
        ASSERT_EQ(solutions.size(), puzzles.size()) << difficulty;
        SudokuCore core(1);
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            const auto puzzle = grid::Parse(puzzles[i]);
            ASSERT_TRUE(puzzle) << puzzles[i];
            const auto ours = core.solve(Matrix::FromGrid(*puzzle));
            ASSERT_EQ(ours.size(), 1u) << puzzles[i];
            EXPECT_EQ(grid::ToGridString(ours[0].toGrid()), solutions[i]) << puzzles[i];
            // A limit of 2 is enough to tell a single solution from several.
            EXPECT_EQ(core.CountSolutions(*puzzle, 2), 1) << puzzles[i];
        }
    }
    std::filesystem::remove(file);
}

}  // namespace
