#pragma once
// The one writer of the game in progress: "Sudoku", "DrawSudoku", "Tag<r><c>",
// "Timer" and "History". It follows the model's change notices and writes
// what changed at the end of the step that changed it, in that step's one
// transaction (at once when no step is open), so a saved board, its marks and
// its history always belong together.
//
// Keys and encodings are those the game has always saved: a file saved by
// an earlier version loads unchanged ("History" is new and optional).
#include <bitset>
#include <string>

#include "model/GameModel.h"

namespace tess {

class GameSave {
public:
    explicit GameSave(GameModel& model);
    ~GameSave();
    GameSave(const GameSave&) = delete;
    GameSave& operator=(const GameSave&) = delete;

    struct RestoreResult {
        bool restored = false;            // the saved game is on the model
        bool boardWithoutGivens = false;  // "DrawSudoku" without "Sudoku": nothing restored
        int repaired = 0;                 // given cells the saved board had lost or changed
    };
    // Loads the saved game into the model: its board, marks, time and
    // history. Without one the model is left as it was.
    RestoreResult Restore();
    // A new game is on the model: every key of it is written.
    void WriteNewGame();
    // The game in progress is given up (a new game follows): its keys go.
    void Forget();
    // The saved play time, 0 to MaxSeconds.
    static int StoredSeconds();
    // Writes what is kept for the end of the step.
    void Flush();

private:
    void OnChange(const ModelChange& change);
    void WriteTimer();

    GameModel& model_;
    GameModel::Subscription subscription_;
    int stepEnd_ = 0;
    bool restoring_ = false;
    bool forgotten_ = false;  // given up: nothing more is written for this game
    bool board_ = false, history_ = false;
    std::bitset<81> marks_;
    double timerWritten_ = 0;  // the play time when "Timer" was last written or read
};

}  // namespace tess
