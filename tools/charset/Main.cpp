// tessaroo-charset: the characters each face file of the game must hold, as
// the font build cuts them (cmake/Fonts.cmake). They come from the text table
// and the icon list, so a new text is covered by the next build.
//
//   tessaroo-charset             every face file and its number of characters
//   tessaroo-charset FILE        FILE's code points, one "U+XXXX" a line, sorted

#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "platform/Icons.h"
#include "platform/Sprite.h"
#include "platform/Utf8.h"
#include "state/UITextDefine.h"
#include "text/UITextConfig.h"

namespace tess {
namespace {

using Charset = std::set<char32_t>;

void AddRange(Charset& set, char32_t first, char32_t last) {
    for (char32_t c = first; c <= last; ++c) set.insert(c);
}

void AddText(Charset& set, const std::string& utf8) {
    for (char32_t c : CodePoints(utf8))
        if (c >= 0x20 && c != 0x7F) set.insert(c);
}

std::map<std::string, Charset> Charsets() {
    // Every text face holds ASCII, Latin-1 and the common punctuation, so
    // digits, times and composed labels draw in any language.
    Charset common;
    AddRange(common, 0x20, 0x7E);
    AddRange(common, 0xA0, 0xFF);
    AddRange(common, 0x2010, 0x2027);
    Charset cjk = common;
    AddRange(cjk, 0x3000, 0x303F);  // CJK punctuation
    AddRange(cjk, 0xFF01, 0xFF5E);  // full-width forms

    std::map<std::string, Charset> sets;
    sets[Font::Latin()->file] = common;
    sets[Font::Bold()->file] = common;
    for (const Font* f : {Font::Chinese(), Font::TraditionalChinese(), Font::Japanese(), Font::Korean()})
        sets[f->file] = cjk;
    for (int l = 0; l < UITextDefine::LanguageCount; ++l) {
        Charset& set = sets[UITextConfig::FontFor(static_cast<UITextLanguage>(l))->file];
        for (const std::string& text : UITextDefine::UIText[size_t(l)]) AddText(set, text);
        AddText(set, UITextDefine::LanguageName[size_t(l)]);
        AddText(sets[Font::Latin()->file], UITextDefine::LanguageName[size_t(l)]);  // the language menu
    }
    Charset& icons = sets[Font::Icons()->file];
    for (const icons::Entry& icon : icons::kAll) icons.insert(icon.codePoint);
    return sets;
}

}  // namespace
}  // namespace tess

int main(int argc, char** argv) {
    const auto sets = tess::Charsets();
    if (argc == 1) {
        for (const auto& [file, set] : sets) std::cout << file << ' ' << set.size() << '\n';
        return 0;
    }
    const std::string arg = argv[1];
    if (argc > 2 || arg == "-h" || arg == "--help") {
        (arg == "-h" || arg == "--help" ? std::cout : std::cerr) << "usage: tessaroo-charset [FACE_FILE]\n";
        return arg == "-h" || arg == "--help" ? 0 : 2;
    }
    auto it = sets.find(arg);
    if (it == sets.end()) {
        std::cerr << "tessaroo-charset: no face file " << arg << "\n";
        return 2;
    }
    for (char32_t c : it->second) std::printf("U+%04X\n", unsigned(c));
    return 0;
}
