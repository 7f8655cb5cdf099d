// Desktop keys drive the pad's operations.
#include "game/KeyboardInput.h"

#include <gtest/gtest.h>

#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "menus/Menu.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

constexpr float kStartUp = 1.6f;

Key DigitKey(int d) { return static_cast<Key>(static_cast<int>(Key::Digit1) + d - 1); }

class Keys : public ::testing::Test {
protected:
    void SetUp() override {
        play_ = std::make_unique<PlayHarness>(
            PlayOptions{.store = {{"FirstGame", 1}, {"CurrentBankIndex1", 2}, {"MaxBankIndex1", 2}}});
        board_ = std::make_unique<BoardDriver>(*play_);
        play_->RunFor(kStartUp);
    }
    std::unique_ptr<PlayHarness> play_;
    std::unique_ptr<BoardDriver> board_;
};

TEST_F(Keys, DigitsMarksClearUndoAndRedoActOnTheSelectedCell) {
    const CellPos p = board_->FirstEmpty();
    const int d = board_->FreeDigit(p.row, p.col);
    board_->TapCell(p.row, p.col);
    play_->PressKey(DigitKey(3), /*shift=*/true);
    play_->PressKey(DigitKey(5), /*shift=*/true);
    EXPECT_EQ(board_->State(p.row, p.col).TagString(), "001010000");
    play_->PressKey(Key::Backspace);
    EXPECT_EQ(board_->State(p.row, p.col).TagString(), "000000000");
    play_->PressKey(DigitKey(d));
    EXPECT_EQ(board_->State(p.row, p.col).number, d);
    play_->RunFrames(1);
    play_->PressKey(Key::Z, false, /*ctrl=*/true);
    EXPECT_EQ(board_->State(p.row, p.col).number, 0);
    play_->PressKey(Key::Y, false, /*ctrl=*/true);
    EXPECT_EQ(board_->State(p.row, p.col).number, d);
    // Z alone is no undo.
    play_->PressKey(Key::Z);
    EXPECT_EQ(board_->State(p.row, p.col).number, d);
}

TEST_F(Keys, ArrowsMoveTheSelectionAndWrapAroundTheBoard) {
    SudokuGrid* grid = board_->Board();
    play_->PressKey(Key::Right);  // the first press starts in the centre
    const auto at = [&]() -> CellPos {
        NumButton* sel = grid->TheSelectNum();
        return sel ? CellPos{sel->Row, sel->Column} : CellPos{-1, -1};
    };
    const Grid& givens = board_->Givens();
    // Walk the middle row to the right, wrapping once; selection follows the
    // editable cells and rests on none over a given.
    for (int step = 1; step <= 9; ++step) {
        play_->PressKey(Key::Right);
        const int col = (4 + step) % 9;
        if (givens[4][col] == 0) EXPECT_EQ(at(), (CellPos{4, col})) << step;
        else EXPECT_EQ(at(), (CellPos{-1, -1})) << step;
    }
    // Back at the centre column after a full turn; one row up.
    play_->PressKey(Key::Up);
    if (givens[3][4] == 0) EXPECT_EQ(at(), (CellPos{3, 4}));
    else EXPECT_EQ(at(), (CellPos{-1, -1}));
}

TEST_F(Keys, EscapeOpensAndClosesTheMainMenuAndBoardKeysWaitMeanwhile) {
    auto* menu = play_->Get<Menu>("Game/SudokuPanel/NewMenu");
    const CellPos p = board_->FirstEmpty();
    board_->TapCell(p.row, p.col);
    play_->PressKey(Key::Escape);
    EXPECT_EQ(menu->Top(), menu->MainMenu);
    play_->PressKey(DigitKey(board_->FreeDigit(p.row, p.col)));
    EXPECT_EQ(board_->State(p.row, p.col).number, 0);
    play_->PressKey(Key::Escape);
    EXPECT_EQ(menu->Top(), menu->DoubleNumMenu);
}

}  // namespace
}  // namespace tess
