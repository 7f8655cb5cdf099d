#pragma once
// The chosen interface language and the lookup of single texts in it. The
// language is process-wide and recomputed at every scene load by the text
// configuration (text/UITextConfig), which is the only part that chooses it.
#include <initializer_list>
#include <string>
#include <utility>

#include "state/UITextIndex.h"
#include "state/UITextLanguage.h"

namespace tess {

class UILanguage {
public:
    // The chosen UITextLanguage.
    static inline int selectLanguage = 0;

    static int SelectLanguage() { return selectLanguage; }
    static bool IsLanguage(int value) {
        return value >= 0 && value < static_cast<int>(UITextLanguage::UILanguageMAX);
    }

    // The text in the chosen language (the first language when the choice is
    // out of range; an empty text, logged, for an index outside the table).
    static const std::string& GetText(UITextIndex textIndex);
    // A text with its placeholders ("{n}") replaced by their values.
    static std::string Fill(std::string text, std::initializer_list<std::pair<const char*, std::string>> values);
};

}  // namespace tess
