#include "platform/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Renderer.h"

namespace tess {

namespace {

constexpr float kTolerancePx = 0.5f;
// A single line that needs less shrinking than this is kept on one line
// rather than broken into two larger ones.
constexpr float kKeepOneLine = 0.85f;

// The code point starting at s[i]; i moves past it. Bad bytes read as themselves.
char32_t Next(const std::string& s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
    ++i;
    for (; extra > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; --extra, ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Scripts written without spaces between words: a line may break between
// any two of their characters. Korean is written with spaces and, like Latin,
// breaks only there.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
}

// Never at the start of a line: closing punctuation, small kana, the long-vowel mark.
bool IsClosing(char32_t c) {
    static constexpr char32_t kClosing[] = {
        U')', U']', U'}', U'!', U'?', U',', U'.', U':', U';', U'\'', U'"', U'%', 0xBB /* » */, 0x2019, 0x201D,
        0x3001, 0x3002, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301F, 0x30FB, 0x30FC,
        0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D, 0xFF61, 0xFF64,
        // small kana
        0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x30A1, 0x30A3, 0x30A5,
        0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6};
    return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

// Never at the end of a line.
bool IsOpening(char32_t c) {
    static constexpr char32_t kOpening[] = {U'(', U'[', U'{', 0xAB /* « */, 0xBF /* ¿ */, 0xA1 /* ¡ */, 0x2018,
                                            0x201C, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010, 0x3014, 0x3016,
                                            0x3018, 0x301D, 0xFF08, 0xFF3B, 0xFF5B};
    return std::find(std::begin(kOpening), std::end(kOpening), c) != std::end(kOpening);
}

bool IsHiragana(char32_t c) { return c >= 0x3040 && c <= 0x309F; }

// A break inside a word of a script written without spaces: between two of its
// characters, except after a run of kana particles or inflections that a new
// word (kanji, katakana) follows ("数字から|入力").
bool InsideWord(char32_t prev, char32_t c) {
    if (!IsCjk(prev) || !IsCjk(c) || IsClosing(prev)) return false;
    return !(IsHiragana(prev) && !IsHiragana(c));
}

// A number stays on the line of the word before it ("row 7", "remove 6").
bool CanBreakBefore(char32_t prev, char32_t c) {
    if (!prev || IsSpace(c) || IsClosing(c)) return false;
    if (IsSpace(prev)) return c < U'0' || c > U'9';
    if (IsOpening(prev)) return false;
    if (IsHangul(c) || IsHangul(prev)) return false;
    if (prev == U'-') return true;
    return IsCjk(c) || IsCjk(prev);
}

// The pieces a paragraph may break between, each with its trailing spaces.
std::vector<std::string> Pieces(const std::string& paragraph) {
    std::vector<std::string> pieces;
    char32_t prev = 0;
    for (size_t i = 0; i < paragraph.size();) {
        const size_t at = i;
        const char32_t c = Next(paragraph, i);
        if (pieces.empty() || CanBreakBefore(prev, c)) pieces.emplace_back();
        pieces.back().append(paragraph, at, i - at);
        prev = c;
    }
    return pieces;
}

std::string TrimEnd(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

std::vector<std::string> Paragraphs(const std::string& utf8) {
    std::vector<std::string> out(1);
    for (char ch : utf8) {
        if (ch == '\r') continue;
        if (ch == '\n') out.emplace_back();
        else out.back() += ch;
    }
    return out;
}

struct Measurer {
    RenderBackend& backend;
    const Font* font;

    float Width(const std::string& line, float px) const {
        float w = 0, h = 0;
        if (!line.empty()) backend.MeasureText(line, font, px, &w, &h);
        return w;
    }
    TextLayout Finish(std::vector<std::string> lines, float px, TextBox box) const {
        TextLayout l;
        l.pixelSize = px;
        l.lines = int(lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i) l.text += '\n';
            l.text += TrimEnd(lines[i]);
        }
        float w = 0, h = 0;
        backend.MeasureText(l.text, font, px, &w, &h);
        l.width = w;
        l.height = h;
        l.fits = w <= box.width + kTolerancePx && (l.lines < 2 || h <= box.height + kTolerancePx);
        return l;
    }
    // Greedy breaking of every paragraph at the box width.
    std::vector<std::string> Wrap(const std::vector<std::string>& paragraphs, float px, float width) const {
        std::vector<std::string> lines;
        for (const std::string& p : paragraphs) {
            std::string line;
            for (const std::string& piece : Pieces(p)) {
                if (!line.empty() && Width(TrimEnd(line + piece), px) > width + kTolerancePx) {
                    lines.push_back(line);
                    line.clear();
                }
                line += piece;
            }
            lines.push_back(line);
        }
        return lines;
    }
    // The break that makes the wider of two lines narrowest, between words where
    // there is such a break; empty when there is no break.
    std::vector<std::string> TwoLines(const std::string& text, float px) const {
        const std::vector<std::string> pieces = Pieces(text);
        std::vector<std::string> best;
        float bestWidth = 0;
        bool bestInside = true;
        for (size_t cut = 1; cut < pieces.size(); ++cut) {
            std::string a, b;
            for (size_t i = 0; i < pieces.size(); ++i) (i < cut ? a : b) += pieces[i];
            const float w = std::max(Width(TrimEnd(a), px), Width(TrimEnd(b), px));
            const bool inside = InsideWord(LastOf(pieces[cut - 1]), FirstOf(pieces[cut]));
            if (best.empty() || (bestInside && !inside) || (inside == bestInside && w < bestWidth)) {
                best = {a, b};
                bestWidth = w;
                bestInside = inside;
            }
        }
        return best;
    }
    static char32_t FirstOf(const std::string& piece) {
        size_t i = 0;
        return piece.empty() ? 0 : Next(piece, i);
    }
    static char32_t LastOf(const std::string& piece) {
        char32_t last = 0;
        for (size_t i = 0; i < piece.size();) last = Next(piece, i);
        return last;
    }
};

// The largest whole pixel size from `low` to `high` for which `fits` holds,
// or 0 when none does (assumes that what fits at a size fits at every smaller one).
template <class Fits> float Largest(int low, int high, Fits fits) {
    if (fits(high)) return float(high);
    if (!fits(low)) return 0;
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return float(low);
}

}  // namespace

TextLayout LayOutText(RenderBackend& backend, const std::string& utf8, const Font* font, float pixelSize,
                      float minPixelSize, TextBox box, bool wrap) {
    const Measurer m{backend, font};
    const int full = std::max(1, int(std::lround(pixelSize)));
    const int floor = std::clamp(int(std::ceil(minPixelSize)), 1, full);
    const std::vector<std::string> paragraphs = Paragraphs(utf8);

    if (wrap) {
        auto at = [&](int px) { return m.Finish(m.Wrap(paragraphs, float(px), box.width), float(px), box); };
        const float size = Largest(floor, full, [&](int px) { return at(px).fits; });
        return at(size > 0 ? int(size) : floor);
    }

    auto oneLine = [&](int px) { return m.Finish(paragraphs, float(px), box); };
    const TextLayout whole = oneLine(full);
    if (whole.fits) return whole;
    const float one = Largest(floor, full, [&](int px) { return oneLine(px).fits; });
    if (one >= kKeepOneLine * float(full)) return oneLine(int(one));
    // Two lines where the box has the height for them.
    if (paragraphs.size() == 1) {
        auto twoLines = [&](int px) {
            std::vector<std::string> lines = m.TwoLines(paragraphs[0], float(px));
            if (lines.empty()) {
                TextLayout none;
                none.fits = false;
                return none;
            }
            return m.Finish(std::move(lines), float(px), box);
        };
        const float two = Largest(floor, full, [&](int px) { return twoLines(px).fits; });
        if (two > one) return twoLines(int(two));
    }
    return oneLine(one > 0 ? int(one) : floor);
}

}  // namespace tess
