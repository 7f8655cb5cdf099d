// Line breaking by script: wherever a label breaks, Korean and Latin break at
// spaces only, and never before a number; Chinese and Japanese between
// characters but never before closing punctuation nor after opening punctuation.
#include "platform/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Renderer.h"

namespace tess {
namespace {

// Splits at every newline and starts with one empty line, so the result is never empty: "" gives
// {""} and "a\n" gives {"a", ""}. Going byte by byte is fine for UTF-8, where no multi-byte
// character contains the newline byte.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out(1);
    for (char ch : text) {
        if (ch == '\n') out.emplace_back();
        else out.back() += ch;
    }
    return out;
}

// The search with rfind may only match at position 0, so it is a plain prefix test. Marks are
// strings, not chars, because the CJK ones take several bytes in UTF-8.
bool StartsWithAny(const std::string& s, const std::vector<std::string>& marks) {
    for (const auto& m : marks)
        if (s.rfind(m, 0) == 0) return true;
    return false;
}

// The size is compared first because s.size() - m.size() is unsigned: for a line shorter than the
// mark it would wrap around and compare would throw.
bool EndsWithAny(const std::string& s, const std::vector<std::string>& marks) {
    for (const auto& m : marks)
        if (s.size() >= m.size() && s.compare(s.size() - m.size(), m.size(), m) == 0) return true;
    return false;
}

TEST(TextLayout, LinesBreakByEachScriptsRule) {
    struct Case {
        const char* name;
        std::string text;
        bool atSpacesOnly;
    };
    const Case cases[] = {
        {"Korean", "이 칸에는 3행에 들어갈 수 있는 숫자가 하나뿐입니다.", true},
        {"Latin", "Hidden single: in row 3, the digit 4 fits only here.", true},
        {"Latin list", "Look at the cells with few candidates in row 7, box 8 and box 9.", true},
        {"Japanese", "ヒドゥンシングル：第3行では、4が入るのはここだけです。次は「この列」を見てください。", false},
        {"Chinese", "排除法：在第3行中，4只能填在这里（见「高亮」的格子）。", false},
    };
    const std::vector<std::string> closing = {"。", "、", "」", "）", "，", "：", "ょ", "ー", ".", ",", ":"};
    const std::vector<std::string> opening = {"「", "（"};
    NullRenderBackend backend;
    for (const Case& k : cases) {
        for (float width : {60.0f, 90.0f, 140.0f, 200.0f}) {
            SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(int(width)));
            const TextLayout l = LayOutText(backend, k.text, nullptr, 10, 10, {width, 1000}, true);
            const std::vector<std::string> lines = Lines(l.text);
            ASSERT_GE(lines.size(), 2u) << "the box is narrow enough to break";
            std::string joined;
            for (size_t i = 0; i < lines.size(); ++i) {
                EXPECT_FALSE(i > 0 && StartsWithAny(lines[i], closing)) << "line " << i << ": " << lines[i];
                EXPECT_FALSE(i > 0 && k.atSpacesOnly && lines[i][0] >= '0' && lines[i][0] <= '9')
                    << "a number parted from its word, line " << i << ": " << lines[i];
                EXPECT_FALSE(i + 1 < lines.size() && EndsWithAny(lines[i], opening)) << "line " << i << ": " << lines[i];
                if (i > 0 && k.atSpacesOnly) joined += ' ';
                joined += lines[i];
            }
            // Nothing lost; spaced scripts break only where a space was.
            EXPECT_EQ(joined, k.text);
        }
    }
}

// Measures each line apart: half the pixel size per byte, the widest line.
struct LineBackend : NullRenderBackend {
    void MeasureText(const std::string& utf8, const Font*, float px, float* w, float* h) override {
        const std::vector<std::string> lines = Lines(utf8);
        std::size_t widest = 0;
        for (const auto& l : lines) widest = std::max(widest, l.size());
        *w = float(widest) * px * 0.5f;
        *h = float(lines.size()) * px * 1.2f;
    }
};

// A label too long for one line takes two: in Japanese between words (after a
// particle, before the next word) rather than at the middle of a word; where
// no such break is, at the middle.
TEST(TextLayout, ALabelOnTwoLinesBreaksBetweenWords) {
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {
        {"数字から入力", "数字から\n入力"},
        {"数字优先输入", "数字优\n先输入"},
        {"Digit first entry", "Digit\nfirst entry"},
    };
    LineBackend backend;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const float width = float(k.text.size()) * 10 * 0.5f * 0.7f;  // a single line would shrink by 30%
        const TextLayout l = LayOutText(backend, k.text, nullptr, 10, 1, {width, 100}, false);
        EXPECT_EQ(l.text, k.expected);
        EXPECT_EQ(l.pixelSize, 10) << "two lines at full size";
    }
}

}  // namespace
}  // namespace tess
