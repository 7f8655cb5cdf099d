#pragma once
// The built-in puzzle bank: five fixed lists of puzzle strings ('.' empty),
// compiled in from data/bank/*.txt, each played in order from index 0.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Grid.h"
#include "state/GameTypes.h"

namespace tess {

class Bank {
public:
    // nullopt for a level outside the enumeration; all zeros with the error
    // line "题库超出" for an index outside the list.
    static std::optional<Grid> GetSodoku(StandardLevel level, int index);
    // The same by level number 1..5; nullopt for other numbers.
    static std::optional<Grid> GetSodoku(int level, int index);
    // Entries of the level's list; 0 for a level outside the enumeration.
    static int GetLength(StandardLevel level);

    // The lists, one puzzle string per entry.
    static const std::vector<std::string_view>& EasySudoku();
    static const std::vector<std::string_view>& MediumSudoku();
    static const std::vector<std::string_view>& HardSudoku();
    static const std::vector<std::string_view>& UnfairSudoku();
    static const std::vector<std::string_view>& ExtremeSudoku();

private:
    static const std::vector<std::string_view>* List(StandardLevel level);
};

}  // namespace tess
