/*
 * Prints one verdict for each puzzle that parses. Having no solution or several is a valid answer
 * here, so only unreadable lines turn the exit status to 1.
 */
#include <iostream>
#include <string>

#include "Commands.h"
#include "PuzzleLines.h"
#include "engine/SudokuCore.h"

int RunCheck(Args args, std::istream& in) {
    if (!args.empty()) return UsageError("check: unknown option " + std::string(args.front()));
    SudokuCore core(0);  // counting draws no random numbers
    const bool allRead = ForEachPuzzleLine(in, [&core](const Grid& puzzle, long) {
        const int count = core.CountSolutions(puzzle, 2);
        std::cout << (count == 0 ? "none" : count == 1 ? "unique" : "multiple") << '\n';
        return true;
    });
    return allRead ? 0 : 1;
}
