// The status line: mode, level and time while playing, and the pause that
// hides the board and holds the timer.
#include "menus/StatusLine.h"

#include <gtest/gtest.h>

#include <functional>

#include "menus/Menu.h"
#include "platform/Widgets.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

const std::string kLine = "Game/SudokuPanel/StatusLine/";
const std::string kMask = "Game/SudokuPanel/PauseMask";

// While the game-info line below says mode and level (at the start of a
// game), the status line says only the time; then all of it.
TEST(StatusLine, ShowsModeLevelAndTheRunningTimeInTheChosenLanguage) {
    struct Case { std::string language, info, whole; };
    for (const Case& c : {Case{"en", "3\"", "Standard · 3 stars · Level 12 · 7\""},
                          Case{"ja", "3秒", "ステージ · 3つ星 · 第12問 · 7秒"}}) {
        PlayHarness play({.store = {{"FirstGame", 1}, {"StandardLevel", 3}, {"CurrentBankIndex3", 11},
                                    {"MaxBankIndex3", 11}},
                          .language = c.language});
        play.RunFor(3.1f);
        ASSERT_GT(play.Get<Text>("GameDataTxt")->color.a, 0.5f);
        EXPECT_EQ(play.Get<Text>(kLine + "StatusTxt")->text, c.info);
        play.RunFor(4.0f);
        ASSERT_LT(play.Get<Text>("GameDataTxt")->color.a, 0.01f);
        EXPECT_EQ(play.Get<Text>(kLine + "StatusTxt")->text, c.whole);
    }
}

TEST(StatusLine, PauseCoversTheBoardAndHoldsTheTimerUntilResumed) {
    PlayHarness play({.store = {{"FirstGame", 1}}});
    BoardDriver board(play);
    play.RunFor(2);
    auto seconds = [&] { return board.Model()->WholeSeconds(); };
    const int before = seconds();
    ASSERT_TRUE(play.Tap(kLine + "PauseBtn"));
    EXPECT_TRUE(play.Find(kMask)->ActiveInHierarchy());
    play.RunFor(30);
    EXPECT_EQ(seconds(), before) << "no time counts while paused";
    // The cover takes the touches meant for the board, and a tap on it resumes.
    ASSERT_TRUE(play.Tap("Game/SudokuPanel/SudokuGrid/Zone4/base/Cell44"));
    EXPECT_FALSE(play.Find(kMask)->ActiveInHierarchy());
    play.RunFor(3);
    EXPECT_EQ(seconds(), before + 3);
    // The button pauses and resumes in turn.
    play.Tap(kLine + "PauseBtn");
    play.Tap(kLine + "PauseBtn");
    EXPECT_FALSE(play.Find(kMask)->ActiveInHierarchy());
}

// A win moves the game data on to the next puzzle; the line goes on naming
// the won game, at its time, until the next one starts.
TEST(StatusLine, NamesTheWonGameAtItsTimeUntilTheNextStarts) {
    const CellPos last{0, 2};
    PlayHarness play({.store = BoardDriver::SavedGame(BoardDriver::kPuzzle, BoardDriver::SolvedBut({last}))});
    BoardDriver board(play);
    play.RunFor(6.5f);  // the game-info line has faded: the status line names the game
    const std::string playing = play.Get<Text>(kLine + "StatusTxt")->text;
    ASSERT_EQ(playing, "Standard · 1 star · Level 1 · 6\"");
    board.TapCell(last.row, last.col);
    board.PadDigit(BoardDriver::kSolution[2] - '0');
    ASSERT_TRUE(board.Model()->Won());
    play.RunFor(5);
    // The win menu shows the game-info line: it names the won game, and the
    // status line beside it keeps only the won game's time.
    EXPECT_EQ(play.Get<Text>("GameDataTxt")->text, "Standard · 1 star · Level 1");
    EXPECT_EQ(play.Get<Text>(kLine + "StatusTxt")->text, "6\"");
    EXPECT_FALSE(play.Get<Button>(kLine + "PauseBtn")->interactable);
    play.Click("Game/SudokuPanel/NewMenu/WinMenu/NextGameBtn");
    play.RunFor(6.5f);
    EXPECT_EQ(play.Get<Text>(kLine + "StatusTxt")->text, "Standard · 1 star · Level 2 · 6\"");
}

// Paused, nothing changes the game under the cover: not the pad, the keys,
// the hint, mark-all, undo or the main menu's restart; resumed, play goes on.
TEST(StatusLine, PauseHoldsEveryInputThatChangesTheGame) {
    const CellPos a{0, 2}, b{8, 6};  // the last two open cells
    PlayHarness play({.store = BoardDriver::SavedGame(BoardDriver::kPuzzle, BoardDriver::SolvedBut({a, b}))});
    BoardDriver board(play);
    auto digitOf = [](CellPos p) { return BoardDriver::kSolution[size_t(9 * p.row + p.col)] - '0'; };
    play.RunFor(0.5f);
    board.TapCell(a.row, a.col);
    board.PadDigit(digitOf(a));
    board.TapCell(b.row, b.col);
    play.RunFor(2);
    ASSERT_TRUE(play.Tap(kLine + "PauseBtn"));
    const Grid before = board.DrawArr();
    const BoardMarks marks = board.Model()->AllMarks();
    const int seconds = board.Model()->WholeSeconds();

    const std::string main = "Game/SudokuPanel/NewMenu/MainMenu/";
    struct Input { const char* name; std::function<void()> act; };
    const Input inputs[] = {
        {"pad digit", [&] { board.PadDigit(digitOf(b)); }},
        {"pad mark", [&] { board.PadTag(3); }},
        {"clear", [&] { board.PadButton("DeleteBtn"); }},
        {"mark all", [&] { board.PadButton("TagAllBtn"); }},
        {"hint", [&] { board.PadButton("HintBtn"); }},
        {"undo", [&] { board.PadButton("UndoBtn"); }},
        {"key digit", [&] { play.PressKey(Key(int(Key::Digit1) + digitOf(b) - 1)); }},
        {"key mark", [&] { play.PressKey(Key::Digit4, true); }},
        {"key H", [&] { play.PressKey(Key::H); }},
        {"key Shift+H", [&] { play.PressKey(Key::H, true); }},
        {"key undo", [&] { play.PressKey(Key::Z, false, true); }},
        {"key clear", [&] { play.PressKey(Key::Backspace); }},
        {"restart", [&] {
             board.PadButton("MenuBtn");
             play.RunFor(0.6f);
             EXPECT_FALSE(play.Get<Button>(main + "RestartBtn")->interactable);
             play.Tap(main + "RestartBtn");
             play.Tap(main + "YesBtn");
             play.Tap(main + "BackBtn");
             play.RunFor(0.6f);
         }},
    };
    for (const Input& in : inputs) {
        in.act();
        play.RunFrames(2);
        EXPECT_EQ(board.DrawArr(), before) << in.name;
        EXPECT_EQ(board.Model()->AllMarks(), marks) << in.name;
        EXPECT_EQ(board.Model()->UndoCount(), 1u) << in.name;
        EXPECT_FALSE(board.Model()->Won()) << in.name;
    }
    EXPECT_EQ(board.Model()->WholeSeconds(), seconds);

    // Resumed, the same digit goes in and wins at the time played, not the time paused.
    ASSERT_TRUE(play.Tap(kLine + "PauseBtn"));
    board.TapCell(b.row, b.col);
    board.PadDigit(digitOf(b));
    EXPECT_TRUE(board.Model()->Won());
    EXPECT_EQ(board.Model()->WholeSeconds(), seconds);
}

}  // namespace
}  // namespace tess
