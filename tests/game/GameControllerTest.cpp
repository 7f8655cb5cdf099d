// The game controller through the real scene: start-up with and without a
// saved game, the win rule, bank progress, restart and new games.
#include "game/GameController.h"

#include <gtest/gtest.h>

#include <string>

#include "board/CellState.h"
#include "board/NumButton.h"
#include "engine/Matrix.h"
#include "engine/SudokuCore.h"
#include "game/Bank.h"
#include "game/GameData.h"
#include "game/TimerManager.h"
#include "platform/PreferenceStore.h"
#include "platform/Widgets.h"
#include "scene/Clips.h"
#include "support/BoardDriver.h"
#include "support/GameSetup.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// Runs whole games in the real scene and checks the model, the visible objects and the stored keys
// after each step. A test fills the store, builds the harness, which loads the scene from it, and
// then acts through BoardDriver by taps and pad buttons or calls the controller directly. Expected
// puzzles come from the bank, so level and index must name one that exists. The win tests share a
// fixture that starts with one open cell, so that a single digit decides the game. Where a test
// taps cells after a first start, the opening animation must have run out.
Grid BankGrid(StandardLevel level, int index) { return *Bank::GetSodoku(level, index); }

// The tap has to come first, because the pad writes into the selected cell.
void Enter(BoardDriver& board, int r, int c, int digit) {
    board.TapCell(r, c);
    board.PadDigit(digit);
}

// An object that is not found counts as inactive, and so does one whose parent is switched off.
bool Active(PlayHarness& play, const std::string& path) {
    SceneObject* o = play.Find(path);
    return o && o->ActiveInHierarchy();
}

// The first board of a process fades in and its zones grow in within 1.5 s;
// until then taps may miss the cells.
constexpr float kStartUp = 1.6f;

// Stays within 1 to 9 and differs from the right digit: 4 gives 5, and 9 wraps round to 1.
int WrongDigit(const Grid& solution, int r, int c) { return solution[r][c] % 9 + 1; }

TEST(GameControllerStart, FreshInstallPlaysEasyZeroAndSavesBothGrids) {
    PlayHarness play;
    BoardDriver board(play);
    const Grid easy0 = BankGrid(StandardLevel::Easy, 0);
    EXPECT_EQ(board.Givens(), easy0);
    EXPECT_EQ(board.DrawArr(), easy0);
    EXPECT_EQ(play.StoreString("Sudoku"), grid::ToGridString(easy0));
    EXPECT_EQ(play.StoreString("DrawSudoku"), grid::ToGridString(easy0));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(play.StoreInt("Timer", -1), 0);
    // 72 givens leave nine cells to fill.
    EXPECT_EQ(grid::CountGivens(board.Givens()), 72);
    // The first board of the process fades in from black.
    EXPECT_TRUE(Active(play, "Mask"));
    play.RunFor(0.4f);
    EXPECT_FALSE(Active(play, "Mask"));
}

TEST(GameControllerStart, ResumesDigitsAndTimeAtOnceAndMarksAfterATenthOfASecond) {
    const Grid givens = BankGrid(StandardLevel::Easy, 1);
    Grid draw = givens;
    // A row of -1 means not found yet.
    CellPos entry{-1, -1}, marked{-1, -1};
    // Takes the first two empty cells in reading order, one for a digit and one for marks, and
    // stops at the second. Index 13, for example, is row 1, column 4.
    for (int i = 0; i < 81 && marked.row < 0; ++i) {
        if (givens[i / 9][i % 9] != 0) continue;
        if (entry.row < 0) entry = {i / 9, i % 9};
        else marked = {i / 9, i % 9};
    }
    draw[entry.row][entry.col] = Solve(givens)[entry.row][entry.col];
    // Marks are stored per cell under row and column counted from 0, so row 0, column 3 is
    // "Tag03".
    const std::string tagKey = "Tag" + std::to_string(marked.row) + std::to_string(marked.col);
    PlayHarness play({.store = {{"Sudoku", grid::ToGridString(givens)},
                                {"DrawSudoku", grid::ToGridString(draw)},
                                {tagKey, std::string("010000001")},
                                {"Timer", 125},
                                {"FirstGame", 1}}});
    BoardDriver board(play);
    EXPECT_EQ(board.Givens(), givens);
    EXPECT_EQ(board.DrawArr(), draw);
    EXPECT_EQ(board.State(entry.row, entry.col).number, draw[entry.row][entry.col]);
    EXPECT_EQ(board.Model()->WholeSeconds(), 125);
    // The digits and the time are there straight after the load, the marks are not. In the mark
    // string position n stands for digit n, so the stored one means 2 and 9.
    EXPECT_EQ(board.State(marked.row, marked.col).TagString(), "000000000");
    play.RunFor(0.12f);
    EXPECT_EQ(board.State(marked.row, marked.col).TagString(), "010000001");
    // No new puzzle was made.
    EXPECT_EQ(play.StoreString("Sudoku"), grid::ToGridString(givens));
}

