// The one writer of the game in progress: the undo history survives quitting,
// goes with a restart, a new game and a win, and a saved history that does
// not fit its board is dropped; the keys of an earlier version load unchanged.
#include <gtest/gtest.h>

#include "game/GameController.h"
#include "platform/Scene.h"
#include "support/BoardDriver.h"
#include "support/GameSetup.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

constexpr float kStartUp = 0.5f;

class GameSaveTest : public ::testing::Test {
protected:
    GameSaveTest() : play({.store = BoardDriver::SavedGame()}), board(play) { play.RunFor(kStartUp); }

    // Two digits and a mark: (0,2) 4, (0,3) 6, a mark 9 in (0,5).
    void Play() {
        for (auto [r, c, d, mark] : {std::tuple{0, 2, 4, false}, {0, 3, 6, false}, {0, 5, 9, true}}) {
            board.TapCell(r, c);
            play.RunFor(0.25f);
            if (mark) board.PadTag(d);
            else board.PadDigit(d);
        }
    }
    void Quit() {
        play.Restart();
        play.RunFor(kStartUp);
    }
    std::string Cells() {
        std::string s;
        for (int c : {2, 3, 5}) s += std::to_string(board.State(0, c).number) + ":" + board.State(0, c).TagString() + " ";
        return s;
    }

    PlayHarness play;
    BoardDriver board;
};

TEST_F(GameSaveTest, UndoAndRedoGoOnAfterQuittingTheApp) {
    const std::string start = Cells();
    Play();
    const std::string played = Cells();
    Quit();
    EXPECT_EQ(Cells(), played);
    EXPECT_EQ(board.Model()->UndoCount(), 3u);
    for (int i = 0; i < 3; ++i) play.PressKey(Key::Z, false, true);
    EXPECT_EQ(Cells(), start);
    EXPECT_FALSE(board.Model()->CanUndo());

    // Part way back, quit again: the redo moves are kept too.
    play.PressKey(Key::Y, false, true);
    Quit();
    EXPECT_EQ(board.Model()->RedoCount(), 2u);
    for (int i = 0; i < 2; ++i) play.PressKey(Key::Y, false, true);
    EXPECT_EQ(Cells(), played);
}

TEST_F(GameSaveTest, RestartAndANewGameClearTheSavedHistory) {
    Play();
    ASSERT_TRUE(play.StoreHas("History"));
    board.Game()->RestartGame();
    play.RunFrames(1);
    EXPECT_FALSE(play.StoreHas("History"));
    Quit();
    EXPECT_FALSE(board.Model()->CanUndo());

    Play();
    board.Game()->StartNewStandardGame(StandardLevel::Easy, 1);
    play.RunFrames(2);
    EXPECT_FALSE(play.StoreHas("History"));
}

TEST(GameSaveWin, AWinClearsTheSavedHistory) {
    const AlmostSolvedGame won = AlmostSolved(StandardLevel::Easy, 0);
    PlayHarness winning({.store = won.store});
    BoardDriver b(winning);
    winning.RunFor(kStartUp);
    b.TapCell(won.open.row, won.open.col);
    b.PadTag(1);
    ASSERT_TRUE(winning.StoreHas("History"));
    b.PadDigit(won.solution[won.open.row][won.open.col]);
    EXPECT_TRUE(b.Model()->Won());
    EXPECT_FALSE(winning.StoreHas("History"));
}

TEST_F(GameSaveTest, AHistoryThatDoesNotFitTheBoardIsDroppedWithOneLine) {
    Play();
    // The board changed behind the history's back (an older copy of the file, a hand edit).
    std::string board81 = play.StoreString("DrawSudoku");
    board81[3] = '0';
    PlayHarness other({.store = {{"Sudoku", std::string(BoardDriver::kPuzzle)},
                                 {"DrawSudoku", board81},
                                 {"History", play.StoreString("History")},
                                 {"FirstGame", 1}}});
    BoardDriver b(other);
    other.RunFor(kStartUp);
    EXPECT_EQ(other.Logs().Count("GameSave: the saved undo history is dropped (its moves do not lead to the saved "
                                 "board); the game goes on without it"),
              1);
    EXPECT_FALSE(b.Model()->CanUndo());
    EXPECT_EQ(b.State(0, 2).number, 4) << "the board itself loads";
    EXPECT_FALSE(other.StoreHas("History")) << "the unusable value goes";
}

TEST(GameSaveKeys, AGameSavedWithoutAHistoryLoadsUnchanged) {
    std::string current(BoardDriver::kPuzzle);
    current[2] = '4';
    PlayHarness play({.store = BoardDriver::SavedGame(BoardDriver::kPuzzle, current, {{"Tag05", "000000001"}})});
    BoardDriver board(play);
    play.RunFor(kStartUp);
    EXPECT_EQ(board.State(0, 2).number, 4);
    EXPECT_EQ(board.State(0, 5).TagString(), "000000001");
    EXPECT_FALSE(board.Model()->CanUndo());
    // Each key written by the writer keeps its encoding.
    board.TapCell(0, 3);
    board.PadDigit(6);
    EXPECT_EQ(play.StoreString("DrawSudoku").substr(0, 4), "5346");
    EXPECT_EQ(play.StoreString("History"), "1/1/E0306000000");
}

}  // namespace
}  // namespace tess
