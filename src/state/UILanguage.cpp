/*
 * Looks up interface texts in the selected language and fills placeholders in them.
 */
#include "state/UILanguage.h"

#include <string_view>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "state/UITextDefine.h"

namespace tess {

namespace {
// A process reset returns the selection to language 0.
const bool registered = OnProcessReset([] { UILanguage::selectLanguage = 0; });
}  // namespace

std::string UILanguage::Fill(std::string text, std::initializer_list<std::pair<const char*, std::string>> values) {
    for (const auto& [key, value] : values) {
        const std::string_view k(key);
        // Resumes behind the inserted value, so a value containing its own key is not replaced
        // again. Keys must not be empty.
        for (size_t at = text.find(k); at != std::string::npos; at = text.find(k, at + value.size()))
            text.replace(at, k.size(), value);
    }
    return text;
}

const std::string& UILanguage::GetText(UITextIndex textIndex) {
    static const std::string empty;
    const int i = static_cast<int>(textIndex);
    if (i < 0 || i >= UITextDefine::TextCount) {
        Log::Error("UITextConfig: no text " + std::to_string(i));
        return empty;
    }
    // An unknown language number falls back to language 0.
    const int lang = IsLanguage(selectLanguage) ? selectLanguage : 0;
    return UITextDefine::UIText[static_cast<size_t>(lang)][static_cast<size_t>(i)];
}

}  // namespace tess
