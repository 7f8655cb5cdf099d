#pragma once
// The fixed table of interface texts: 8 languages x UITextMAX texts, every cell filled.
#include <array>
#include <string>

#include "state/UITextIndex.h"
#include "state/UITextLanguage.h"

namespace tess {

class UITextDefine {
public:
    static constexpr int LanguageCount = static_cast<int>(UITextLanguage::UILanguageMAX);
    static constexpr int TextCount = static_cast<int>(UITextIndex::UITextMAX);
    using Table = std::array<std::array<std::string, TextCount>, LanguageCount>;

    // [language][text]
    static const Table UIText;
    // Each language named in itself, for the language menu: [language].
    static const std::array<std::string, LanguageCount> LanguageName;
};

}  // namespace tess
