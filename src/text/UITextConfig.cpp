/*
 * Picks the interface language and puts its texts and font on the scene's labels. At creation the
 * language comes from the store or, when none is stored, from the system's language tag; later
 * choices come in through SetSelectLanguage. Both ways pass through Choose, which sets the shared
 * selectLanguage and default face before ConfigLanguage rewrites the labels.
 */
#include "text/UITextConfig.h"

#include <cctype>
#include <string>
#include <vector>

#include "state/SaveLoad.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/System.h"
#include "platform/Widgets.h"
#include "state/UITextDefine.h"

namespace tess {

namespace {

// The bool exists to run the registration during static initialisation; the callback clears the
// face that Choose sets.
const bool registered = OnProcessReset([] { Font::ChooseDefaultFace(nullptr); });

constexpr int kMax = static_cast<int>(UITextLanguage::UILanguageMAX);

// "zh_Hant-TW" -> {"zh", "hant", "tw"}
std::vector<std::string> Subtags(std::string_view tag) {
    // Starts with one empty part, so front() and back() are valid even for an empty tag.
    std::vector<std::string> parts(1);
    for (char ch : tag) {
        if (ch == '-' || ch == '_') parts.emplace_back();
        else if (ch == '.' || ch == '@') break;  // "zh_TW.UTF-8" from LANG
        else parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return parts;
}

}  // namespace

UITextLanguage UITextConfig::LanguageForTag(std::string_view tag) {
    const auto parts = Subtags(tag);
    const std::string& lang = parts.front();
    if (lang == "zh") {
        // A device set to Taiwan, Hong Kong or Macau Chinese reports the
        // region rather than the script; it reads traditional script.
        for (size_t i = 1; i < parts.size(); ++i) {
            // The first matching subtag decides: "zh-Hans-HK" stops at hans and gives
            // SimpleChinese, while "zh-HK" gives TraditionalChinese.
            if (parts[i] == "hans") return UITextLanguage::SimpleChinese;
            if (parts[i] == "hant" || parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo")
                return UITextLanguage::TraditionalChinese;
        }
        // A bare "zh" and tags such as "zh-CN" end here.
        return UITextLanguage::SimpleChinese;
    }
    if (lang == "ja") return UITextLanguage::Japanese;
    if (lang == "ko") return UITextLanguage::Korean;
    if (lang == "es") return UITextLanguage::Spanish;
    if (lang == "fr") return UITextLanguage::French;
    // English, and every other language: Portuguese is reached only through the menu.
    return UITextLanguage::English;
}

UITextLanguage UITextConfig::GetDefaultLanguage() { return LanguageForTag(SystemInfo::Language()); }

const Font* UITextConfig::defautFont() const {
    if (const Text* own = Get<Text>()) return own->font ? own->font : Font::Default();
    return Font::Default();
}

const Font* UITextConfig::FontFor(UITextLanguage language) {
    switch (language) {
        case UITextLanguage::SimpleChinese: return Font::Chinese();
        case UITextLanguage::TraditionalChinese: return Font::TraditionalChinese();
        case UITextLanguage::Japanese: return Font::Japanese();
        case UITextLanguage::Korean: return Font::Korean();
        default: return Font::Latin();
    }
}

void UITextConfig::Choose(int language) {
    selectLanguage = language;
    Font::ChooseDefaultFace(FontFor(static_cast<UITextLanguage>(language)));
}

void UITextConfig::SetSelectLanguage(int value) {
    // The end marker is dropped without a log line, unlike the values that IsLanguage rejects.
    if (value == kMax) return;
    if (!IsLanguage(value)) {
        Log::Error("UITextConfig: " + std::to_string(value) + " is no language; ignored");
        return;
    }
    PreferenceStore::SetInt(SaveLoad::LanguageKey, value);
    // Taken before Choose overwrites selectLanguage. Choosing the current language again still
    // stores it but leaves the labels alone.
    const bool changed = value != selectLanguage;
    Choose(value);
    if (changed) ConfigLanguage(value);
}

void UITextConfig::ConfigLanguage(int select) {
    if (!IsLanguage(select) || UILanguageTxt.empty()) return;
    const Font* font = select == 0 ? (chineseFont ? chineseFont : Font::Chinese()) : defautFont();
    if (UILanguageTxt.size() > static_cast<size_t>(UITextDefine::TextCount))
        Log::Error("UITextConfig: the label list has " + std::to_string(UILanguageTxt.size()) +
                   " entries; those beyond " + std::to_string(UITextDefine::TextCount) + " are left alone");
    const auto& texts = UITextDefine::UIText[static_cast<size_t>(select)];
    // Stops at the shorter of the two lists; a null entry keeps its place, so later labels still
    // get their own index's text.
    for (size_t j = 0; j < UILanguageTxt.size() && j < texts.size(); ++j) {
        Text* label = UILanguageTxt[j];
        if (!label) continue;
        label->text = texts[j];
        label->font = font;
    }
}

void UITextConfig::ConfigTextOnStartUp() {
    int language;
    if (PreferenceStore::HasKey(SaveLoad::LanguageKey)) {
        const int stored = PreferenceStore::GetInt(SaveLoad::LanguageKey, 0);
        // Out-of-range values such as -1 fall back to 0. kMax passes here and becomes 0 further
        // down.
        language = (stored >= 0 && stored <= kMax) ? stored : 0;
    } else {
        language = static_cast<int>(GetDefaultLanguage());
        // Stored at once, so later starts find the key and a changed system language has no effect
        // on them.
        PreferenceStore::SetInt(SaveLoad::LanguageKey, language);
    }
    if (language == kMax) language = 0;
    Choose(language);
    if (selectLanguage != 0) ConfigLanguage(selectLanguage);
}

void UITextConfig::OnCreate() { ConfigTextOnStartUp(); }

}  // namespace tess
