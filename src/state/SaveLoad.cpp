/*
 * Turns the game's grids, pencil marks, flags, numbers and colours into the integers, floats and
 * texts of PreferenceStore and back, holding no state of its own. The loaders of grids and marks
 * check the stored text before converting it and return nothing when it does not fit, so callers
 * must handle an absent result. Beside that path stands a catalogue of keys with their kinds and
 * ranges, against which Admits tests a key and value without touching the store. The save methods
 * do not consult it, so a new key or a wider range needs its row changed as well.
 */
#include "state/SaveLoad.h"

#include <cstdint>
#include <variant>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"

namespace tess {

namespace {

// Builds a new string, since the key is a view of a constant and cannot be extended in place.
std::string Keyed(std::string_view key, std::string_view suffix) {
    std::string k(key);
    k += suffix;
    return k;
}

// True for an empty text as well, so callers check the length separately.
bool AllDigits(std::string_view s) {
    for (char ch : s)
        if (ch < '0' || ch > '9') return false;
    return true;
}

// One entry of the catalogue: a key (or a key prefix with its suffixes) and
// the values it may hold.
struct Entry {
    std::string_view key;
    enum Suffix { None, Level, Cell, Colour } suffix = None;  // 1..5; row and column 0..8; H, S, V
    enum Kind { Int, Float, Text } kind = Int;
    // Both bounds are inclusive. Float rows leave them at 0, because Admits holds every colour
    // part to 0..1 by itself.
    int64_t min = 0, max = 0;  // an integer's range, a text's length
    enum Form { Any, GridText, TagText } form = Any;
};

// Stored integers are 32 bits wide, so a row with this upper bound refuses only negative values.
constexpr int64_t kBig = INT32_MAX;

using S = SaveLoad;
// A key without a row here is refused by Admits. A key used both bare and per level, such as the
// statistics, needs two rows, one for each form.
const Entry kCatalogue[] = {
    {S::SudokuKey, Entry::None, Entry::Text, 81, 81, Entry::GridText},
    {S::DrawSudokuKey, Entry::None, Entry::Text, 81, 81, Entry::GridText},
    {S::TagKey, Entry::Cell, Entry::Text, 9, 9, Entry::TagText},
    {S::TimerKey, Entry::None, Entry::Int, 0, kBig},
    {S::HistoryKey, Entry::None, Entry::Text, 0, 1 << 20},
    {S::SoundMuteKey, Entry::None, Entry::Int, 0, 1},
    {S::BgmMuteKey, Entry::None, Entry::Int, 0, 1},
    {S::ShadowKey, Entry::None, Entry::Int, 0, 1},
    {S::GriddingKey, Entry::None, Entry::Int, 0, 1},
    {S::TagRightKey, Entry::None, Entry::Int, 0, 1},
    {S::StyleIndexKey, Entry::None, Entry::Int, -1, 1000},
    {S::HintOnKey, Entry::None, Entry::Int, 0, 1},
    {S::CustomKey, Entry::None, Entry::Int, 0, 1},
    {S::ZoneColorKey, Entry::Colour, Entry::Float},
    {S::PanelColorKey, Entry::Colour, Entry::Float},
    {S::DefaultNumColorKey, Entry::Colour, Entry::Float},
    {S::MenuColorKey, Entry::Colour, Entry::Float},
    {S::NumColorKey, Entry::Colour, Entry::Float},
    {S::HighLightColorKey, Entry::Colour, Entry::Float},
    {S::UITextColorKey, Entry::Colour, Entry::Float},
    {S::NotFirstGameKey, Entry::None, Entry::Int, 0, 1},
    {S::FontSizeLevelKey, Entry::None, Entry::Int, 1, 3},
    {S::LanguageKey, Entry::None, Entry::Int, 0, 7},
    {S::DigitFirstKey, Entry::None, Entry::Int, 0, 1},
    {S::DigitsLeftKey, Entry::None, Entry::Int, 0, 1},
    {S::ModeKey, Entry::None, Entry::Int, 0, 4},
    {S::StandardLevelKey, Entry::None, Entry::Int, 1, 5},
    {S::GenerateLevelKey, Entry::None, Entry::Int, 1, 4},
    {S::MaxBankIndexKey, Entry::Level, Entry::Int, 0, 1000},
    {S::CurrentBankIndexKey, Entry::Level, Entry::Int, 0, 1000},
    {S::CompletedCountKey, Entry::None, Entry::Int, 0, kBig},
    {S::TotalTimeKey, Entry::None, Entry::Int, 0, kBig},
    {S::ShortestTimeKey, Entry::None, Entry::Int, 0, kBig},
    {S::AverageTimeKey, Entry::None, Entry::Int, 0, kBig},
    {S::CompletedCountKey, Entry::Level, Entry::Int, 0, kBig},
    {S::TotalTimeKey, Entry::Level, Entry::Int, 0, kBig},
    {S::ShortestTimeKey, Entry::Level, Entry::Int, 0, kBig},
    {S::AverageTimeKey, Entry::Level, Entry::Int, 0, kBig},
    {S::CustomStarsKey, Entry::None, Entry::Int, 0, 5},
    {S::CustomCountKey, Entry::None, Entry::Int, 0, kBig},
    {S::CustomTotalTimeKey, Entry::None, Entry::Int, 0, kBig},
    {S::CustomShortestTimeKey, Entry::None, Entry::Int, 0, kBig},
    {S::DailyDateKey, Entry::None, Entry::Text, 0, 64},
    {S::DailyCacheKey, Entry::None, Entry::Text, 0, 256},
    {S::DailyDoneKey, Entry::None, Entry::Text, 0, 64},
    {S::DailyStreakKey, Entry::None, Entry::Int, 0, kBig},
    {S::DailyBestStreakKey, Entry::None, Entry::Int, 0, kBig},
    {S::DailyTimeKey, Entry::None, Entry::Int, 0, kBig},
    {S::DemoTapsKey, Entry::None, Entry::Int, 0, kBig},
    {S::DemoClicksKey, Entry::None, Entry::Int, 0, kBig},
    {S::DemoLastCellKey, Entry::None, Entry::Text, 0, 64},
    {S::TechniqueRecordKey, Entry::None, Entry::Text, 0, 8192},
    {S::HintAskKey, Entry::None, Entry::Int, 0, 1},
    {S::PracticeTechniqueKey, Entry::None, Entry::Text, 0, 64},
};

// Whether `key` is the entry's key with one of its suffixes.
bool Matches(const Entry& e, std::string_view key) {
    // substr stops at the end of a shorter key, which then compares unequal; past this line the
    // key is at least as long as the entry's, so taking the rest cannot throw.
    if (key.substr(0, e.key.size()) != e.key) return false;
    const std::string_view rest = key.substr(e.key.size());
    switch (e.suffix) {
        case Entry::None: return rest.empty();
        case Entry::Level: return rest.size() == 1 && rest[0] >= '1' && rest[0] <= '5';
        // AllDigits rules out characters below '0', so only the upper bound is left to test:
        // "Tag27" fits as row 2, column 7, while "Tag29" does not.
        case Entry::Cell: return rest.size() == 2 && AllDigits(rest) && rest[0] <= '8' && rest[1] <= '8';
        case Entry::Colour: return rest == "H" || rest == "S" || rest == "V";
    }
    return false;
}

const char* KindName(const StoreValue& v) {
    return std::holds_alternative<int32_t>(v) ? "an integer" : std::holds_alternative<float>(v) ? "a number" : "a text";
}

}  // namespace

bool SaveLoad::Admits(std::string_view key, const StoreValue& value, std::string* why) {
    // Always returns false, so that a refusal is written as one return statement; the reason is
    // built only when the caller passed somewhere to put it.
    auto refuse = [&](std::string reason) {
        if (why) *why = "\"" + std::string(key) + "\" " + reason;
        return false;
    };
    const Entry* entry = nullptr;
    // The loop may run on after a match because no two rows accept the same key: "CompletedCount"
    // fits only the row without a suffix, "CompletedCount3" only the Level row.
    for (const Entry& e : kCatalogue)
        if (Matches(e, key)) entry = &e;
    if (!entry) return refuse("is not a key of this game");
    switch (entry->kind) {
        case Entry::Int: {
            // get_if gives null when the variant holds another type, so a float is refused here
            // even if its value is whole.
            const int32_t* i = std::get_if<int32_t>(&value);
            if (!i) return refuse(std::string("holds ") + KindName(value) + ", not an integer");
            if (*i < entry->min || *i > entry->max)
                return refuse("holds " + std::to_string(*i) + ", outside " + std::to_string(entry->min) + " to " +
                              std::to_string(entry->max));
            return true;
        }
        case Entry::Float: {
            const float* f = std::get_if<float>(&value);
            if (!f) return refuse(std::string("holds ") + KindName(value) + ", not a number");
            if (!(*f >= 0.0f && *f <= 1.0f)) return refuse("holds a colour part outside 0 to 1");  // NaN too
            return true;
        }
        case Entry::Text: {
            const std::string* t = std::get_if<std::string>(&value);
            if (!t) return refuse(std::string("holds ") + KindName(value) + ", not a text");
            if (int64_t(t->size()) < entry->min || int64_t(t->size()) > entry->max)
                return refuse("holds a text of " + std::to_string(t->size()) + " bytes");
            // The row's range has already fixed the length at 81 bytes, so only the characters
            // remain to be checked.
            if (entry->form == Entry::GridText && !AllDigits(*t)) return refuse("is not a board of 81 digits");
            if (entry->form == Entry::TagText && t->find_first_not_of("01") != std::string::npos)
                return refuse("is not nine marks of 0 and 1");
            return true;
        }
    }
    return refuse("is not a key of this game");
}

std::span<const std::string_view> SaveLoad::RequiredKeys() {
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static constexpr std::string_view kRequired[] = {NotFirstGameKey, LanguageKey};
    return kRequired;
}

void SaveLoad::LoadScene() { SceneManager::LoadScene(std::string(MainSceneName)); }

void SaveLoad::SaveSudoku(std::string_view key, const Grid& num) {
    PreferenceStore::SetString(key, grid::ToGridString(num));
}

std::optional<Grid> SaveLoad::LoadSudoku(std::string_view key) {
    if (!PreferenceStore::HasKey(key)) return std::nullopt;
    // The text is kept in a local because the view below points into it; a view of the temporary
    // would dangle.
    const std::string stored = PreferenceStore::GetString(key);
    // Anything after the first 81 characters is ignored here, whereas Admits insists on exactly
    // 81.
    const std::string_view cells = std::string_view(stored).substr(0, grid::kCells);
    if (cells.size() < static_cast<size_t>(grid::kCells) || !AllDigits(cells)) {
        Log::Error("SaveLoad: the grid stored under \"" + std::string(key) + "\" is malformed; treated as missing");
        return std::nullopt;
    }
    Grid g{};
    // Row by row: character 75 goes to row 8, column 3, and '0' becomes 0, the empty cell.
    for (int i = 0; i < grid::kCells; ++i) g[i / 9][i % 9] = cells[static_cast<size_t>(i)] - '0';
    return g;
}

void SaveLoad::SaveBool(std::string_view key, bool isValue) { PreferenceStore::SetInt(key, isValue ? 1 : 0); }

// The default goes through the same 1 or 0 encoding, so a missing key and a stored one are judged
// by the same comparison.
bool SaveLoad::LoadBool(std::string_view key, bool defaultValue) {
    return PreferenceStore::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SaveLoad::SaveInt(std::string_view key, int num) { PreferenceStore::SetInt(key, num); }

int SaveLoad::LoadInt(std::string_view key, int defaultValue) { return PreferenceStore::GetInt(key, defaultValue); }

int SaveLoad::ToggleInt(std::string_view key, int defaultValue) {
    // The default stands in for a missing key: with a default of 1 the first toggle writes 0. A
    // stored 7 counts as not set and becomes 1.
    const int next = PreferenceStore::GetInt(key, defaultValue) == 1 ? 0 : 1;
    PreferenceStore::SetInt(key, next);
    return next;
}

// The parts are stored as given, without clamping; Admits accepts them only within 0..1.
void SaveLoad::SaveColor(std::string_view key, float h, float s, float v) {
    PreferenceStore::SetFloat(Keyed(key, "H"), h);
    PreferenceStore::SetFloat(Keyed(key, "S"), s);
    PreferenceStore::SetFloat(Keyed(key, "V"), v);
}

// Hands back the stored parts through h, s and v besides the converted colour, for callers that go
// on working in HSV.
Color SaveLoad::LoadColor(std::string_view key, float& h, float& s, float& v) {
    h = PreferenceStore::GetFloat(Keyed(key, "H"), 1.0f);
    s = PreferenceStore::GetFloat(Keyed(key, "S"), 1.0f);
    v = PreferenceStore::GetFloat(Keyed(key, "V"), 1.0f);
    return HSVToRGB(h, s, v);
}

Color SaveLoad::LoadColor(std::string_view key) {
    // Left uninitialised because the other overload assigns all three before it reads them.
    float h, s, v;
    return LoadColor(key, h, s, v);
}

bool SaveLoad::DeleteKey(std::string_view key) {
    // Asked before deleting, as afterwards there would be no telling whether the key had existed.
    if (!PreferenceStore::HasKey(key)) return false;
    PreferenceStore::DeleteKey(key);
    return true;
}

bool SaveLoad::IsHasKey(std::string_view key) { return PreferenceStore::HasKey(key); }

// Row and column are joined without a separator, so both must be single digits: 1 and 11 would
// give the same key as 11 and 1.
std::string SaveLoad::TagKeyOf(std::string_view key, int r, int c) {
    return std::string(key) + std::to_string(r) + std::to_string(c);
}

// Expects nine flags of 0 or 1, digit 1 first. Each must print as one character, since LoadTag
// takes character i as the flag of digit i + 1; fewer than nine characters read back as missing.
void SaveLoad::SaveTag(std::string_view key, std::span<const int> arr, int r, int c) {
    std::string s;
    for (int flag : arr) s += std::to_string(flag);
    PreferenceStore::SetString(TagKeyOf(key, r, c), s);
}

std::optional<SaveLoad::TagArray> SaveLoad::LoadTag(std::string_view key, int r, int c) {
    const std::string k = TagKeyOf(key, r, c);
    if (!PreferenceStore::HasKey(k)) return std::nullopt;
    const std::string stored = PreferenceStore::GetString(k);
    // The view points into the local text above. A longer text is cut to nine characters, a
    // shorter one stays short and fails the next test.
    const std::string_view flags = std::string_view(stored).substr(0, 9);
    if (flags.size() < 9 || !AllDigits(flags)) {
        Log::Error("SaveLoad: the pencil marks stored under \"" + k + "\" are malformed; treated as missing");
        return std::nullopt;
    }
    TagArray arr{};
    for (size_t i = 0; i < 9; ++i) arr[i] = flags[i] - '0';
    return arr;
}

}  // namespace tess