// The game read again as it was (another window saved it meanwhile): no
// cover and no board growing in, so the touch that took the save, handed on
// right after the load, lands on its cell.
TEST(GameControllerStart, AGameReadAgainTakesTheNextTouchAtOnce) {
    PlayHarness play({.store = BoardDriver::SavedGame()});
    play.RunFor(kStartUp);
    // Changes the store while the game runs; the open board learns of it only by loading again.
    PreferenceStore::SetString("Tag03", "000000100");  // what the other window saved
    SceneManager::LoadSceneAgain("Main");
    BoardDriver board(play);
    EXPECT_FALSE(Active(play, "Mask")) << "nothing covers the board";
    // No time is run between the load and this tap, which is the point of the test.
    board.TapCell(0, 3);
    EXPECT_TRUE(board.State(0, 3).selected);
    board.PadTag(2);
    play.RunFor(0.2f);
    // Both marks must survive: the 2 just entered and the 7 from the store. Restoring the saved
    // marks must not wipe out a quick touch.
    EXPECT_EQ(board.State(0, 3).TagString(), "010000100");
}

// Neither text is a grid of 81 cells. The new puzzle must also replace the damaged text in the
// store, or the next start would meet it again.
TEST(GameControllerStart, DamagedSaveFallsBackToANewPuzzle) {
    PlayHarness play({.store = {{"Sudoku", std::string("12x")}, {"DrawSudoku", std::string("also broken")}}});
    BoardDriver board(play);
    EXPECT_EQ(board.Givens(), BankGrid(StandardLevel::Easy, 0));
    EXPECT_EQ(play.StoreString("DrawSudoku"), grid::ToGridString(board.Givens()));
}

// Start must run before Finish, which reads the open cell and the solution it sets. The driver is
// declared after the harness it uses, so it is destroyed first.
class GameControllerWin : public ::testing::Test {
protected:
    void Start(std::map<std::string, StoreValue> extra, StandardLevel level, int index) {
        game_ = AlmostSolved(level, index);
        auto store = game_.store;
        // Values given by the test replace those of the prepared game under the same key.
        for (auto& [k, v] : extra) store[k] = v;
        play_ = std::make_unique<PlayHarness>(PlayOptions{.store = store});
        board_ = std::make_unique<BoardDriver>(*play_);
        play_->RunFor(kStartUp);
        open_ = game_.open;
        solution_ = game_.solution;
    }
    void Finish() { Enter(*board_, open_.row, open_.col, solution_[open_.row][open_.col]); }

    AlmostSolvedGame game_;
    Grid solution_{};
    CellPos open_{-1, -1};
    std::unique_ptr<PlayHarness> play_;
    std::unique_ptr<BoardDriver> board_;
};

