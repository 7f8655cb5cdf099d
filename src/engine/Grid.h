#pragma once
// The 9x9 grid shared by the whole game and its text forms.
//   puzzle string: 81 chars row by row, '1'..'9' a given, '.' an empty cell
//   grid string:   81 digits row by row, '0' an empty cell (the stored form)

#include <array>
#include <optional>
#include <string>
#include <string_view>

// [row][column], 0 = empty, 1..9 = a digit.
using Grid = std::array<std::array<int, 9>, 9>;

namespace grid {

inline constexpr int kCells = 81;

// Reads an 81-char line; '.' and '0' are empty cells. Surrounding whitespace
// (a CR from a Windows file, a trailing blank) is ignored. Anything else that is
// not a digit, or a wrong length, gives nullopt.
inline std::optional<Grid> Parse(std::string_view text) {
    auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.size() != kCells) return std::nullopt;
    Grid g{};
    for (int i = 0; i < kCells; ++i) {
        const char ch = text[static_cast<std::size_t>(i)];
        int v;
        if (ch == '.') v = 0;
        else if (ch >= '0' && ch <= '9') v = ch - '0';
        else return std::nullopt;
        g[i / 9][i % 9] = v;
    }
    return g;
}

// Empty cells as '.'; a value outside 0..9 is written as '.' too.
inline std::string ToPuzzleString(const Grid& g) {
    std::string s(kCells, '.');
    for (int i = 0; i < kCells; ++i) {
        const int v = g[i / 9][i % 9];
        if (v >= 1 && v <= 9) s[static_cast<std::size_t>(i)] = static_cast<char>('0' + v);
    }
    return s;
}

// Empty cells as '0'; a value outside 0..9 is written as '0'.
inline std::string ToGridString(const Grid& g) {
    std::string s(kCells, '0');
    for (int i = 0; i < kCells; ++i) {
        const int v = g[i / 9][i % 9];
        if (v >= 1 && v <= 9) s[static_cast<std::size_t>(i)] = static_cast<char>('0' + v);
    }
    return s;
}

inline int CountGivens(const Grid& g) {
    int n = 0;
    for (const auto& row : g)
        for (int v : row) n += (v != 0);
    return n;
}

}  // namespace grid
