/*
 * Prints a solution only when it is the only one; puzzles with none or several are named on
 * standard error and make the exit status 1, while later lines are still solved.
 */
#include <iostream>
#include <string>

#include "Commands.h"
#include "PuzzleLines.h"
#include "engine/Grid.h"
#include "engine/SudokuCore.h"

int RunSolve(Args args, std::istream& in) {
    if (!args.empty()) return UsageError("solve: unknown option " + std::string(args.front()));
    SudokuCore core(0);  // solving draws no random numbers
    const bool allSolved = ForEachPuzzleLine(in, [&core](const Grid& puzzle, long line) {
        const auto solutions = core.solve(Matrix::FromGrid(puzzle));
        if (solutions.empty()) {
            std::cerr << "line " << line << ": no solution\n";
            return false;
        }
        // Printing the first of several would pass off an arbitrary grid as the answer.
        if (solutions.size() > 1) {
            std::cerr << "line " << line << ": several solutions\n";
            return false;
        }
        std::cout << grid::ToGridString(solutions.front().toGrid()) << '\n';
        return true;
    });
    return allSolved ? 0 : 1;
}
