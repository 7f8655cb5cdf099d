#pragma once
// How a label goes into its box. A text that is wider than its box shrinks,
// down to a floor size; where the box is tall enough it is broken into two
// lines instead (a label that wraps takes as many lines as the box holds).
// Lines break by each script's rule, here and only here for every label:
// Latin and Korean at spaces (and after a hyphen), Chinese and Japanese
// between characters; never before closing punctuation (。、」）, small kana)
// nor after opening punctuation (「（). A label broken in two takes, in
// Japanese, a break between words (after kana, before kanji or katakana)
// where it has one. Everything is measured through RenderBackend::MeasureText, so
// the result is what the backend will draw.
#include <string>

namespace tess {

class RenderBackend;
struct Font;

struct TextLayout {
    std::string text;     // as drawn: lines joined by '\n', no '\r'
    float pixelSize = 0;  // as drawn (whole pixels)
    int lines = 1;
    float width = 0, height = 0;  // of the drawn text, pixels
    bool fits = true;             // inside the box (the height counts for several lines only)
};

struct TextBox {
    float width = 0, height = 0;  // pixels
};

// `minPixelSize` is the floor; `wrap` lets the text take every line the box holds.
TextLayout LayOutText(RenderBackend& backend, const std::string& utf8, const Font* font, float pixelSize,
                      float minPixelSize, TextBox box, bool wrap);

}  // namespace tess
