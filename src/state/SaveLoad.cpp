/*
 * Encodes grids, pencil marks, colours and flags as the strings, integers and floats of
 * PreferenceStore, and decodes them again. No state is kept here: each call goes straight to the
 * store. Grids and marks are checked as they are read, and an absent value and a malformed one
 * both come back as nullopt, so callers have one case to handle. Colours and marks live under keys
 * built from a prefix, so saving and loading must build those keys through the same helper, Keyed
 * or TagKeyOf. Plain integers pass through unchanged, with the caller's default handed on to the
 * store.
 */
#include "state/SaveLoad.h"

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"

namespace tess {

namespace {

// Copies key into an owned string first, since two string_views cannot be joined with +.
// "ZoneColor" and "H" give "ZoneColorH".
std::string Keyed(std::string_view key, std::string_view suffix) {
    std::string k(key);
    k += suffix;
    return k;
}

// Compares with '0' and '9' directly, so the answer does not depend on the locale. An empty view
// passes, which is why both loaders test the length before they call this.
bool AllDigits(std::string_view s) {
    for (char ch : s)
        if (ch < '0' || ch > '9') return false;
    return true;
}

}  // namespace

void SaveLoad::LoadScene() { SceneManager::LoadScene(std::string(MainSceneName)); }

// Overwrites what was stored under key. The string has to keep the row-by-row order that
// LoadSudoku reads back by position.
void SaveLoad::SaveSudoku(std::string_view key, const Grid& num) {
    PreferenceStore::SetString(key, grid::ToGridString(num));
}

std::optional<Grid> SaveLoad::LoadSudoku(std::string_view key) {
    // Asked first so that a board never saved returns quietly; the error line below is kept for a
    // value that exists but cannot be used.
    if (!PreferenceStore::HasKey(key)) return std::nullopt;
    // The string is held in a local because the view taken from it next points into its
    // characters.
    const std::string stored = PreferenceStore::GetString(key);
    // substr from position 0 does not throw on a short string, it just yields fewer characters, so
    // the length test below still sees the shortfall. Characters after the last cell are ignored.
    const std::string_view cells = std::string_view(stored).substr(0, grid::kCells);
    if (cells.size() < static_cast<size_t>(grid::kCells) || !AllDigits(cells)) {
        Log::Error("SaveLoad: the grid stored under \"" + std::string(key) + "\" is malformed; treated as missing");
        return std::nullopt;
    }
    Grid g{};
    // Position i counts along the rows: i = 40 gives row 40 / 9 = 4 and column 40 % 9 = 4.
    // Subtracting '0' turns the character '7' into the number 7, and '0' into 0.
    for (int i = 0; i < grid::kCells; ++i) g[i / 9][i % 9] = cells[static_cast<size_t>(i)] - '0';
    return g;
}

void SaveLoad::SaveBool(std::string_view key, bool isValue) { PreferenceStore::SetInt(key, isValue ? 1 : 0); }

// The default goes through the same 1/0 encoding as a stored value, so one comparison serves both.
// A stored 2 reads as false, whatever the default is.
bool SaveLoad::LoadBool(std::string_view key, bool defaultValue) {
    return PreferenceStore::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SaveLoad::SaveInt(std::string_view key, int num) { PreferenceStore::SetInt(key, num); }

int SaveLoad::LoadInt(std::string_view key, int defaultValue) { return PreferenceStore::GetInt(key, defaultValue); }

// The default counts as the old value when the key is absent: with a default of 1 the first toggle
// writes 0, with a default of 0 it writes 1. The caller should therefore pass the same default
// here as to LoadInt, or the first toggle may seem to do nothing.
int SaveLoad::ToggleInt(std::string_view key, int defaultValue) {
    const int next = PreferenceStore::GetInt(key, defaultValue) == 1 ? 0 : 1;
    PreferenceStore::SetInt(key, next);
    return next;
}

// The three parts are separate writes, and the colour is kept as hue, saturation and value, so
// LoadColor can hand back the same numbers without converting from RGB.
void SaveLoad::SaveColor(std::string_view key, float h, float s, float v) {
    PreferenceStore::SetFloat(Keyed(key, "H"), h);
    PreferenceStore::SetFloat(Keyed(key, "S"), s);
    PreferenceStore::SetFloat(Keyed(key, "V"), v);
}

// Fills h, s and v for a caller that goes on editing them, and returns the same colour as RGB.
// Each part falls back on its own, so a colour with only its hue stored still loads, with
// saturation and value at 1.
Color SaveLoad::LoadColor(std::string_view key, float& h, float& s, float& v) {
    h = PreferenceStore::GetFloat(Keyed(key, "H"), 1.0f);
    s = PreferenceStore::GetFloat(Keyed(key, "S"), 1.0f);
    v = PreferenceStore::GetFloat(Keyed(key, "V"), 1.0f);
    return HSVToRGB(h, s, v);
}

Color SaveLoad::LoadColor(std::string_view key) {
    // Left unset because the other overload assigns all three before it reads them.
    float h, s, v;
    return LoadColor(key, h, s, v);
}

// The key is looked up before it is removed, since afterwards there would be no telling whether it
// had been there.
bool SaveLoad::DeleteKey(std::string_view key) {
    if (!PreferenceStore::HasKey(key)) return false;
    PreferenceStore::DeleteKey(key);
    return true;
}

// Looks up exactly the key given. A saved colour has no entry under its bare name, so "ZoneColor"
// does not find it while "ZoneColorH" does; the same holds for DeleteKey.
bool SaveLoad::IsHasKey(std::string_view key) { return PreferenceStore::HasKey(key); }

// Nothing separates row from column, so the keys stay distinct only while both are single digits:
// 1 and 11 would give the same key as 11 and 1.
std::string SaveLoad::TagKeyOf(std::string_view key, int r, int c) {
    return std::string(key) + std::to_string(r) + std::to_string(c);
}

// Writes one character per flag in the order of arr, without checking the count. LoadTag needs
// nine characters, so a shorter span is stored but later read as missing.
void SaveLoad::SaveTag(std::string_view key, std::span<const int> arr, int r, int c) {
    std::string s;
    for (int flag : arr) s += std::to_string(flag);
    PreferenceStore::SetString(TagKeyOf(key, r, c), s);
}

std::optional<SaveLoad::TagArray> SaveLoad::LoadTag(std::string_view key, int r, int c) {
    const std::string k = TagKeyOf(key, r, c);
    if (!PreferenceStore::HasKey(k)) return std::nullopt;
    const std::string stored = PreferenceStore::GetString(k);
    // Takes at most the first nine characters; as in LoadSudoku, a short string gives a short view
    // that the next test rejects.
    const std::string_view flags = std::string_view(stored).substr(0, 9);
    if (flags.size() < 9 || !AllDigits(flags)) {
        Log::Error("SaveLoad: the pencil marks stored under \"" + k + "\" are malformed; treated as missing");
        return std::nullopt;
    }
    TagArray arr{};
    // Element i belongs to digit i + 1: "100000001" sets arr[0] and arr[8], the marks for 1 and 9.
    for (size_t i = 0; i < 9; ++i) arr[i] = flags[i] - '0';
    return arr;
}

}  // namespace tess
