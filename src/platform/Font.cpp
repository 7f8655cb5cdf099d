#include "platform/Sprite.h"

namespace tess {

// Noto Sans CJK covers Latin (with the accents of Spanish, French and
// Portuguese), Chinese, Japanese kana and Hangul, so two faces serve all eight
// languages; the JP face gives Japanese its own glyph forms.
const Font* Font::Chinese() {
    static const Font f{"Noto Sans CJK SC", "Noto Sans CJK SC:style=Regular"};
    return &f;
}

const Font* Font::Default() {
    static const Font f{"Noto Sans CJK JP", "Noto Sans CJK JP:style=Regular"};
    return &f;
}

const Font* Font::Bold() {
    static const Font f{"Noto Sans CJK SC Bold", "Noto Sans CJK SC:style=Bold"};
    return &f;
}

const Font* Font::Icons() {
    static const Font f{"Material Icons", "Material Icons"};
    return &f;
}

}  // namespace tess
