#include "engine/PuzzleShare.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using share::Problem;

const std::string kPuzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// The README's worked example: kPuzzle with a 4 entered at row 1 column 3
// and the marks 6 and 8 at row 1 column 4 (rows and columns from 1).
share::Position Example() {
    share::Position p;
    p.givens = *grid::Parse(kPuzzle);
    p.entries[0][2] = 4;
    p.marks[0][3] = (1u << 5) | (1u << 7);
    return p;
}

std::string Rows(const std::string& line, const std::string& sep = "\n") {
    std::string out;
    for (int r = 0; r < 9; ++r) out += line.substr(static_cast<size_t>(r) * 9, 9) + sep;
    return out;
}

TEST(PuzzleShareTest, PositionCodeIsFixedAndRoundTrips) {
    const std::string code = share::PositionCode(Example());
    // Fixed: the README shows this code; a change here breaks every shared link.
    EXPECT_EQ(code, "P1USjwUsAKggwoAMLgCouAqAkmC4kCCwCICoqAIrgCaDAKAC4LMA");
    EXPECT_EQ(share::Link("https://tessaroo.example/", code), "https://tessaroo.example/#p=" + code);
    EXPECT_EQ(share::Link("", code), code);
    ASSERT_TRUE(share::DecodePosition(code));
    EXPECT_EQ(*share::DecodePosition(code), Example());

    // Every kind of cell in every place: all marks, every digit as entry and given.
    share::Position full;
    for (int i = 0; i < 81; ++i) {
        const int r = i / 9, c = i % 9;
        if (i % 3 == 0) full.givens[r][c] = i % 9 + 1;
        else if (i % 3 == 1) full.entries[r][c] = (i + 4) % 9 + 1;
        else full.marks[r][c] = static_cast<uint16_t>(i * 37 % 511 + 1);
    }
    EXPECT_EQ(*share::DecodePosition(share::PositionCode(full)), full);
    const share::Position empty;
    EXPECT_EQ(share::PositionCode(empty), "P1AAAAAAAAAAAAAAAAAAAAAAAAAAA");
    EXPECT_EQ(*share::DecodePosition(share::PositionCode(empty)), empty);
}

TEST(PuzzleShareTest, DecodeRefusesDamagedPositionCodes) {
    const std::string code = share::PositionCode(Example());
    const std::string cases[] = {
        "",
        "P1",
        "P2" + code.substr(2),                 // a version this game does not know
        code.substr(0, code.size() - 1),       // cut short
        code + "A",                            // one character too many
        code.substr(0, 10) + "." + code.substr(11),  // not of the alphabet
        code.substr(0, code.size() - 1) + "R",       // padding bits set
        "P1" + std::string(27, '_'),           // digit 16 and marks 0 are no cell
        "P1Z" + code.substr(3),                // a given of value 9: digit 10
        "P1p" + code.substr(3),                // an entry of value 9
    };
    for (const std::string& c : cases) EXPECT_FALSE(share::DecodePosition(c)) << c;
}