TEST_F(GameControllerWin, WrongLastDigitOnlyLogsErrorAndTheCorrectionWinsOnce) {
    Start({{"Timer", 42}}, StandardLevel::Easy, 0);
    Enter(*board_, open_.row, open_.col, WrongDigit(solution_, open_.row, open_.col));
    // A full board is not yet a won one: the wrong digit fills the last cell, and the saved game
    // must stay.
    EXPECT_TRUE(board_->Model()->Full());
    EXPECT_FALSE(board_->Model()->Won());
    EXPECT_TRUE(play_->StoreHas("DrawSudoku"));

    // Clearing a cell of a full board neither wins nor fails.
    board_->PadButton("DeleteBtn");
    EXPECT_FALSE(board_->Model()->Full());
    EXPECT_FALSE(board_->Model()->Won());

    // Forgets the sounds so far, so that the win clip found below can only come from the
    // correction.
    play_->ClearPlayed();
    // The cell is still selected after the deletion, so the digit goes in without another tap.
    board_->PadDigit(solution_[open_.row][open_.col]);
    EXPECT_TRUE(board_->Game()->IsWon());
    // The win removes the saved board, so there is no finished game to resume.
    EXPECT_FALSE(play_->StoreHas("DrawSudoku"));
    EXPECT_TRUE(Active(*play_, "Game/SudokuPanel/NewMenu/WinMenu"));
    EXPECT_FALSE(Active(*play_, "Game/SudokuPanel/NewMenu/DoubleNumMenu"));
    EXPECT_TRUE(Active(*play_, "Game/SudokuPanel/WinMask"));
    EXPECT_FALSE(board_->State(open_.row, open_.col).selected);
    const auto played = play_->PlayedNames();
    EXPECT_NE(std::find(played.begin(), played.end(), Clips().win->name), played.end());
    // Statistics and progress of standard mode.
    EXPECT_EQ(play_->StoreInt("CompletedCount1"), 1);
    // The time continued from the saved 42 s; the win menu shows the same time.
    const int seconds = board_->Model()->WholeSeconds();
    // Not an exact value, because the clock also ran during start-up and play.
    EXPECT_GE(seconds, 42);
    EXPECT_EQ(play_->StoreInt("ShortestTime1"), seconds);
    EXPECT_EQ(play_->Get<Text>("Game/SudokuPanel/NewMenu/WinMenu/WinImg/TimerTxt")->text,
              TimerManager::FormatSeconds(seconds));
    // Puzzle 0 was won with 0 as the furthest index, so both positions move to 1. The digit at the
    // end of the key is the level number, 1 for Easy.
    EXPECT_EQ(play_->StoreInt("MaxBankIndex1"), 1);
    EXPECT_EQ(play_->StoreInt("CurrentBankIndex1"), 1);
    // The win cover takes the touches meant for the board.
    board_->TapCell(open_.row, open_.col);
    EXPECT_FALSE(board_->State(open_.row, open_.col).selected);
}

// The bank position before the win, then the stored values expected after it.
struct ProgressCase {
    StandardLevel level;
    int current, max;
    int wantMode, wantCurrent, wantMax, wantGenerateLevel;
};

class GameControllerProgress : public GameControllerWin, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(GameControllerProgress, AdvancesTheBankPosition) {
    const ProgressCase& p = GetParam();
    // Keys number the levels from 1 and the enum from 0, so Medium, with value 1, uses "2".
    const std::string n = std::to_string(static_cast<int>(p.level) + 1);
    Start({{"StandardLevel", static_cast<int32_t>(p.level) + 1},
           {"CurrentBankIndex" + n, p.current},
           {"MaxBankIndex" + n, p.max},
           {"GenerateLevel", 1}},
          p.level, p.current);
    Finish();
    EXPECT_TRUE(board_->Game()->IsWon());
    EXPECT_EQ(play_->StoreInt("Mode"), p.wantMode);
    EXPECT_EQ(play_->StoreInt("CurrentBankIndex" + n), p.wantCurrent);
    EXPECT_EQ(play_->StoreInt("MaxBankIndex" + n), p.wantMax);
    EXPECT_EQ(play_->StoreInt("GenerateLevel"), p.wantGenerateLevel);
    EXPECT_EQ(play_->StoreInt("CompletedCount" + n), 1);
}

// Easy moves both indices from 0 to 1. Medium goes from 3 to 4, but its furthest index stays at
// the higher 7. At 99 in Hard and 49 in Extreme the indices stand still; the win switches Mode to
// 1 and raises GenerateLevel from 1 to 3.
INSTANTIATE_TEST_SUITE_P(
    Wins, GameControllerProgress,
    ::testing::Values(ProgressCase{StandardLevel::Easy, 0, 0, 0, 1, 1, 1},
                      ProgressCase{StandardLevel::Medium, 3, 7, 0, 4, 7, 1},
                      ProgressCase{StandardLevel::Hard, 99, 99, 1, 99, 99, 3},
                      ProgressCase{StandardLevel::Extreme, 49, 49, 1, 49, 49, 3}));

// The bank puzzle only serves as a nearly finished board here; with Mode at 1 its win must not
// count for the bank.
TEST_F(GameControllerWin, GenerateModeWinRecordsNoStatisticsButSavesTheGameData) {
    Start({{"Mode", 1}, {"GenerateLevel", 2}, {"CurrentBankIndex1", 5}, {"MaxBankIndex1", 5}},
          StandardLevel::Easy, 2);
    Finish();
    EXPECT_TRUE(board_->Game()->IsWon());
    EXPECT_FALSE(play_->StoreHas("CompletedCount"));
    // A win counted as standard would have made this 6.
    EXPECT_EQ(play_->StoreInt("CurrentBankIndex1"), 5);
    EXPECT_EQ(play_->StoreInt("MaxBankIndex1"), 5);
    EXPECT_EQ(play_->StoreInt("Mode"), 1);
    EXPECT_EQ(play_->StoreInt("StandardLevel"), 1);  // written by the save
}

