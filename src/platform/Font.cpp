/*
 * Hands out each font as a function-local static, so its address stays the same and pointers to it
 * can be kept and compared. A font without a file has no face of its own: Face() looks up the
 * chosen default at each call, so a later ChooseDefaultFace changes what it resolves to.
 */
#include "platform/Sprite.h"

namespace tess {

// Each face file holds what its languages show (see cmake/Fonts.cmake); the
// four CJK faces give each language its own glyph forms.
namespace {

// Only the pointer is kept, so the chosen font must outlive the choice.
const Font* chosenDefault = nullptr;

}  // namespace

const Font& Font::Face() const {
    if (!file.empty()) return *this;
    return chosenDefault ? *chosenDefault : *Chinese();
}

const Font* Font::Default() {
    static const Font f{"default", ""};
    return &f;
}

// Null or a face without a file clears the choice, which keeps Face() from resolving to another
// font that has no file.
void Font::ChooseDefaultFace(const Font* face) { chosenDefault = face && !face->file.empty() ? face : nullptr; }

const Font* Font::Chinese() {
    static const Font f{"Noto Sans CJK SC", "tessaroo-sc.otf"};
    return &f;
}

const Font* Font::TraditionalChinese() {
    static const Font f{"Noto Sans CJK TC", "tessaroo-tc.otf"};
    return &f;
}

const Font* Font::Japanese() {
    static const Font f{"Noto Sans CJK JP", "tessaroo-jp.otf"};
    return &f;
}

const Font* Font::Korean() {
    static const Font f{"Noto Sans CJK KR", "tessaroo-kr.otf"};
    return &f;
}

const Font* Font::Latin() {
    static const Font f{"Noto Sans CJK (Latin)", "tessaroo-latin.otf"};
    return &f;
}

const Font* Font::Bold() {
    static const Font f{"Noto Sans CJK Bold", "tessaroo-bold.otf"};
    return &f;
}

const Font* Font::Icons() {
    static const Font f{"Material Icons", "tessaroo-icons.ttf"};
    return &f;
}

const std::vector<const Font*>& Font::Faces() {
    static const std::vector<const Font*> all{Chinese(), TraditionalChinese(), Japanese(), Korean(),
                                              Latin(),   Bold(),               Icons()};
    return all;
}

}  // namespace tess
