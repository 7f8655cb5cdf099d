// The stored encodings: grid and tag strings, flags, toggles, colours, and
// what a damaged value reads as.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <regex>
#include <sstream>

#include "game/GameData.h"
#include "state/SaveLoad.h"
#include "game/StatisticData.h"
#include "game/GameSave.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "platform/System.h"
#include "style/StyleManager.h"
#include "text/UITextConfig.h"

namespace tess {
namespace {

// Pins the stored form of grids, tags, flags, toggles and colours, and what absent or damaged
// values read as. The fixture tests run on an in-memory store between two resets of process state.
// They write through SaveLoad and look at the raw value through PreferenceStore, or plant a raw
// value and load it, so a change that still round-trips but alters a key or its text fails here.
// ReadAtStartUp folds the start-up settings into one string, which lets a fresh install be
// compared with a wiped one. The catalogue test stands outside the fixture and takes its key list
// from the source text of SaveLoad.h.
class SaveLoadTest : public ::testing::Test {
protected:
    // The memory store is chosen after the reset, so it is the one in force when the test body
    // starts.
    void SetUp() override {
        ResetProcessState();
        PreferenceStore::UseMemory();
    }
    void TearDown() override { ResetProcessState(); }
};

// Everything a start-up reads, each with the default its reader gives.
std::string ReadAtStartUp() {
    SceneManager::Register("StartUp", [](Scene& scene) { scene.AddRoot("LanguageManager")->Add<UITextConfig>(); });
    SceneManager::LoadSceneNow("StartUp");
    GameData::LoadData();
    StatisticData::LoadData();
    float h, s, v;
    // LoadColor fills all three components, and an absent one reads 1. They are printed without
    // separators, so an empty store shows as "hsv 111".
    SaveLoad::LoadColor(SaveLoad::NumColorKey, h, s, v);
    std::ostringstream out;
    out << "mode " << static_cast<int>(GameData::mode) << " standard " << static_cast<int>(GameData::standardLevel)
        << " generate " << static_cast<int>(GameData::generateLevel) << " max " << GameData::maxBankIndex
        << " current " << GameData::currentBankIndex << " timer " << GameSave::StoredSeconds()
        << " inProgress " << SaveLoad::IsHasKey(SaveLoad::DrawSudokuKey)
        << " bgmMuted " << (SaveLoad::LoadInt(SaveLoad::BgmMuteKey, 0) == 1)
        << " soundMuted " << (SaveLoad::LoadInt(SaveLoad::SoundMuteKey, 0) == 1)
        << " hint " << (SaveLoad::LoadInt(SaveLoad::HintOnKey, 1) == 1)
        << " tagRight " << (SaveLoad::LoadInt(SaveLoad::TagRightKey, 1) == 1)
        << " shadow " << SaveLoad::LoadBool(SaveLoad::ShadowKey, true)
        << " grid " << SaveLoad::LoadBool(SaveLoad::GriddingKey, true)
        << " font " << SaveLoad::LoadInt(SaveLoad::FontSizeLevelKey, 2)
        << " style " << SaveLoad::LoadInt(SaveLoad::StyleIndexKey, 0)
        << " custom " << SaveLoad::IsHasKey(SaveLoad::CustomKey) << " hsv " << h << s << v
        << " language " << UITextConfig::SelectLanguage()
        << " tips " << !SaveLoad::IsHasKey(SaveLoad::NotFirstGameKey)
        << " wins " << StatisticData::CompletedCount << " shortest " << StatisticData::ShortestTime;
    return out.str();
}

TEST_F(SaveLoadTest, FreshInstallReadsEveryDefaultAndDeleteAllReturnsToIt) {
    // A fixed language keeps the expected string independent of the machine's own; "fr" is what
    // yields "language 6" below.
    SystemInfo::SetLanguageOverride("fr");
    const std::string fresh = ReadAtStartUp();
    EXPECT_EQ(fresh,
              "mode 0 standard 0 generate 1 max 0 current 0 timer 0 inProgress 0 bgmMuted 0 soundMuted 0 hint 1 "
              "tagRight 1 shadow 1 grid 1 font 2 style 0 custom 0 hsv 111 language 6 tips 1 wins 0 shortest 0");

    // A while of play and settings.
    GameData::mode = GameMode::Generate;
    GameData::standardLevel = StandardLevel::Hard;
    GameData::maxBankIndex = 9;
    GameData::SaveData();
    SaveLoad::SaveSudoku(SaveLoad::DrawSudokuKey, Grid{});
    PreferenceStore::SetInt(SaveLoad::TimerKey, 70);
    StatisticData::RecordedData(70, StandardLevel::Hard);
    // The second argument is the value an absent key counts as, and it must match the default the
    // reader uses. The mute keys go from 0 to 1, while the hint and tag-side keys count as 1 and
    // so go to 0; all four end up away from their defaults.
    for (auto key : {SaveLoad::BgmMuteKey, SaveLoad::SoundMuteKey, SaveLoad::HintOnKey, SaveLoad::TagRightKey})
        SaveLoad::ToggleInt(key, key == SaveLoad::HintOnKey || key == SaveLoad::TagRightKey ? 1 : 0);
    SaveLoad::SaveBool(SaveLoad::ShadowKey, false);
    SaveLoad::SaveBool(SaveLoad::GriddingKey, false);
    SaveLoad::SaveInt(SaveLoad::FontSizeLevelKey, 3);
    StyleManager::SetIndex(-1);
    SaveLoad::SaveInt(SaveLoad::CustomKey, 1);
    SaveLoad::SaveColor(SaveLoad::NumColorKey, 0, 0, 0.2f);
    SaveLoad::SaveInt(SaveLoad::LanguageKey, 3);
    SaveLoad::SaveInt(SaveLoad::NotFirstGameKey, 1);
    // Guards the final comparison: if none of the writes above showed in the string, the equality
    // after the wipe would prove nothing.
    ASSERT_NE(ReadAtStartUp(), fresh);

    // Both steps count: DeleteAll empties the store, while values such as GameData::mode live in
    // static fields that emptying the store does not touch by itself.
    PreferenceStore::DeleteAll();
    ResetProcessState();
    EXPECT_EQ(ReadAtStartUp(), fresh);
    SystemInfo::SetLanguageOverride("");
}

TEST_F(SaveLoadTest, FirstRowGridIsNineDigitsThenZerosAndReadsBack) {
    Grid g{};
    g[0] = {9, 6, 7, 1, 2, 3, 8, 4, 5};
    SaveLoad::SaveSudoku(SaveLoad::DrawSudokuKey, g);
    // The literal key, not the constant, is used here, so renaming the stored key fails the test.
    // Rows are written in order: 9 digits of row 0, then 72 zeros, 81 in all.
    EXPECT_EQ(PreferenceStore::GetString("DrawSudoku"), "967123845" + std::string(72, '0'));
    EXPECT_EQ(SaveLoad::LoadSudoku(SaveLoad::DrawSudokuKey), g);
}

TEST_F(SaveLoadTest, MissingGridIsNone) { EXPECT_FALSE(SaveLoad::LoadSudoku("Sudoku").has_value()); }

TEST_F(SaveLoadTest, GridReadsOnlyTheFirst81Characters) {
    PreferenceStore::SetString("Sudoku", std::string(81, '5') + "x");
    auto g = SaveLoad::LoadSudoku("Sudoku");
    ASSERT_TRUE(g.has_value());
    // Cell (8, 8) is character 8 * 9 + 8 = 80, the last one read; the "x" at index 81 is ignored.
    EXPECT_EQ((*g)[8][8], 5);
}

TEST_F(SaveLoadTest, MalformedGridOrTagIsMissingWithAnErrorLine) {
    struct Case {
        const char* key;
        std::string stored;
    };
    // The second grid has 40 + 1 + 40 = 81 characters, so only the "." can make it unreadable.
    // Likewise the last tag has its nine characters and fails on the letter alone.
    const Case cases[] = {
        {"Sudoku", std::string(80, '1')},                       // too short
        {"Sudoku", std::string(40, '1') + "." + std::string(40, '1')},  // puzzle form, not grid form
        {"Sudoku", ""},
        {"Tag40", "01000000"},  // eight flags
        {"Tag40", "0100a0001"},
    };
    for (const Case& c : cases) {
        PreferenceStore::DeleteAll();
        PreferenceStore::SetString(c.key, c.stored);
        // Capture starts after the value is planted, so the single line counted below comes from
        // the load.
        LogCapture log;
        const bool missing = std::string(c.key) == "Sudoku" ? !SaveLoad::LoadSudoku(c.key).has_value()
                                                            : !SaveLoad::LoadTag("Tag", 4, 0).has_value();
        EXPECT_TRUE(missing) << c.key << " = \"" << c.stored << "\"";
        ASSERT_EQ(log.Lines().size(), 1u) << c.stored;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    }
}

TEST_F(SaveLoadTest, GridStoredAsAnIntegerIsMissing) {
    // The key exists but holds the wrong kind of value; that is reported like a malformed string,
    // with one log line.
    PreferenceStore::SetInt("DrawSudoku", 3);
    LogCapture log;
    EXPECT_FALSE(SaveLoad::LoadSudoku("DrawSudoku").has_value());
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SaveLoadTest, TagWithMarks2And9AtRow4Column0) {
    // Index i stands for digit i + 1, so the ones at indexes 1 and 8 are marks 2 and 9.
    const std::array<int, 9> marks = {0, 1, 0, 0, 0, 0, 0, 0, 1};
    SaveLoad::SaveTag(SaveLoad::TagKey, marks, 4, 0);
    EXPECT_EQ(PreferenceStore::GetString("Tag40"), "010000001");
    EXPECT_EQ(SaveLoad::LoadTag(SaveLoad::TagKey, 4, 0), marks);
    // The key ends in row, then column: swapping them asks for "Tag04", which was never stored.
    EXPECT_FALSE(SaveLoad::LoadTag(SaveLoad::TagKey, 0, 4).has_value());
}

TEST_F(SaveLoadTest, TagReadsOnlyTheFirstNineCharacters) {
    PreferenceStore::SetString("Tag88", "100000000zz");
    EXPECT_EQ(SaveLoad::LoadTag("Tag", 8, 8), (std::array<int, 9>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SaveLoadTest, ToggleWritesZeroOnlyFromOne) {
    struct Case {
        std::optional<int> stored;
        int defaultValue;
        int written;
    };
    // Any stored value other than 1 toggles to 1, so 5 and -1 both do. The default matters only
    // when nothing is stored: an absent key with default 1 writes 0, but a stored -1 ignores that
    // default.
    const Case cases[] = {{5, 0, 1}, {1, 0, 0}, {0, 0, 1}, {-1, 1, 1}, {std::nullopt, 0, 1}, {std::nullopt, 1, 0}};
    for (const Case& c : cases) {
        PreferenceStore::DeleteAll();
        if (c.stored) PreferenceStore::SetInt(SaveLoad::BgmMuteKey, *c.stored);
        EXPECT_EQ(SaveLoad::ToggleInt(SaveLoad::BgmMuteKey, c.defaultValue), c.written);
        // The fallback 99 is never an expected result, so a match shows that the value was really
        // written.
        EXPECT_EQ(PreferenceStore::GetInt("BgmIsMute", 99), c.written);
    }
}

TEST_F(SaveLoadTest, FlagIsTrueExactlyWhenOne) {
    EXPECT_TRUE(SaveLoad::LoadBool(SaveLoad::ShadowKey, true));
    EXPECT_FALSE(SaveLoad::LoadBool(SaveLoad::ShadowKey, false));
    SaveLoad::SaveBool(SaveLoad::ShadowKey, false);
    EXPECT_EQ(PreferenceStore::GetInt("ShadowOn", 7), 0);
    EXPECT_FALSE(SaveLoad::LoadBool(SaveLoad::ShadowKey, true));
    // A stored 2 reads false even with a default of true: the default stands in for an absent key,
    // not for an odd value.
    PreferenceStore::SetInt("ShadowOn", 2);
    EXPECT_FALSE(SaveLoad::LoadBool(SaveLoad::ShadowKey, true));
    SaveLoad::SaveBool(SaveLoad::ShadowKey, true);
    EXPECT_TRUE(SaveLoad::LoadBool(SaveLoad::ShadowKey, false));
}

TEST_F(SaveLoadTest, DeleteKeyOnAMissingKeyReturnsFalseAndChangesNothing) {
    PreferenceStore::SetInt("Timer", 12);
    EXPECT_FALSE(SaveLoad::DeleteKey("DrawSudoku"));
    EXPECT_EQ(PreferenceStore::Keys(), std::vector<std::string>{"Timer"});
    EXPECT_TRUE(SaveLoad::DeleteKey("Timer"));
    EXPECT_FALSE(SaveLoad::IsHasKey("Timer"));
}

TEST_F(SaveLoadTest, ColourIsThreeFloatsAndAMissingComponentReadsOne) {
    float h = 0, s = 0, v = 0;
    // All components absent gives hue 1, which is the same red as hue 0, at full saturation and
    // value. The variables start at 0 so that reading 1 shows they were set.
    EXPECT_EQ(SaveLoad::LoadColor(SaveLoad::NumColorKey, h, s, v), Color(1, 0, 0, 1));  // pure red
    EXPECT_EQ(h, 1.0f);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(v, 1.0f);

    SaveLoad::SaveColor(SaveLoad::PanelColorKey, 0, 0, 0.5f);
    EXPECT_EQ(PreferenceStore::GetFloat("PanelColorH", -1), 0.0f);
    EXPECT_EQ(PreferenceStore::GetFloat("PanelColorS", -1), 0.0f);
    EXPECT_EQ(PreferenceStore::GetFloat("PanelColorV", -1), 0.5f);
    EXPECT_EQ(SaveLoad::LoadColor(SaveLoad::PanelColorKey), HSVToRGB(0, 0, 0.5f));

    PreferenceStore::DeleteKey("PanelColorS");  // -> saturation 1: hue 0 is red at value 0.5
    EXPECT_EQ(SaveLoad::LoadColor(SaveLoad::PanelColorKey), HSVToRGB(0, 1, 0.5f));
}


// Restore takes only what the catalogue admits: every key the game has must
// be in it (a key added without an entry would be refused by every restore),
// with its kind and range.
TEST(SaveLoadCatalogue, EveryKeyOfTheGameIsAdmittedWithItsKindAndRange) {
    std::ifstream header(std::string(TESS_SOURCE_DIR) + "/src/state/SaveLoad.h");
    const std::string text{std::istreambuf_iterator<char>(header), {}};
    // Matches only constants declared on one line in exactly this form, capturing the name and
    // then the key text. A new key written that way is covered without editing this test.
    const std::regex constant(R"re(static constexpr std::string_view (\w+) = "(\w+)";)re");
    int keys = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator(); ++it) {
        if ((*it)[1] == "MainSceneName") continue;
        const std::string key = (*it)[2];
        ++keys;
        bool known = false;
        // Some keys are stored only with a suffix: an index (MaxBankIndex5), a row and column
        // (Tag00) or a colour component (ZoneColorH). Each form is tried with every kind of value.
        for (const std::string suffix : {"", "1", "00", "H"})
            for (const StoreValue& v : {StoreValue(int32_t(1)), StoreValue(0.5f), StoreValue(std::string(81, '0')),
                                         StoreValue(std::string(9, '0'))}) {
                std::string why;
                // A refusal for the wrong kind or range still proves that the key is in the
                // catalogue; only the "is not a key" message counts against it.
                if (SaveLoad::Admits(key + suffix, v, &why) || why.find("is not a key of this game") == std::string::npos)
                    known = true;
            }
        EXPECT_TRUE(known) << key << " has no entry in the catalogue";
    }
    // Without this floor, an unopened header or a pattern that matches nothing would leave the
    // loop empty and the test passing.
    EXPECT_GT(keys, 40);

    // Pairs sit on either side of a limit: column 8 against 9, bank index 5 against 6. Admission
    // is stricter than loading, since a ten-flag tag is refused here although LoadTag would read
    // its first nine characters.
    const struct {
        const char* key;
        StoreValue value;
        bool admitted;
    } cases[] = {
        {"Tag88", std::string("010000001"), true}, {"Tag89", std::string("010000001"), false},
        {"Tag00", std::string("0100000012"), false}, {"Tag00", std::string("01000000x"), false},
        {"DrawSudoku", std::string(80, '1'), false}, {"MaxBankIndex5", int32_t(3), true},
        {"MaxBankIndex6", int32_t(3), false},       {"FontSizeLevel", int32_t(4), false},
        {"Timer", -1, false},                       {"Timer", 2.0f, false},
        {"ZoneColorV", 1.0f, true},                 {"ZoneColorV", std::numeric_limits<float>::quiet_NaN(), false},
        {"ZoneColorX", 0.5f, false},                {"CompletedCount", int32_t(4), true},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(SaveLoad::Admits(c.key, c.value, &why), c.admitted) << c.key << ": " << why;
        // A refusal has to name the offending key in its reason.
        if (!c.admitted) {
            EXPECT_NE(why.find(c.key), std::string::npos) << why;
        }
    }
}

}  // namespace
}  // namespace tess
