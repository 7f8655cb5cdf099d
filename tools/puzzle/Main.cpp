// tessaroo-puzzle: generate, solve and check puzzles from the command line.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Commands.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> all(argv + 1, argv + argc);
    if (all.empty()) {
        PrintUsage(std::cerr);
        return 2;
    }
    const std::string_view command = all.front();
    // A view into the vector all, not a copy, so all must stay unchanged while a command runs.
    // With only the command given it is an empty span; the empty check above makes the size minus
    // 1 valid.
    const Args args(all.data() + 1, all.size() - 1);

    if (command == "--help" || command == "-h" || command == "help") {
        PrintUsage(std::cout);
        return 0;
    }
    if (command == "--version") {
        // TESS_VERSION must be a string literal, since it is joined to its neighbours at compile
        // time.
        std::cout << "tessaroo " TESS_VERSION "\n";
        return 0;
    }
    // One line per command; each lives in its own file.
    if (command == "generate") return RunGenerate(args);
    if (command == "solve") return RunSolve(args, std::cin);
    if (command == "check") return RunCheck(args, std::cin);
    if (command == "rate") return RunRate(args, std::cin);
    if (command == "daily") return RunDaily(args);
    if (command == "practice-table") return RunPracticeTable(args);

    // Reached only when no command matched; the dash decides just the wording, and both cases
    // return 2.
    if (command.starts_with("-")) return UsageError("unknown option " + std::string(command));
    return UsageError("unknown command " + std::string(command));
}