TEST(GameControllerRestart, KeepsGivensClearsEntriesMarksAndTime) {
    PlayHarness play({.store = {{"FirstGame", 1}}});
    BoardDriver board(play);
    play.RunFor(kStartUp);
    const auto empty = board.EmptyCells();
    // One cell is needed for the digit and another for the mark.
    ASSERT_GE(empty.size(), 2u);
    Enter(board, empty[0].row, empty[0].col, board.FreeDigit(empty[0].row, empty[0].col));
    board.TapCell(empty[1].row, empty[1].col);
    board.PadTag(3);
    // Long enough for the running time to reach the store, which the check on Timer below depends
    // on.
    play.RunFor(11);
    const std::string tagKey = "Tag" + std::to_string(empty[1].row) + std::to_string(empty[1].col);
    // Makes sure there is a mark to clear, or its absence after the restart would prove nothing.
    ASSERT_TRUE(play.StoreHas(tagKey));
    ASSERT_GT(play.StoreInt("Timer"), 0);

    board.Game()->RestartGame();
    EXPECT_EQ(board.DrawArr(), board.Givens());
    EXPECT_EQ(play.StoreString("DrawSudoku"), grid::ToGridString(board.Givens()));
    EXPECT_FALSE(play.StoreHas(tagKey));
    EXPECT_EQ(play.StoreInt("Timer", -1), 0);
    EXPECT_EQ(board.Model()->WholeSeconds(), 0);
    for (CellPos p : {empty[0], empty[1]}) {
        const CellState s = board.State(p.row, p.col);
        EXPECT_EQ(s.number, 0);
        EXPECT_EQ(s.TagString(), "000000000");
        EXPECT_FALSE(s.selected);
    }
}

TEST(GameControllerNewGame, ReloadsTheSceneWithTheChosenPuzzleAndNoFadeIn) {
    PlayHarness play({.store = {{"FirstGame", 1}}});
    BoardDriver board(play);
    play.RunFor(kStartUp);
    const CellPos p = board.FirstEmpty();
    board.TapCell(p.row, p.col);
    // Leaves a mark in the old game, so that its removal can be seen.
    board.PadTag(5);
    EXPECT_EQ(GameController::gameNum, 0);

    EXPECT_TRUE(board.Game()->StartNewStandardGame(StandardLevel::Medium, 0));
    // The old board and its marks leave the store within the call itself, before the scene is
    // loaded again.
    EXPECT_FALSE(play.StoreHas("DrawSudoku"));
    EXPECT_FALSE(play.StoreHas("Tag" + std::to_string(p.row) + std::to_string(p.col)));
    play.RunFrames(1);  // the reload happens at the end of the frame

    // Counts scene loads after the first one; the missing fade-in below goes with it. The same
    // driver now reads the new scene.
    EXPECT_EQ(GameController::gameNum, 1);
    EXPECT_EQ(board.Givens(), BankGrid(StandardLevel::Medium, 0));
    EXPECT_EQ(play.StoreString("DrawSudoku"), grid::ToGridString(board.Givens()));
    EXPECT_EQ(play.StoreInt("StandardLevel"), 2);
    EXPECT_FALSE(Active(play, "Mask"));
}

TEST(GameControllerNewGame, GenerateGameHasTheLevelsGivensAndOneSolution) {
    PlayHarness play({.store = {{"FirstGame", 1}}});
    BoardDriver board(play);
    board.Game()->StartNewGenerateGame(GenerateLevel::G36);
    play.RunFrames(1);
    EXPECT_EQ(GameData::mode, GameMode::Generate);
    EXPECT_EQ(grid::CountGivens(board.Givens()), 36);
    SudokuCore core;
    // The solver returns a list of solutions, and exactly one entry means the puzzle is unique.
    EXPECT_EQ(core.solve(Matrix::FromGrid(board.Givens())).size(), 1u);
    EXPECT_EQ(play.StoreInt("Mode"), 1);
}

}  // namespace
}  // namespace tess
