#pragma once
// Typed access to the preference store with the game's encodings:
//   grid string  81 digits row by row, '0' an empty cell
//   tag string   nine '0'/'1' flags (digit 1 first) under "Tag" + row + column
//   colour       three floats under key + "H", "S", "V"; a missing one reads 1
//   flag         1 for true, 0 for false; true exactly when the stored value is 1
// A stored grid or tag string that is too short or holds a non-digit is
// treated as missing (with an error line): a half-written value must not put
// garbage on the board.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Grid.h"
#include "platform/Math.h"
#include "platform/PreferenceStore.h"

namespace tess {

class SaveLoad {
public:
    static constexpr std::string_view MainSceneName = "Main";  // the scene, not a key

    static constexpr std::string_view SudokuKey = "Sudoku";
    static constexpr std::string_view DrawSudokuKey = "DrawSudoku";
    static constexpr std::string_view TagKey = "Tag";
    static constexpr std::string_view TimerKey = "Timer";
    // The undo history of the game in progress (GameModel::SaveHistory).
    static constexpr std::string_view HistoryKey = "History";
    static constexpr std::string_view SoundMuteKey = "SoundIsMute";
    static constexpr std::string_view BgmMuteKey = "BgmIsMute";
    static constexpr std::string_view ShadowKey = "ShadowOn";
    static constexpr std::string_view GriddingKey = "GriddingOn";
    static constexpr std::string_view TagRightKey = "TagRight";
    static constexpr std::string_view StyleIndexKey = "StyleIndex";
    static constexpr std::string_view HintOnKey = "HintOn";
    // The hint asks for the cell before it shows it (1, the default) or not (0).
    static constexpr std::string_view HintAskKey = "HintAsk";
    // Per technique, how often the player found it and the hint taught it:
    // "name found taught" lines.
    static constexpr std::string_view TechniqueRecordKey = "TechniqueRecord";
    // The technique the practice game in play is for, by its script name.
    static constexpr std::string_view PracticeTechniqueKey = "PracticeTechnique";
    static constexpr std::string_view CustomKey = "Custom";
    static constexpr std::string_view ZoneColorKey = "ZoneColor";
    static constexpr std::string_view PanelColorKey = "PanelColor";
    static constexpr std::string_view DefaultNumColorKey = "DefaultNumColor";
    static constexpr std::string_view MenuColorKey = "MenuColor";
    static constexpr std::string_view NumColorKey = "NumColor";
    static constexpr std::string_view HighLightColorKey = "HighLightColor";
    static constexpr std::string_view UITextColorKey = "UITextColor";
    static constexpr std::string_view NotFirstGameKey = "FirstGame";
    static constexpr std::string_view FontSizeLevelKey = "FontSizeLevel";
    static constexpr std::string_view LanguageKey = "Language";
    // Flags: a tapped pad digit is held for the cells tapped next; the pad
    // keys count the digits left.
    static constexpr std::string_view DigitFirstKey = "DigitFirst";
    static constexpr std::string_view DigitsLeftKey = "DigitsLeft";
    // The game's mode and levels; the bank positions are per level: key + level number.
    static constexpr std::string_view ModeKey = "Mode";
    static constexpr std::string_view StandardLevelKey = "StandardLevel";
    static constexpr std::string_view GenerateLevelKey = "GenerateLevel";
    static constexpr std::string_view MaxBankIndexKey = "MaxBankIndex";
    static constexpr std::string_view CurrentBankIndexKey = "CurrentBankIndex";
    // Statistics, per level: key + level number ("CompletedCount3").
    static constexpr std::string_view CompletedCountKey = "CompletedCount";
    static constexpr std::string_view TotalTimeKey = "TotalTime";
    static constexpr std::string_view ShortestTimeKey = "ShortestTime";
    static constexpr std::string_view AverageTimeKey = "AverageTime";
    // Puzzles from outside the bank: the rating in stars of the custom game in
    // play, and the custom games' own statistics (whole seconds).
    static constexpr std::string_view CustomStarsKey = "CustomStars";
    static constexpr std::string_view CustomCountKey = "CustomCompletedCount";
    static constexpr std::string_view CustomTotalTimeKey = "CustomTotalTime";
    static constexpr std::string_view CustomShortestTimeKey = "CustomShortestTime";
    // The daily puzzle: the day in play ("2026-12-25"), the cache of the last
    // one made ("rule date level puzzle"), the last day solved, the days in a
    // row solved up to it (and the most ever), and that day's time in seconds.
    static constexpr std::string_view DailyDateKey = "DailyDate";
    static constexpr std::string_view DailyCacheKey = "DailyCache";
    static constexpr std::string_view DailyDoneKey = "DailyDone";
    static constexpr std::string_view DailyStreakKey = "DailyStreak";
    static constexpr std::string_view DailyBestStreakKey = "DailyBestStreak";
    static constexpr std::string_view DailyTimeKey = "DailyTime";
    // The demo scene's own counters.
    static constexpr std::string_view DemoTapsKey = "DemoTaps";
    static constexpr std::string_view DemoClicksKey = "DemoClicks";
    static constexpr std::string_view DemoLastCellKey = "DemoLastCell";

    using TagArray = std::array<int, 9>;

    // Reloads the scene "Main" (at the end of the frame).
    static void LoadScene();

    static void SaveSudoku(std::string_view key, const Grid& num);
    static std::optional<Grid> LoadSudoku(std::string_view key);

    static void SaveBool(std::string_view key, bool isValue);
    static bool LoadBool(std::string_view key, bool defaultValue);

    static void SaveInt(std::string_view key, int num);
    static int LoadInt(std::string_view key, int defaultValue);

    // Integer toggles ("BgmIsMute", "SoundIsMute", "HintOn", "TagRight"): 1 is
    // set, anything else is not. Writes 0 when it read 1, else 1; returns the
    // new value.
    static int ToggleInt(std::string_view key, int defaultValue);

    static void SaveColor(std::string_view key, float h, float s, float v);
    static Color LoadColor(std::string_view key, float& h, float& s, float& v);
    static Color LoadColor(std::string_view key);

    // True when the key existed (and is now gone).
    static bool DeleteKey(std::string_view key);
    static bool IsHasKey(std::string_view key);

    // key is the prefix "Tag"; the stored key is key + r + c ("Tag27").
    static void SaveTag(std::string_view key, std::span<const int> arr, int r, int c);
    static std::optional<TagArray> LoadTag(std::string_view key, int r, int c);
    static std::string TagKeyOf(std::string_view key, int r, int c);

    // The catalogue of what a save of this game holds: whether `key` is one
    // of its keys and `value` has that key's kind and range (why not, in
    // *why). Restoring a backup takes nothing else, and a backup writes
    // nothing else.
    static bool Admits(std::string_view key, const StoreValue& value, std::string* why);
    // The keys every save has (written at the first start), so that a file
    // without them is no save of this game.
    static std::span<const std::string_view> RequiredKeys();
};

}  // namespace tess
