/*
 * Turns positions into running games and running games back into positions, and keeps the records
 * that go with them. Daily and practice games each build a position and pass through Start, which
 * stores the stars and hands the board to the controller. What a later call needs, such as the day
 * being played or the technique practised, is kept in PreferenceStore and read back from there.
 * The whole store can also be exported as text and imported again, with one admission check
 * applied on both ways.
 */
#include "game/Travel.h"

#include <algorithm>
#include <ctime>
#include <sstream>

#include "engine/Practice.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/TimerManager.h"
#include "model/GameModel.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "platform/StoreText.h"
#include "state/SaveLoad.h"

namespace tess {

namespace {

// A day pinned by todayOverride would otherwise outlive the reset and keep deciding what Today
// returns.
const bool registered = OnProcessReset([] {
    Travel::todayOverride.reset();
});

constexpr int kMaxSeconds = TimerManager::MaxSeconds;

}  // namespace

bool Travel::IsTravelMode(GameMode mode) {
    return mode == GameMode::Custom || mode == GameMode::Daily || mode == GameMode::Entry || mode == GameMode::Practice;
}

// Each cell ends up in one layer only: a given has neither entry nor marks here, and marks are
// copied only where no digit stands.
share::Position Travel::Current(const GameController& game) {
    const GameModel& model = game.Model();
    share::Position p;
    p.givens = model.Givens();
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            if (p.givens[r][c] != 0) continue;
            p.entries[r][c] = model.Digit(r, c);
            if (p.entries[r][c] == 0) p.marks[r][c] = model.MarksAt(r, c);
        }
    return p;
}

bool Travel::InProgress(const GameController& game) { return !game.IsWon() && Current(game).HasPlay(); }

