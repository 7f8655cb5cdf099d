#include "engine/PuzzleShare.h"

#include <vector>

#include "engine/Rater.h"
#include "engine/SudokuCore.h"

namespace share {

namespace {

// A character's index is its six-bit value, so reordering the alphabet would change the meaning of
// existing position codes.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// No plain grid can be mistaken for a position, since CellValue refuses 'P'.
constexpr std::string_view kPositionPrefix = "P1";

int Sextet(char ch) {
    const auto at = kAlphabet.find(ch);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

class BitWriter {
public:
    // Appends the low `bits` bits of value, highest first: Put(5, 4) adds 0101. BitReader::Get
    // rebuilds numbers in the same order.
    void Put(unsigned value, int bits) {
        for (int b = bits - 1; b >= 0; --b) Bit((value >> b) & 1u);
    }
    // Pads the last character with zero bits: after 166 bits, two zeros complete the 28th
    // character. When no bits are pending, nothing is added.
    std::string Finish() {
        while (count_ != 0) Bit(0);
        return out_;
    }

private:
    void Bit(unsigned bit) {
        acc_ = (acc_ << 1) | bit;
        // Emptying acc_ at six bits keeps the alphabet index within 0 to 63.
        if (++count_ == 6) {
            out_ += kAlphabet[acc_];
            acc_ = 0;
            count_ = 0;
        }
    }
    std::string out_;
    unsigned acc_ = 0;
    int count_ = 0;
};

class BitReader {
public:
    explicit BitReader(std::string_view text) : text_(text) {}
    // False when a character is not of the alphabet or the text ran out.
    bool Get(int bits, unsigned& value) {
        value = 0;
        for (int i = 0; i < bits; ++i) {
            const std::size_t ch = pos_ / 6;
            if (ch >= text_.size()) return false;
            const int sextet = Sextet(text_[ch]);
            if (sextet < 0) return false;
            // The first bit of a character is its highest: at pos_ 7 the reader is in character 1
            // and shifts right by 4.
            value = (value << 1) | ((static_cast<unsigned>(sextet) >> (5 - pos_ % 6)) & 1u);
            ++pos_;
        }
        return true;
    }
    // What is left is the padding of the last character: zero bits only.
    bool AtCleanEnd() {
        // Rounding up gives the number of characters the bits read so far occupy, so surplus
        // characters are refused here. At 166 bits that is 28, which leaves 2 padding bits to
        // test.
        if ((pos_ + 5) / 6 != text_.size()) return false;
        unsigned rest = 0;
        const int left = static_cast<int>(text_.size() * 6 - pos_);
        return Get(left, rest) && rest == 0;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool Blank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f' || ch == '\v'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
    return s;
}

// A cell of a grid text: 1..9, or 0 for '.', '0', '-'; -1 for anything else.
int CellValue(char ch) {
    if (ch >= '1' && ch <= '9') return ch - '0';
    if (ch == '.' || ch == '0' || ch == '-') return 0;
    return -1;
}

std::optional<Grid> GridOf(std::string_view cells) {
    // Exactly 81 characters are required; callers that allow spaces or bars drop them first.
    if (cells.size() != static_cast<std::size_t>(grid::kCells)) return std::nullopt;
    Grid g{};
    for (int i = 0; i < grid::kCells; ++i) {
        const int v = CellValue(cells[static_cast<std::size_t>(i)]);
        if (v < 0) return std::nullopt;
        g[i / 9][i % 9] = v;
    }
    return g;
}

std::string PercentDecoded(std::string_view s) {
    auto hex = [](char ch) {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A '%' without two hex digits after it is kept as it stands. Decoding runs once, so
        // "%252E" becomes "%2E" and not ".".
        if (s[i] == '%' && i + 2 < s.size() && hex(s[i + 1]) >= 0 && hex(s[i + 2]) >= 0) {
            out += static_cast<char>(hex(s[i + 1]) * 16 + hex(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The returned views point into the caller's text, which must outlive them. Trimming also removes
// the '\r' of a "\r\n" line end.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(Trim(text.substr(0, end)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A row of a 9-line grid with its spaces and '|' dropped; an empty string for
// a separator line ("---+---+---", "=========").
std::string RowCells(std::string_view line) {
    std::string cells;
    bool plus = false;
    for (char ch : line) {
        if (Blank(ch) || ch == '|') continue;
        if (ch == '+' || ch == '=') plus = true;
        cells += ch;
    }
    const bool onlyRules = cells.find_first_not_of("-+=") == std::string::npos;
    // Nine dashes alone are a row of nine empty cells, because '-' is also a blank cell. Dashes
    // count as a separator when a '+' or '=' is present or their number isn't 9, as in
    // "-----------".
    if (onlyRules && (plus || cells.size() != 9)) return {};
    return cells;
}

// Nine rows from the lines, separator lines skipped, nothing after them but blanks.
std::optional<Grid> NineRows(const std::vector<std::string_view>& lines) {
    std::string cells;
    int rows = 0;
    for (std::string_view line : lines) {
        if (line.empty()) continue;
        const std::string row = RowCells(line);
        if (row.empty()) continue;
        // A tenth row makes the whole grid invalid instead of being ignored.
        if (row.size() != 9 || ++rows > 9) return std::nullopt;
        cells += row;
    }
    if (rows != 9) return std::nullopt;
    return GridOf(cells);
}

// SadMan .sdk: '#' header lines, then the grid, or the grid under "[Puzzle]"
// with further sections ("[State]", ...) after it.
std::optional<Grid> Sdk(const std::vector<std::string_view>& lines) {
    std::vector<std::string_view> grid;
    bool sectioned = false, inPuzzle = false;
    // The section is looked for in advance, because lines outside "[Puzzle]" count as grid lines
    // only in a file that has no such section.
    for (std::string_view line : lines)
        if (line == "[Puzzle]") sectioned = true;
    for (std::string_view line : lines) {
        if (!line.empty() && line.front() == '#') continue;
        if (!line.empty() && line.front() == '[') {
            inPuzzle = line == "[Puzzle]";
            // Sections ahead of the grid are passed over; one that follows grid lines ends the
            // search.
            if (!inPuzzle && !grid.empty()) break;
            continue;
        }
        if (sectioned && !inPuzzle) continue;
        if (line.empty() && grid.size() >= 9) break;
        if (!line.empty()) grid.push_back(line);
        if (grid.size() == 9) break;
    }
    return NineRows(grid);
}

// ---- .opensudoku: just enough XML to find the first game and refuse a broken file ----

struct XmlTag {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    bool closing = false, selfClosing = false;
};

bool NameChar(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
           ch == '-' || ch == ':' || ch == '.';
}

// Reads the tag at text[at] == '<'; advances past '>'. False when broken.
bool ReadTag(std::string_view text, std::size_t& at, XmlTag& tag) {
    // Scanning uses a local index, so `at` moves only once the whole tag has been read.
    std::size_t i = at + 1;
    tag = {};
    if (i < text.size() && text[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < text.size() && NameChar(text[i])) ++i;
    if (i == nameStart) return false;
    tag.name = std::string(text.substr(nameStart, i - nameStart));
    for (;;) {
        while (i < text.size() && Blank(text[i])) ++i;
        if (i >= text.size()) return false;
        if (text[i] == '>') break;
        if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '>' && !tag.closing) {
            tag.selfClosing = true;
            ++i;
            break;
        }
        // A closing tag may hold blanks after its name but no attributes and no slash.
        if (tag.closing) return false;
        const std::size_t keyStart = i;
        while (i < text.size() && NameChar(text[i])) ++i;
        if (i == keyStart) return false;
        std::string key(text.substr(keyStart, i - keyStart));
        while (i < text.size() && Blank(text[i])) ++i;
        if (i >= text.size() || text[i] != '=') return false;
        ++i;
        while (i < text.size() && Blank(text[i])) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return false;
        const char quote = text[i++];
        // The value runs to the matching quote, so a '>' or the other kind of quote inside it
        // doesn't end the tag.
        const std::size_t end = text.find(quote, i);
        if (end == std::string_view::npos) return false;
        tag.attributes.emplace_back(std::move(key), std::string(text.substr(i, end - i)));
        i = end + 1;
    }
    at = i + 1;
    return true;
}

// The first game's cells: <game data="..."/> (or an older file's <puzzle>...</puzzle>).
std::optional<Grid> OpenSudoku(std::string_view text) {
    // Names of the elements still waiting for their closing tag, innermost last. A closing tag
    // must match the last one, which rejects crossed elements.
    std::vector<std::string> open;
    std::optional<std::string> first;
    bool root = false;
    std::size_t puzzleText = std::string_view::npos;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        if (text.substr(at, 4) == "<!--") {
            // Comments are skipped whole, so markup inside them can't be taken for a game.
            const auto end = text.find("-->", at + 4);
            if (end == std::string_view::npos) return std::nullopt;
            at = end + 3;
            continue;
        }
        if (text.substr(at, 2) == "<?" || text.substr(at, 2) == "<!") {
            const auto end = text.find('>', at);
            if (end == std::string_view::npos) return std::nullopt;
            at = end + 1;
            continue;
        }
        const std::size_t tagStart = at;
        XmlTag tag;
        if (!ReadTag(text, at, tag)) return std::nullopt;
        if (tag.closing) {
            if (open.empty() || open.back() != tag.name) return std::nullopt;
            if (tag.name == "puzzle" && !first && puzzleText != std::string_view::npos)
                first = std::string(Trim(text.substr(puzzleText, tagStart - puzzleText)));
            open.pop_back();
            continue;
        }
        if (open.empty()) {
            if (root || tag.name != "opensudoku") return std::nullopt;  // one root, and ours
            root = true;
        }
        // Later games don't replace the first, yet the scan goes on to the end of the text, so a
        // broken tag after the first game still rejects the file.
        if (tag.name == "game" && !first)
            for (const auto& [key, value] : tag.attributes)
                if (key == "data") first = value;
        if (tag.name == "puzzle") puzzleText = at;
        if (!tag.selfClosing) open.push_back(tag.name);
    }
    if (!root || !open.empty() || !first) return std::nullopt;
    return GridOf(Trim(*first));
}

}  // namespace

bool Position::HasPlay() const {
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (entries[r][c] != 0 || marks[r][c] != 0) return true;
    return false;
}

std::string PuzzleCode(const Grid& givens) { return grid::ToPuzzleString(givens); }

// Each cell is a 2-bit kind followed by its data: nothing for an empty cell, 4 bits holding digit
// - 1 for a given or an entry, 9 bits for marks. A given 5 becomes 01 0100. A given takes
// precedence over an entry and an entry over marks, so one cell carries just one of them. An empty
// board takes 162 bits, or 27 characters after the prefix.
std::string PositionCode(const Position& p) {
    BitWriter out;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const int given = p.givens[r][c], entry = p.entries[r][c];
            const unsigned marks = p.marks[r][c] & 0x1FFu;
            if (given >= 1 && given <= 9) {
                out.Put(1, 2);
                out.Put(static_cast<unsigned>(given - 1), 4);
            } else if (entry >= 1 && entry <= 9) {
                out.Put(2, 2);
                out.Put(static_cast<unsigned>(entry - 1), 4);
            } else if (marks != 0) {
                out.Put(3, 2);
                // Mark 1 is the first bit written.
                unsigned reversed = 0;
                // Marks 1 and 3 are the mask 000000101 and become 101000000.
                for (int d = 0; d < 9; ++d)
                    if (marks & (1u << d)) reversed |= 1u << (8 - d);
                out.Put(reversed, 9);
            } else {
                out.Put(0, 2);
            }
        }
    return std::string(kPositionPrefix) + out.Finish();
}

// Without a base the bare code is returned; Read accepts a code with or without the marker.
std::string Link(std::string_view base, std::string_view code) {
    if (base.empty()) return std::string(code);
    return std::string(base) + std::string(kLinkMarker) + std::string(code);
}

std::optional<Position> DecodePosition(std::string_view code) {
    if (code.substr(0, kPositionPrefix.size()) != kPositionPrefix) return std::nullopt;
    BitReader in(code.substr(kPositionPrefix.size()));
    Position p;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            unsigned kind = 0, value = 0;
            if (!in.Get(2, kind)) return std::nullopt;
            if (kind == 1 || kind == 2) {
                // Four bits can hold up to 15, but digit - 1 ends at 8.
                if (!in.Get(4, value) || value > 8) return std::nullopt;
                (kind == 1 ? p.givens : p.entries)[r][c] = static_cast<int>(value) + 1;
            } else if (kind == 3) {
                // Kind 3 with no marks is refused: the writer uses kind 0 for such a cell.
                if (!in.Get(9, value) || value == 0) return std::nullopt;
                std::uint16_t marks = 0;
                for (int d = 0; d < 9; ++d)
                    if (value & (1u << (8 - d))) marks |= static_cast<std::uint16_t>(1u << d);
                p.marks[r][c] = marks;
            }
        }
    // Refusing extra characters and nonzero padding leaves a single accepted spelling for each
    // position.
    if (!in.AtCleanEnd()) return std::nullopt;
    return p;
}

Opened Read(std::string_view text) {
    Opened bad;
    // The size limit comes first, so no later scan or copy runs on an oversized text.
    if (text.size() > kMaxText) return bad;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a UTF-8 byte-order mark
    text = Trim(text);
    if (text.empty()) return bad;

    std::optional<Grid> givens;
    const auto marker = text.find(kLinkMarker);
    if (marker != std::string_view::npos || text.substr(0, kPositionPrefix.size()) == kPositionPrefix) {
        std::string_view code = marker == std::string_view::npos ? text : text.substr(marker + kLinkMarker.size());
        // The code stops at a further parameter, a fragment or a blank, so words that follow a
        // pasted link are left out.
        code = code.substr(0, code.find_first_of("&# \t\r\n"));
        // A link that went through a percent-encoder ("%2E" for '.').
        const std::string plain = PercentDecoded(code);
        // Text that isn't a position may still be an 81-character puzzle, which yields givens
        // alone.
        if (auto p = DecodePosition(plain)) return {Problem::None, *p};
        givens = GridOf(plain);
    } else if (text.front() == '<') {
        givens = OpenSudoku(text);
    } else {
        // The text isn't empty here, so there is a first line to look at. The tests run from
        // specific to general: .sdk signs, a first line of exactly 81 cells, a first line with 81
        // cells among spaces or bars, then nine separate rows.
        const auto lines = Lines(text);
        bool sdk = false;
        for (std::string_view line : lines) sdk |= (!line.empty() && (line.front() == '#' || line == "[Puzzle]"));
        if (sdk) givens = Sdk(lines);
        else if (auto line = GridOf(lines.front())) givens = line;  // one line, or .sdm's first
        else if (lines.front().size() > 9 && RowCells(lines.front()).size() == 81) givens = GridOf(RowCells(lines.front()));
        else givens = NineRows(lines);
    }
    if (!givens) return bad;
    Opened ok{Problem::None, {}};
    ok.position.givens = *givens;
    return ok;
}

Problem Check(const Grid& givens) {
    SudokuCore core(1);
    // Two solutions are enough to show that a puzzle isn't unique, so there is no need to ask for
    // more.
    switch (core.CountSolutions(givens, 2)) {
        case 0: return Problem::NoSolution;
        case 1: return Problem::None;
        default: return Problem::ManySolutions;
    }
}

Opened Open(std::string_view text) {
    Opened opened = Read(text);
    // A failed read keeps its own problem; its grid was never filled from the text, so counting
    // solutions would tell nothing.
    if (opened.problem != Problem::None) return opened;
    opened.problem = Check(opened.position.givens);
    return opened;
}

int Stars(const Grid& givens) {
    // Bands of the scale that hold the bank's levels: singles; locked
    // candidates and pairs; triples and the small fish; the single-digit
    // patterns, wings, uniqueness, quads, ALS-XZ and short chains; long
    // chains, nice loops, forcing chains and trials.
    const int scale = Rater::Rate(givens).scale;
    if (scale <= 23) return 1;
    if (scale <= 30) return 2;
    if (scale <= 40) return 3;
    if (scale <= 68) return 4;
    return 5;
}

}  // namespace share
