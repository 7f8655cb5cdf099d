// New games of the generate mode as a player meets them: the puzzle is made
// over several frames while the creating panel shows and animates and the
// screen takes no input; the next puzzle of the level is made while one is
// played, so "next game" shows it at once.
#include <gtest/gtest.h>

#include <string>

#include "engine/PuzzleRandom.h"
#include "engine/Levels.h"
#include "game/GameController.h"
#include "game/PuzzleSupply.h"
#include "support/BoardDriver.h"
#include "support/GameSetup.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

const std::string kMenu = "Game/SudokuPanel/NewMenu/";
const std::string kCreating = kMenu + "CreatingField";
constexpr std::uint64_t kSeed = 20240611;  // the harness's default
constexpr int kMaxFrames = 600;

bool Active(PlayHarness& play, const std::string& path) {
    SceneObject* o = play.Find(path);
    return o && o->ActiveInHierarchy();
}

// The puzzles the supply makes for the harness's seed, in order.
Grid NthPuzzle(int level, int n) {
    PuzzleRandom seeds(kSeed);
    std::uint64_t seed = 0;
    for (int i = 0; i <= n; ++i) seed = seeds.Next();
    return LevelMaker(seed).Make(level);
}

TEST(GeneratedGame, IsMadeOverFramesWhileTheOldGameWaitsCoveredAndDeaf) {
    PlayHarness play({.store = {{"FirstGame", 1}, {"MaxBankIndex1", 50}, {"CurrentBankIndex1", 50}}});
    BoardDriver board(play);
    play.RunFor(1.7f);
    play.Tap(kMenu + "DoubleNumMenu/Buttons/MenuBtn");
    play.RunFor(0.6f);
    play.Tap(kMenu + "MainMenu/NewGameBtn");
    play.RunFor(0.6f);
    const std::string oldGame = play.StoreString("DrawSudoku");
    const CellPos open = board.FirstEmpty();
    play.Tap(kMenu + "NewGameMenu/GenerateSelect/Generate26Btn");
    EXPECT_TRUE(Active(play, kCreating));
    EXPECT_TRUE(board.Game()->MakingPuzzle());

    const std::string dot = kCreating + "/Dots/Dot0";
    const float restY = play.Find(dot)->position.y;
    bool dotMoved = false;
    int waited = 0;
    while (GameController::gameNum == 0 && waited < kMaxFrames) {
        // Touches and keys reach nothing of the old game.
        board.TapCell(open.row, open.col);
        play.PressKey(Key::Digit5);
        play.PressKey(Key::Escape);
        if (GameController::gameNum == 0) {
            EXPECT_EQ(play.StoreString("DrawSudoku"), oldGame);
            EXPECT_FALSE(play.StoreHas("Mode"));
            EXPECT_TRUE(Active(play, kMenu + "NewGameMenu"));
            if (SceneObject* d = play.Find(dot)) dotMoved |= d->position.y != restY;
        }
        ++waited;
    }
    EXPECT_GT(waited, 1) << "the puzzle did not take several frames";
    EXPECT_TRUE(dotMoved);

    // The new game started in one frame with the puzzle the generator makes
    // for the supply's first seed.
    ASSERT_EQ(GameController::gameNum, 1);
    const Grid want = NthPuzzle(4, 0);
    EXPECT_EQ(board.Givens(), want);
    EXPECT_EQ(play.StoreString("Sudoku"), grid::ToGridString(want));
    EXPECT_EQ(play.StoreString("DrawSudoku"), grid::ToGridString(want));
    EXPECT_EQ(play.StoreInt("Mode"), 1);
    EXPECT_EQ(play.StoreInt("GenerateLevel"), 4);
    EXPECT_FALSE(Active(play, kCreating));
    // The next one of the level is already on its way.
    EXPECT_TRUE(PuzzleSupply::Making(4) || PuzzleSupply::Ready(4));
}

TEST(GeneratedGame, NextGameShowsThePuzzleMadeDuringPlayInTheNextFrame) {
    AlmostSolvedGame game = AlmostSolved(StandardLevel::Easy, 0);
    game.store["Mode"] = 1;
    game.store["GenerateLevel"] = 4;
    PlayHarness play({.store = game.store});
    BoardDriver board(play);
    for (int i = 0; i < kMaxFrames && !PuzzleSupply::Ready(4); ++i) play.RunFrames(1);
    ASSERT_TRUE(PuzzleSupply::Ready(4));
    play.RunFor(1.7f);

    board.TapCell(game.open.row, game.open.col);
    board.PadDigit(game.solution[game.open.row][game.open.col]);
    ASSERT_TRUE(board.Game()->IsWon());
    play.RunFor(0.6f);
    play.Tap(kMenu + "WinMenu/NextGameBtn");
    EXPECT_FALSE(board.Game()->MakingPuzzle());
    play.RunFrames(1);
    ASSERT_EQ(GameController::gameNum, 1);
    EXPECT_EQ(board.Givens(), NthPuzzle(4, 0));
    EXPECT_FALSE(board.Game()->MakingPuzzle());
    EXPECT_TRUE(PuzzleSupply::Making(4));
}

TEST(GeneratedGame, AStartInGenerateModeWithNoGameWaitsForItsPuzzleOnAnEmptyBoard) {
    PlayHarness play({.store = {{"FirstGame", 1}, {"Mode", 1}, {"GenerateLevel", 2}}});
    BoardDriver board(play);
    GameController* game = board.Game();
    EXPECT_TRUE(game->MakingPuzzle());
    EXPECT_EQ(board.Givens(), Grid{});
    EXPECT_FALSE(play.StoreHas("Sudoku"));
    EXPECT_TRUE(Active(play, kCreating));
    EXPECT_TRUE(Active(play, "Game/SudokuPanel/WinMask"));  // the empty board takes no touch

    for (int i = 0; i < kMaxFrames && game->MakingPuzzle(); ++i) play.RunFrames(1);
    ASSERT_FALSE(game->MakingPuzzle());
    const Grid want = NthPuzzle(2, 0);
    EXPECT_EQ(board.Givens(), want);
    EXPECT_EQ(play.StoreString("Sudoku"), grid::ToGridString(want));
    EXPECT_EQ(play.StoreString("DrawSudoku"), grid::ToGridString(want));
    EXPECT_EQ(play.StoreInt("Timer", -1), 0);
    EXPECT_FALSE(Active(play, kCreating));
    EXPECT_FALSE(Active(play, "Game/SudokuPanel/WinMask"));
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (want[r][c] != 0) {
                EXPECT_EQ(board.State(r, c).number, want[r][c]);
            }
}

}  // namespace
}  // namespace tess
