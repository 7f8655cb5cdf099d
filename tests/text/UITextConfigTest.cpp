// Choosing the language at start-up and from the menu, relabelling the label
// list, and looking up texts.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/System.h"
#include "platform/Widgets.h"
#include "text/UITextConfig.h"
#include "state/UITextDefine.h"

namespace tess {
namespace {

using L = UITextLanguage;
using I = UITextIndex;

// Reads an expected text straight from the table, language first, so the tests follow the data
// instead of repeating it. Neither index is checked here; callers keep both in range.
const std::string& Cell(int lang, int index) {
    return UITextDefine::UIText[static_cast<size_t>(lang)][static_cast<size_t>(index)];
}

// "LanguageManager" with its own label (whose font is the default font) and a
// label list of three labels showing texts 0 and 1, entry 2 empty, and text 3.
class UITextConfigTest : public ::testing::Test {
protected:
    static constexpr int kUnchanged = -1;

    // Resetting the statics and the store keeps a "Language" key written by one test from deciding
    // the next one.
    void SetUp() override {
        ResetProcessState();
        PreferenceStore::UseMemory();
        SystemInfo::SetLanguageOverride("");
    }
    // The override is process-wide, so it is cleared again for tests outside this fixture.
    void TearDown() override {
        SystemInfo::SetLanguageOverride("");
        ResetProcessState();
    }

    // Builds the scene and runs its start-up, as a scene load does.
    UITextConfig* Load() {
        // The builder captures this fixture and fills config and labels, so it may run only while
        // the fixture lives.
        SceneManager::Register("TextConfig", [this](Scene& scene) {
            SceneObject* manager = scene.AddRoot("LanguageManager");
            manager->Add<Text>()->font = Font::Default();
            config = manager->Add<UITextConfig>();
            config->chineseFont = Font::Chinese();
            // A test may call Load several times; pointers into the former scene are dropped
            // before new ones are added.
            labels.clear();
            for (int j = 0; j < 4; ++j) {
                Text* t = manager->AddChild("Label" + std::to_string(j))->Add<Text>();
                t->text = Cell(0, j);  // authored in Simplified Chinese
                t->font = Font::Chinese();
                labels.push_back(t);
            }
            // The null entry stands for a gap that relabelling has to skip without shifting the
            // rest: label 3 must get text 3, not text 2.
            config->UILanguageTxt = {labels[0], labels[1], nullptr, labels[3]};
        });
        // The scene is built and started before this returns, so the stored language and the
        // system override must be set before Load, and config and labels can be used right after
        // it.
        SceneManager::LoadSceneNow("TextConfig");
        return config;
    }

    // Whether every listed label shows language `lang` in `font`.
    void ExpectLabels(int lang, const Font* font) {
        for (int j : {0, 1, 3}) {
            EXPECT_EQ(labels[j]->text, Cell(lang, j)) << "label " << j;
            EXPECT_EQ(labels[j]->font, font) << "label " << j;
        }
        // Label 2 exists in the scene but its list entry is null, so it keeps its authored text
        // whatever `lang` is.
        EXPECT_EQ(labels[2]->text, Cell(0, 2)) << "not in the list";
    }

