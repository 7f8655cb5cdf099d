/*
 * Feeds parsed puzzles to a command's callback and remembers failures without stopping, so one bad
 * line does not hide the results of later ones.
 */
#include "PuzzleLines.h"

#include <iostream>
#include <string>

bool ForEachPuzzleLine(std::istream& in, const std::function<bool(const Grid&, long)>& each) {
    bool allGood = true;
    std::string text;
    long line = 0;
    while (std::getline(in, text)) {
        // Counted before the blank check, so reported numbers match the input's real lines.
        ++line;
        if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
        const auto puzzle = grid::Parse(text);
        if (!puzzle) {
            std::cerr << "line " << line << ": not a puzzle (want 81 characters of 1-9, '.' or '0')\n";
            allGood = false;
            continue;
        }
        if (!each(*puzzle, line)) allGood = false;
    }
    return allGood;
}
