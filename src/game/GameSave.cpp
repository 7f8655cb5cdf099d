/*
 * Turns model changes into store writes by way of pending flags. OnChange sets a flag for the
 * board, the history and each changed cell; Flush writes the model's current values for the flags
 * set and clears them, so several changes in one step cost one write. Restore goes the other way,
 * with notices ignored while it loads. Forget shuts off writing until WriteNewGame opens it again.
 */
#include "game/GameSave.h"

#include <cstdlib>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "state/SaveLoad.h"

namespace tess {

namespace {
constexpr int kTimerEvery = 10;  // seconds between writes of "Timer"

void DeleteIfPresent(std::string_view key) {
    if (PreferenceStore::HasKey(key)) PreferenceStore::DeleteKey(key);
}

// Cells count row by row: cell 17 is row 1, column 8.
std::string TagKey(int cell) { return SaveLoad::TagKeyOf(SaveLoad::TagKey, cell / 9, cell % 9); }
}  // namespace

GameSave::GameSave(GameModel& model) : model_(model) {
    subscription_ = model_.Subscribe([this](const ModelChange& c) { OnChange(c); });
    stepEnd_ = PreferenceStore::OnStepEnd([this] { Flush(); });
}

// The step-end callback holds this object's address, so it must be gone before the object is.
GameSave::~GameSave() { PreferenceStore::RemoveStepEnd(stepEnd_); }

GameSave::RestoreResult GameSave::Restore() {
    RestoreResult out;
    const auto board = SaveLoad::LoadSudoku(SaveLoad::DrawSudokuKey);
    if (!board) return out;
    const auto givens = SaveLoad::LoadSudoku(SaveLoad::SudokuKey);
    if (!givens) {
        out.boardWithoutGivens = true;
        return out;
    }
    BoardMarks marks{};
    for (int cell = 0; cell < 81; ++cell) {
        // A cell with a digit takes no marks, even if its key is still stored.
        if ((*board)[size_t(cell / 9)][size_t(cell % 9)] != 0 || !PreferenceStore::HasKey(TagKey(cell))) continue;
        if (auto flags = SaveLoad::LoadTag(SaveLoad::TagKey, cell / 9, cell % 9))
            for (int d = 1; d <= 9; ++d)
                if ((*flags)[size_t(d - 1)]) marks[size_t(cell)] |= MarkOf(d);
    }
    // Load sends the model's notices through OnChange; without this flag the game just read would
    // be queued for writing again.
    restoring_ = true;
    out.repaired = model_.Load(*givens, *board, marks);
    model_.SetSeconds(StoredSeconds());
    timerWritten_ = model_.Seconds();
    const std::string history = PreferenceStore::GetString(SaveLoad::HistoryKey);
    std::string why;
    if (!history.empty() && !model_.RestoreHistory(history, &why)) {
        Log::Error("GameSave: the saved undo history is dropped (" + why + "); the game goes on without it");
        history_ = true;  // the unusable value goes
    }
    restoring_ = false;
    // A repaired given is written back at once, with the step that loads.
    if (out.repaired > 0) board_ = true;
    out.restored = true;
    return out;
}

int GameSave::StoredSeconds() { return PreferenceStore::GetIntIn(SaveLoad::TimerKey, 0, 0, GameModel::MaxSeconds); }

void GameSave::WriteNewGame() {
    forgotten_ = false;
    SaveLoad::SaveSudoku(SaveLoad::SudokuKey, model_.Givens());
    SaveLoad::SaveSudoku(SaveLoad::DrawSudokuKey, model_.Board());
    PreferenceStore::SetInt(SaveLoad::TimerKey, model_.WholeSeconds());
    timerWritten_ = model_.Seconds();
    // This loop queues only marked cells, so old tag keys of other cells must be gone already, as
    // after Forget; Restore would read them as marks.
    for (int cell = 0; cell < 81; ++cell)
        if (model_.AllMarks()[size_t(cell)] != 0) marks_.set(size_t(cell));
    history_ = true;
    board_ = false;
    Flush();
}

// "Sudoku" and "Timer" stay, but without the board key Restore brings nothing back. Clearing the
// flags and setting forgotten_ keeps a later Flush from writing the old game again.
void GameSave::Forget() {
    DeleteIfPresent(SaveLoad::DrawSudokuKey);
    DeleteIfPresent(SaveLoad::HistoryKey);
    for (int cell = 0; cell < 81; ++cell) DeleteIfPresent(TagKey(cell));
    board_ = history_ = false;
    marks_.reset();
    forgotten_ = true;
}

void GameSave::OnChange(const ModelChange& change) {
    if (restoring_) return;
    for (int cell : change.cells) {
        board_ = true;
        marks_.set(size_t(cell));
    }
    history_ = true;
    if (!PreferenceStore::InStep()) Flush();
}

void GameSave::WriteTimer() {
    const double now = model_.Seconds();
    // Last written at 120: 130 is skipped, 130.5 is written. A time below the last written one, as
    // after a new start, is written at once.
    if (now >= timerWritten_ && now - timerWritten_ <= kTimerEvery) return;
    PreferenceStore::SetInt(SaveLoad::TimerKey, model_.WholeSeconds());
    timerWritten_ = now;
}

void GameSave::Flush() {
    if (!model_.Loaded() || forgotten_) return;
    if (board_) {
        // A won game is over: nothing of it is resumed.
        if (model_.Won()) DeleteIfPresent(SaveLoad::DrawSudokuKey);
        else SaveLoad::SaveSudoku(SaveLoad::DrawSudokuKey, model_.Board());
        board_ = false;
    }
    for (int cell = 0; cell < 81; ++cell) {
        if (!marks_.test(size_t(cell))) continue;
        const Marks m = model_.AllMarks()[size_t(cell)];
        // No key means no marks, which is how Restore reads it.
        if (m == 0) {
            DeleteIfPresent(TagKey(cell));
            continue;
        }
        SaveLoad::TagArray flags{};
        for (int d = 1; d <= 9; ++d) flags[size_t(d - 1)] = HasMark(m, d) ? 1 : 0;
        SaveLoad::SaveTag(SaveLoad::TagKey, flags, cell / 9, cell % 9);
    }
    marks_.reset();
    if (history_) {
        // A won game gives an empty text, which removes the key; unchanged text is not written
        // again.
        const std::string text = model_.Won() ? std::string() : model_.SaveHistory();
        if (text.empty()) DeleteIfPresent(SaveLoad::HistoryKey);
        else if (PreferenceStore::GetString(SaveLoad::HistoryKey) != text)
            PreferenceStore::SetString(SaveLoad::HistoryKey, text);
        history_ = false;
    }
    WriteTimer();
}

}  // namespace tess