    UITextConfig* config = nullptr;
    std::vector<Text*> labels;
};

// With nothing stored, the system's code decides and the choice is written to the store. "zh-tw"
// gives Traditional Chinese, while "de" gives English, and so does "pt-br" although Portuguese is
// among the languages.
TEST_F(UITextConfigTest, FirstStartFollowsTheSystemLanguage) {
    struct Case {
        const char* system;
        L language;
    };
    const Case cases[] = {
        {"pt-br", L::English},       {"zh", L::SimpleChinese},         {"de", L::English},
        {"zh-hans", L::SimpleChinese}, {"zh-hant", L::TraditionalChinese}, {"zh-tw", L::TraditionalChinese},
        {"ja", L::Japanese},         {"ko-kr", L::Korean},             {"es-mx", L::Spanish},
        {"fr", L::French},           {"en-us", L::English},            {"", L::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // SetUp ran once for the whole loop, so its reset is repeated here; otherwise the language
        // stored by the previous case would win.
        ResetProcessState();
        PreferenceStore::UseMemory();
        SystemInfo::SetLanguageOverride(c.system);
        Load();
        const int lang = static_cast<int>(c.language);
        EXPECT_EQ(UITextConfig::SelectLanguage(), lang);
        EXPECT_EQ(PreferenceStore::GetInt("Language", -1), lang);
        // Simplified Chinese rewrites nothing: the labels keep their authored font.
        ExpectLabels(lang, lang == 0 ? Font::Chinese() : Font::Default());
        // Labels point at the shared default font, whose face follows the language, so the face
        // needs a check of its own beside the label's font pointer.
        EXPECT_EQ(&Font::Default()->Face(), UITextConfig::FontFor(c.language));
    }
}

// Portuguese is 7, so 8 is the first number past the languages, 9 lies further out and -1 lies
// below. The "fr" override shows that such a value does not fall back to the system language.
TEST_F(UITextConfigTest, StoredValueBeyondTheLanguagesGivesSimplifiedChineseAndStays) {
    for (int stored : {9, 8, -1}) {
        SCOPED_TRACE(stored);
        PreferenceStore::SetInt("Language", stored);
        SystemInfo::SetLanguageOverride("fr");
        Load();
        EXPECT_EQ(UITextConfig::SelectLanguage(), 0);
        // The default of 0 differs from all three stored values, so a deleted key would fail here
        // too.
        EXPECT_EQ(PreferenceStore::GetInt("Language", 0), stored);
        ExpectLabels(0, Font::Chinese());
    }
}

TEST_F(UITextConfigTest, StoredLanguageWinsOverTheSystem) {
    PreferenceStore::SetInt("Language", static_cast<int>(L::Korean));
    SystemInfo::SetLanguageOverride("fr");
    Load();
    EXPECT_EQ(UITextConfig::SelectLanguage(), static_cast<int>(L::Korean));
    ExpectLabels(static_cast<int>(L::Korean), Font::Default());
}

TEST_F(UITextConfigTest, ChoosingTheSameLanguageStoresAgainWithoutRelabelling) {
    PreferenceStore::SetInt("Language", static_cast<int>(L::English));
    Load();
    // The marker and the deleted key tell the two effects apart: the key has to come back while
    // the label stays untouched.
    labels[0]->text = "marker";
    PreferenceStore::DeleteKey("Language");
    config->SetSelectLanguage(L::English);
    EXPECT_EQ(PreferenceStore::GetInt("Language", -1), 1);
    EXPECT_EQ(labels[0]->text, "marker");
}

TEST_F(UITextConfigTest, SwitchingRelabelsWithTheFontOfTheLanguage) {
    PreferenceStore::SetInt("Language", static_cast<int>(L::English));
    Load();
    // At start-up the labels already carry the Chinese text and font; here they show English, so
    // switching to language 0 must really rewrite them.
    config->SetSelectLanguage(L::SimpleChinese);
    EXPECT_EQ(PreferenceStore::GetInt("Language", -1), 0);
    ExpectLabels(0, Font::Chinese());
    EXPECT_EQ(&Font::Default()->Face(), Font::Chinese());
    config->SetSelectLanguage(L::Portuguese);
    EXPECT_EQ(UITextConfig::SelectLanguage(), static_cast<int>(L::Portuguese));
    ExpectLabels(static_cast<int>(L::Portuguese), Font::Default());
    EXPECT_EQ(&Font::Default()->Face(), Font::Latin());  // drawn in the Latin face
    config->SetSelectLanguage(L::TraditionalChinese);
    EXPECT_EQ(&Font::Default()->Face(), Font::TraditionalChinese());
}

// The same index is looked up before and after the switch, so a text cached by the first call
// would be noticed.
TEST_F(UITextConfigTest, GetTextUsesTheLanguageChosenLast) {
    PreferenceStore::SetInt("Language", static_cast<int>(L::English));
    Load();
    EXPECT_EQ(UITextConfig::GetText(I::Level), "Level");
    config->SetSelectLanguage(L::French);
    EXPECT_EQ(UITextConfig::GetText(I::Level), "Niveau");
}

TEST_F(UITextConfigTest, ChoosingTheEndMarkerChangesNothing) {
    PreferenceStore::SetInt("Language", static_cast<int>(L::Spanish));
    Load();
    // With the key gone, a rejected choice that still wrote to the store would show; 12 tries a
    // plain number beyond the languages.
    PreferenceStore::DeleteKey("Language");
    config->SetSelectLanguage(L::UILanguageMAX);
    config->SetSelectLanguage(12);
    EXPECT_FALSE(PreferenceStore::HasKey("Language"));
    EXPECT_EQ(UITextConfig::SelectLanguage(), static_cast<int>(L::Spanish));
    ExpectLabels(static_cast<int>(L::Spanish), Font::Default());
}

TEST_F(UITextConfigTest, WithoutALabelListRelabellingIsANoOp) {
    PreferenceStore::SetInt("Language", static_cast<int>(L::English));
    Load();
    config->UILanguageTxt.clear();
    config->SetSelectLanguage(L::Japanese);
    EXPECT_EQ(UITextConfig::SelectLanguage(), static_cast<int>(L::Japanese));
    // The selection moved on to Japanese, but label 0 keeps the English text from start-up because
    // the emptied list no longer reaches it.
    EXPECT_EQ(labels[0]->text, Cell(1, 0));
}

}  // namespace
}  // namespace tess
