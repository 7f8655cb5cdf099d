#include <iostream>
#include <string>

#include "Commands.h"
#include "PuzzleLines.h"
#include "engine/Rater.h"
#include "engine/SudokuCore.h"

// Prints "<hardest technique>\t<scale>\t<score>" per puzzle, the scale in
// tenths written as "7.2". Only puzzles with exactly
// one solution are graded: the ladder assumes one, and so do the levels.
int RunRate(Args args, std::istream& in) {
    if (!args.empty()) return UsageError("rate: unknown option " + std::string(args.front()));
    SudokuCore core(0);  // counting draws no random numbers
    const bool allRated = ForEachPuzzleLine(in, [&core](const Grid& puzzle, long line) {
        const int count = core.CountSolutions(puzzle, 2);
        if (count != 1) {
            std::cerr << "line " << line << ": " << (count == 0 ? "no solution" : "several solutions") << '\n';
            return false;
        }
        const Rating rating = Rater::Rate(puzzle);
        std::cout << Rater::Name(rating.hardest) << '\t' << rating.scale / 10 << '.' << rating.scale % 10 << '\t'
                  << rating.score << '\n';
        return true;
    });
    return allRated ? 0 : 1;
}