TEST(PuzzleShareTest, ReadsEveryFormatToTheSameGivens) {
    const Grid want = *grid::Parse(kPuzzle);
    std::string zeros = kPuzzle, dashes = kPuzzle;
    for (char& ch : zeros) ch = ch == '.' ? '0' : ch;
    for (char& ch : dashes) ch = ch == '.' ? '-' : ch;
    const std::string cases[] = {
        kPuzzle,
        zeros + "\r\n",
        dashes,
        "https://tessaroo.example/#p=" + kPuzzle,
        "https://tessaroo.example/#p=53%2E%2E7" + kPuzzle.substr(5),
        "https://tessaroo.example/#p=" + kPuzzle.substr(0, 80) + "%39",  // an escape at the very end
        Rows(kPuzzle),
        Rows(kPuzzle, "\r\n"),
        // 9 lines with the usual separators
        "5 3 . | . 7 . | . . .\n6 . . | 1 9 5 | . . .\n. 9 8 | . . . | . 6 .\n------+-------+------\n"
        "8 . . | . 6 . | . . 3\n4 . . | 8 . 3 | . . 1\n7 . . | . 2 . | . . 6\n------+-------+------\n"
        ". 6 . | . . . | 2 8 .\n. . . | 4 1 9 | . . 5\n. . . | . 8 . | . 7 9\n",
        // .sdm: one puzzle a line, the first is opened
        kPuzzle + "\n" + std::string(81, '.') + "\n",
        // .sdk with a header
        "#ATessaroo team\n#Dfrom a newspaper\n#B04-08-2026\n" + Rows(kPuzzle),
        // .sdk with sections
        "[Puzzle]\n" + Rows(kPuzzle) + "[State]\n" + Rows(std::string(81, '1')),
        // .opensudoku: the first game
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opensudoku version=\"2\"><name>Paper</name>"
        "<!-- exported -->\n<game created=\"1\" state=\"1\" data=\"" + zeros + "\" note=\"a &amp; b\"/>"
        "<game data=\"" + std::string(81, '0') + "\"/></opensudoku>\n",
        "<opensudoku><name>old</name><puzzle>\n" + zeros + "\n</puzzle></opensudoku>",
    };
    for (const std::string& text : cases) {
        const share::Opened o = share::Open(text);
        EXPECT_EQ(o.problem, Problem::None) << text;
        EXPECT_EQ(o.position.givens, want) << text;
        EXPECT_FALSE(o.position.HasPlay()) << text;
    }
    const share::Opened pos = share::Open("#p=" + share::PositionCode(Example()));
    EXPECT_EQ(pos.problem, Problem::None);
    EXPECT_EQ(pos.position, Example());
}

TEST(PuzzleShareTest, MalformedInputsNameTheirProblem) {
    const std::string good = kPuzzle;
    std::string two = good;  // two givens fewer than a unique puzzle needs
    two[0] = '.';
    two[1] = '.';
    two[4] = '.';
    two[9] = '.';
    std::string clash = good;
    clash[2] = '5';  // a second 5 in the first row
    struct Case {
        const char* why;
        std::string text;
        Problem problem;
    };
    const Case cases[] = {
        {"empty", "", Problem::NotAPuzzle},
        {"blanks", " \n\t\n", Problem::NotAPuzzle},
        {"short", good.substr(1), Problem::NotAPuzzle},
        {"long", good + "1", Problem::NotAPuzzle},
        {"letters", "x" + good.substr(1), Problem::NotAPuzzle},
        {"eight lines", Rows(good).substr(10), Problem::NotAPuzzle},
        {"ten lines", Rows(good) + "123456789\n", Problem::NotAPuzzle},
        {"a line of eight", Rows(good).replace(0, 9, "53..7..."), Problem::NotAPuzzle},
        {"empty grid", std::string(81, '.'), Problem::ManySolutions},
        {"two solutions and more", two, Problem::ManySolutions},
        {"clashing givens", clash, Problem::NoSolution},
        {"no completion", "12345678........9" + std::string(64, '.'), Problem::NoSolution},
        {"broken XML", "<opensudoku><game data=\"" + good + "\"></opensudoku>", Problem::NotAPuzzle},
        {"unterminated XML", "<opensudoku><game data=\"" + good, Problem::NotAPuzzle},
        {"XML without a game", "<opensudoku><name>x</name></opensudoku>", Problem::NotAPuzzle},
        {"other XML", "<html><game data=\"" + good + "\"/></html>", Problem::NotAPuzzle},
        {"sdk without grid", "#ATessaroo team\n#Dnothing here\n", Problem::NotAPuzzle},
        {"sdk with a short grid", "#Ax\n" + Rows(good).substr(0, 80), Problem::NotAPuzzle},
        {"damaged position", "#p=P1AAAA", Problem::NotAPuzzle},
        {"too big", std::string(share::kMaxText + 1, '.'), Problem::NotAPuzzle},
    };
    for (const Case& c : cases) EXPECT_EQ(share::Open(c.text).problem, c.problem) << c.why;
}

TEST(PuzzleShareTest, StarsFollowTheHardestTechnique) {
    // An easy singles puzzle and an extreme one from the bank builder's probes.
    EXPECT_EQ(share::Stars(*grid::Parse(kPuzzle)), 1);
    EXPECT_EQ(share::Stars(*grid::Parse(
                  ".4..........56...9..78..1..2.3....5...5.8..316.....8..3.69..7...54.3........51...")),
              5);
}

}  // namespace