// The givens travel twice: merged with the entries in board, and alone, so that the game can tell
// fixed cells from played ones. An entry or mark that p holds on a given cell is ignored. Marks go
// from rows and columns to a flat index, so row 2, column 3 becomes 21.
void Travel::Start(GameController& game, const share::Position& p, GameMode mode, int stars) {
    Grid board = p.givens;
    BoardMarks marks{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (p.givens[r][c] == 0) {
                board[r][c] = p.entries[r][c];
                marks[static_cast<size_t>(9 * r + c)] = p.marks[r][c];
            }
    PreferenceStore::SetInt(SaveLoad::CustomStarsKey, stars);
    Log::Info("opened " + std::string(mode == GameMode::Daily ? "the daily puzzle" : mode == GameMode::Practice ? "a practice position" : "a puzzle") + " " +
              share::PuzzleCode(p.givens));
    game.StartPositionGame(mode, p.givens, board, marks);
}

int Travel::Stars() { return PreferenceStore::GetIntIn(SaveLoad::CustomStarsKey, 0, 0, 5); }

void Travel::RecordCustomWin(int seconds) {
    const int s = std::clamp(seconds, 0, kMaxSeconds);
    const int count = PreferenceStore::GetIntIn(SaveLoad::CustomCountKey, 0, 0, 1'000'000);
    const int total = PreferenceStore::GetIntIn(SaveLoad::CustomTotalTimeKey, 0, 0, 2'000'000'000);
    const int shortest = PreferenceStore::GetIntIn(SaveLoad::CustomShortestTimeKey, 0, 0, kMaxSeconds);
    PreferenceStore::SetInt(SaveLoad::CustomCountKey, std::min(count + 1, 1'000'000));
    // The sum is formed in long long and capped before it is narrowed, so a total already near the
    // limit cannot overflow an int.
    PreferenceStore::SetInt(SaveLoad::CustomTotalTimeKey, static_cast<int>(std::min<long long>(
                                                              static_cast<long long>(total) + s, 2'000'000'000)));
    // A stored 0 stands for no time yet, so it must not win the comparison: from 0, a win in 300
    // seconds stores 300, a later 250 replaces it, and a 400 after that changes nothing.
    PreferenceStore::SetInt(SaveLoad::CustomShortestTimeKey, shortest == 0 ? s : std::min(shortest, s));
}

// ---- the daily puzzle -----------------------------------------------------------

daily::Date Travel::Today() {
    if (todayOverride) return *todayOverride;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return {};
    // The day is the player's local one, so it changes at local midnight. tm_year counts from 1900
    // and tm_mon from 0: 126 and 11 mean December 2026.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// One day is cached at a time; asking for another date overwrites it. The cached text is used only
// if its rule is known, its day and level fit the date under that rule, and its givens parse and
// pass the check. Anything else falls through to making the puzzle again, which also replaces the
// unusable text.
daily::Puzzle Travel::DailyPuzzle(const daily::Date& date) {
    // "2 2026-12-25 4 <puzzle>": rule, day, level, givens. A day made by an
    // earlier rule stays that day's puzzle: the game updated mid-day keeps it.
    std::istringstream cached(PreferenceStore::GetString(SaveLoad::DailyCacheKey));
    int rule = 0, level = 0;
    std::string day, code;
    if (cached >> rule >> day >> level >> code && rule >= 1 && rule <= daily::kRule &&
        day == daily::ToString(date) && level == daily::Level(date, rule))
        if (auto givens = grid::Parse(code); givens && share::Check(*givens) == share::Problem::None)
            return {date, level, *givens};
    const daily::Puzzle made = daily::Make(date);
    PreferenceStore::SetString(SaveLoad::DailyCacheKey, std::to_string(daily::kRule) + " " + daily::ToString(date) +
                                                            " " + std::to_string(made.level) + " " +
                                                            share::PuzzleCode(made.givens));
    return made;
}

bool Travel::DailyDone(const daily::Date& date) {
    return PreferenceStore::GetString(SaveLoad::DailyDoneKey) == daily::ToString(date);
}

// The day is stored with the game because RecordDailyWin reads it from there, not from the clock:
// a puzzle begun before midnight and solved after it still counts for its own day.
void Travel::StartDaily(GameController& game, const daily::Date& date) {
    const daily::Puzzle puzzle = DailyPuzzle(date);
    PreferenceStore::SetString(SaveLoad::DailyDateKey, daily::ToString(date));
    share::Position p;
    p.givens = puzzle.givens;
    Start(game, p, GameMode::Daily, share::Stars(puzzle.givens));
}

void Travel::RecordDailyWin(int seconds) {
    const auto day = daily::ParseDate(PreferenceStore::GetString(SaveLoad::DailyDateKey));
    if (!day) {
        Log::Error("daily: a won daily puzzle without a readable day; not counted");
        return;
    }
    const auto last = daily::ParseDate(PreferenceStore::GetString(SaveLoad::DailyDoneKey));
    if (last && *last == *day) return;  // solved again: the first time counts
    const int streak = PreferenceStore::GetIntIn(SaveLoad::DailyStreakKey, 0, 0, 1'000'000);
    // Only the day right after the last solved one extends the streak. With a streak of 3 ending
    // on the 24th, solving the 25th gives 4, while solving the 27th instead gives 1, as does a
    // first win with no earlier day.
    const int next = last && daily::DayNumber(*day) - daily::DayNumber(*last) == 1 ? streak + 1 : 1;
    PreferenceStore::SetString(SaveLoad::DailyDoneKey, daily::ToString(*day));
    PreferenceStore::SetInt(SaveLoad::DailyStreakKey, next);
    PreferenceStore::SetInt(SaveLoad::DailyBestStreakKey,
                            std::max(next, PreferenceStore::GetIntIn(SaveLoad::DailyBestStreakKey, 0, 0, 1'000'000)));
    // A repeat of the same day has returned above, so this time is from the first solve.
    PreferenceStore::SetInt(SaveLoad::DailyTimeKey, std::clamp(seconds, 0, kMaxSeconds));
}

// ---- practice by technique ---------------------------------------------------------

bool Travel::StartPractice(GameController& game, HintTechnique t, std::uint64_t seed) {
    // When there is no position, the function returns before anything is stored or started, so the
    // current game and the remembered technique stay as they are.
    const auto made = practice::Pick(t, seed);
    if (!made) {
        Log::Error("practice: no position for " + std::string(Hints::Name(t)) + " in the table");
        return false;
    }
    share::Position p;
    p.givens = made->givens;
    for (int c = 0; c < 81; ++c) {
        const int r = c / 9, col = c % 9;
        if (made->givens[r][col]) continue;
        p.entries[r][col] = made->board[r][col];
        p.marks[r][col] = made->marks[static_cast<std::size_t>(c)];
    }
    PreferenceStore::SetString(SaveLoad::PracticeTechniqueKey, std::string(Hints::Name(t)));
    Start(game, p, GameMode::Practice, share::Stars(p.givens));
    return true;
}

// The technique is stored by name, so the lookup compares names rather than casting a number.
// Trial is left out of the loop because it is also the answer for a name that matches nothing.
HintTechnique Travel::PracticeTechnique() {
    const std::string name = PreferenceStore::GetString(SaveLoad::PracticeTechniqueKey);
    for (int t = 0; t < static_cast<int>(HintTechnique::Trial); ++t)
        if (Hints::Name(static_cast<HintTechnique>(t)) == name) return static_cast<HintTechnique>(t);
    return HintTechnique::Trial;
}

// ---- the whole save ------------------------------------------------------------

std::string Travel::ExportSave(int* leftOut) {
    StoreMap all;
    int skipped = 0;
    for (const std::string& key : PreferenceStore::Keys())
        if (auto v = PreferenceStore::Get(key)) {
            std::string why;
            // CheckSaveFile applies this same test and turns down the entire file for a single bad
            // value, so leaving one in would make the backup impossible to restore. The caller
            // learns the number left out through leftOut.
            if (SaveLoad::Admits(key, *v, &why)) {
                all.emplace(key, *v);
            } else {
                ++skipped;
                Log::Error("backup: " + why + "; left out, as restoring would refuse it");
            }
        }
    if (leftOut) *leftOut = skipped;
    return EncodeStore(all, true);
}

namespace {
constexpr std::string_view kStoreHeader = "tessaroo-store ";
}  // namespace

// The tests run from cheap to costly and stop at the first failure: the size limit comes before
// any decoding, and the header separates other text from a damaged backup. Foreign means that the
// text decoded but holds a value this game does not admit or lacks a required key. On Good, why is
// set to empty.
Travel::SaveFile Travel::CheckSaveFile(std::string_view text, std::string* why) {
    auto say = [&](SaveFile kind, std::string reason) {
        if (why) *why = std::move(reason);
        return kind;
    };
    if (text.size() > share::kMaxText)
        return say(SaveFile::TooLarge, "over " + std::to_string(share::kMaxText) + " bytes");
    if (text.substr(0, kStoreHeader.size()) != kStoreHeader) return say(SaveFile::NotOne, "no backup header");
    std::string error;
    const auto values = DecodeStore(text, &error);
    if (!values) return say(SaveFile::Damaged, error);
    for (const auto& [key, value] : *values)
        if (!SaveLoad::Admits(key, value, &error)) return say(SaveFile::Foreign, error);
    for (std::string_view key : SaveLoad::RequiredKeys())
        if (!values->contains(key))
            return say(SaveFile::Foreign, "no \"" + std::string(key) + "\", which every save has");
    return say(SaveFile::Good, {});
}

bool Travel::ImportSave(std::string_view text) {
    std::string why;
    // The full check finishes before the store is touched. It has already decoded this same text,
    // which is why the second result below is used without a test.
    if (CheckSaveFile(text, &why) != SaveFile::Good) {
        Log::Error("import: not a save of this game (" + why + "); nothing changed");
        return false;
    }
    std::string error;
    const auto values = DecodeStore(text, &error);
    PreferenceStore::Transaction step;  // all of the file or, at a failed write, none of it
    // Clearing first makes the store match the file exactly; otherwise keys the file lacks would
    // survive beside the restored ones.
    PreferenceStore::DeleteAll();
    for (const auto& [key, value] : *values) {
        if (const auto* i = std::get_if<int32_t>(&value)) PreferenceStore::SetInt(key, *i);
        else if (const auto* f = std::get_if<float>(&value)) PreferenceStore::SetFloat(key, *f);
        else PreferenceStore::SetString(key, std::get<std::string>(value));
    }
    Log::Info("import: " + std::to_string(values->size()) + " stored values replaced");
    return true;
}

}  // namespace tess
