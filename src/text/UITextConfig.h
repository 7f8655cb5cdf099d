#pragma once
// The text configuration on "LanguageManager": chooses the language when the
// scene is created, relabels the scene's label list when it changes, and looks
// up single texts for code that composes them (the chosen language and the
// lookup live in state/UILanguage.h; UITextConfig::GetText names the same). The scene's labels are authored
// in Simplified Chinese with the Chinese font, so that language relabels
// nothing at start-up.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Scene.h"
#include "state/UILanguage.h"
#include "state/UITextIndex.h"
#include "state/UITextLanguage.h"

namespace tess {

class Text;
struct Font;

class UITextConfig : public Component, public UILanguage {
public:
    // Scene data.
    const Font* chineseFont = nullptr;  // nullptr = Font::Chinese()
    // Entry j shows text j (UITextIndex order), or is empty; at most UITextMAX entries.
    std::vector<Text*> UILanguageTxt;

    // The font of the Text on this object (for every language but Simplified
    // Chinese); Font::Default() when there is none. Font::Default() draws with
    // the chosen language's face, FontFor(selectLanguage).
    const Font* defautFont() const;
    // The face that holds a language's texts.
    static const Font* FontFor(UITextLanguage language);

    // Chooses a language (stored at once); UILanguageMAX is ignored.
    void SetSelectLanguage(int value);
    void SetSelectLanguage(UITextLanguage value) { SetSelectLanguage(static_cast<int>(value)); }

    // Relabels the label list in language select.
    void ConfigLanguage(int select);
    void ConfigTextOnStartUp();
    void OnCreate() override;  // ConfigTextOnStartUp

    // The language that fits a system language tag ("pt-br", "zh-hant", "de").
    static UITextLanguage LanguageForTag(std::string_view tag);

private:
    static UITextLanguage GetDefaultLanguage();
    // Sets selectLanguage and the face that Font::Default() stands for.
    static void Choose(int language);
};

}  // namespace tess
