/*
 * Serves the built-in puzzles by splitting each embedded text into lines once and parsing a single
 * entry into a Grid on request. List maps a level to its cached list, and both GetSodoku and
 * GetLength go through it, so they agree on the valid indexes.
 */
#include "game/Bank.h"

#include "BankData.h"
#include "platform/Log.h"

namespace tess {

namespace {

// One entry a line; blank lines (a trailing newline, a CR) are not entries.
std::vector<std::string_view> SplitLines(std::string_view data) {
    // The entries are views into the text passed in, not copies, so that text must outlive the
    // list.
    std::vector<std::string_view> lines;
    while (!data.empty()) {
        // A last line without a newline gives npos, which makes substr take the rest and ends the
        // loop.
        const size_t end = data.find('\n');
        std::string_view line = data.substr(0, end);
        data = end == std::string_view::npos ? std::string_view{} : data.substr(end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

}  // namespace

const std::vector<std::string_view>& Bank::EasySudoku() {
    // Split on the first call and kept for the rest of the program, so pointers from List stay
    // valid.
    static const auto list = SplitLines(embedded::easy);
    return list;
}
const std::vector<std::string_view>& Bank::MediumSudoku() {
    static const auto list = SplitLines(embedded::medium);
    return list;
}
const std::vector<std::string_view>& Bank::HardSudoku() {
    static const auto list = SplitLines(embedded::hard);
    return list;
}
const std::vector<std::string_view>& Bank::UnfairSudoku() {
    static const auto list = SplitLines(embedded::unfair);
    return list;
}
const std::vector<std::string_view>& Bank::ExtremeSudoku() {
    static const auto list = SplitLines(embedded::extreme);
    return list;
}

const std::vector<std::string_view>* Bank::List(StandardLevel level) {
    switch (level) {
        case StandardLevel::Easy: return &EasySudoku();
        case StandardLevel::Medium: return &MediumSudoku();
        case StandardLevel::Hard: return &HardSudoku();
        case StandardLevel::Unfair: return &UnfairSudoku();
        case StandardLevel::Extreme: return &ExtremeSudoku();
    }
    return nullptr;
}

std::optional<Grid> Bank::GetSodoku(StandardLevel level, int index) {
    const auto* list = List(level);
    if (!list) return std::nullopt;
    Grid g{};
    if (index < 0 || static_cast<size_t>(index) >= list->size()) {
        Log::Error("题库超出");
        return g;
    }
    // Characters past the last cell are ignored, and a shorter entry leaves the remaining cells at
    // 0.
    const std::string_view entry = (*list)[static_cast<size_t>(index)].substr(0, grid::kCells);
    for (size_t i = 0; i < entry.size(); ++i) {
        const char ch = entry[i];
        // Index 40 lands in row 4, column 4.
        g[i / 9][i % 9] = (ch >= '1' && ch <= '9') ? ch - '0' : 0;
    }
    return g;
}

std::optional<Grid> Bank::GetSodoku(int level, int index) {
    // Checked before the cast, which turns 1 to 5 into the enumeration values 0 to 4.
    if (level < 1 || level > 5) return std::nullopt;
    return GetSodoku(static_cast<StandardLevel>(level - 1), index);
}

int Bank::GetLength(StandardLevel level) {
    const auto* list = List(level);
    return list ? static_cast<int>(list->size()) : 0;
}

}  // namespace tess
