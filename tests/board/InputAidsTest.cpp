// The pad's two input aids on the real scene: digit-first input (a held pad
// digit goes into each tapped cell) and the count of each digit left.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "board/DoubleNumMenu.h"
#include "board/SudokuGrid.h"
#include "platform/Widgets.h"
#include "support/BoardDriver.h"
#include "support/GameSetup.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

const std::string kPad = "Game/SudokuPanel/NewMenu/DoubleNumMenu";

class Aids : public ::testing::Test {
protected:
    void Start(std::map<std::string, StoreValue> store, bool digitFirst, bool digitsLeft) {
        store["FirstGame"] = 1;
        store["DigitFirst"] = digitFirst ? 1 : 0;
        store["DigitsLeft"] = digitsLeft ? 1 : 0;
        play_ = std::make_unique<PlayHarness>(PlayOptions{.store = store});
        board_ = std::make_unique<BoardDriver>(*play_);
        pad_ = play_->Get<DoubleNumMenu>(kPad);
        play_->RunFor(1.6f);
    }
    // A tap on a cell, then past the double-press window.
    void Tap(int r, int c) {
        board_->TapCell(r, c);
        play_->RunFor(0.3f);
    }
    int Num(int r, int c) const { return board_->State(r, c).number; }
    std::string Left() const {
        std::string out;
        for (int d = 1; d <= 9; ++d) {
            SceneObject* o = play_->Find(kPad + "/Nums/" + std::to_string(d) + "/Left");
            out += o && o->ActiveSelf() ? o->Get<Text>()->text : std::string("-");
        }
        return out;
    }
    float Alpha(int d) const { return pad_->numBtnText()[size_t(d - 1)]->color.a; }

    std::unique_ptr<PlayHarness> play_;
    std::unique_ptr<BoardDriver> board_;
    DoubleNumMenu* pad_ = nullptr;
};

// kPuzzle's row 0 is "53..7....": (0, 2) and (0, 3) are empty, 4 fits both
// but not together.
TEST_F(Aids, AHeldDigitEntersClearsConflictsAndIsUndoneAsAnyEntry) {
    Start(BoardDriver::SavedGame(), true, false);
    board_->PadDigit(4);
    EXPECT_EQ(pad_->HeldDigit(), 4);
    EXPECT_TRUE(play_->Find(kPad + "/Nums/4/Held")->ActiveInHierarchy());
    Tap(0, 2);
    EXPECT_EQ(Num(0, 2), 4);
    Tap(0, 3);
    EXPECT_EQ(Num(0, 3), 4);
    EXPECT_TRUE(board_->State(0, 2).error);
    EXPECT_TRUE(board_->State(0, 3).error);
    // The cell holding the held digit is cleared by the next tap.
    Tap(0, 3);
    EXPECT_EQ(Num(0, 3), 0);
    EXPECT_FALSE(board_->State(0, 2).error);
    // A given only shows its digit.
    Tap(0, 0);
    EXPECT_EQ(Num(0, 0), 5);
    EXPECT_TRUE(board_->State(0, 0).highlight);
    // Undo takes the moves back one by one.
    EXPECT_EQ(board_->Model()->UndoCount(), 3u);
    board_->PadButton("UndoBtn");
    EXPECT_EQ(Num(0, 3), 4);
    board_->PadButton("UndoBtn");
    board_->PadButton("UndoBtn");
    EXPECT_EQ(Num(0, 2), 0);
    EXPECT_EQ(Num(0, 3), 0);
    // The held digit again releases it: a tap selects, as without the option.
    board_->PadDigit(4);
    EXPECT_EQ(pad_->HeldDigit(), 0);
    EXPECT_FALSE(play_->Find(kPad + "/Nums/4/Held")->ActiveInHierarchy());
    Tap(0, 2);
    EXPECT_EQ(Num(0, 2), 0);
    EXPECT_TRUE(board_->State(0, 2).selected);
}

TEST_F(Aids, AHeldMarkTogglesAndAnEntryTakesItFromRelatedCells) {
    Start(BoardDriver::SavedGame(), true, false);
    board_->PadTag(4);
    EXPECT_EQ(pad_->HeldDigit(), 4);
    EXPECT_TRUE(pad_->HeldIsMark());
    Tap(0, 2);
    Tap(0, 3);
    EXPECT_EQ(board_->State(0, 2).TagString(), "000100000");
    EXPECT_EQ(board_->State(0, 3).TagString(), "000100000");
    Tap(0, 3);
    EXPECT_EQ(board_->State(0, 3).TagString(), "000000000");
    Tap(0, 3);
    // A digit held instead: the entry takes the 4 mark from the row.
    board_->PadDigit(4);
    EXPECT_FALSE(pad_->HeldIsMark());
    Tap(0, 5);
    EXPECT_EQ(Num(0, 5), 4);
    EXPECT_EQ(board_->State(0, 2).TagString(), "000000000");
    EXPECT_EQ(board_->State(0, 3).TagString(), "000000000");
    // Keys still enter into the selected cell.
    Tap(0, 6);
    play_->PressKey(Key::Digit2);
    EXPECT_EQ(Num(0, 6), 2);
}

TEST_F(Aids, WithoutTheOptionThePadEntersAtOnce) {
    Start(BoardDriver::SavedGame(), false, false);
    Tap(0, 2);
    board_->PadDigit(4);
    EXPECT_EQ(Num(0, 2), 4);
    EXPECT_EQ(pad_->HeldDigit(), 0);
    EXPECT_EQ(Left(), "---------");
}

TEST_F(Aids, DigitsLeftFollowEntriesClearsUndoFillAllAndTheWin) {
    Start(BoardDriver::SavedGame(), false, true);
    // kPuzzle holds 3 ones, 2 twos, 3 threes, 2 fours, 3 fives, 5 sixes, 3 sevens, 5 eights, 4 nines.
    EXPECT_EQ(Left(), "676764645");
    Tap(0, 2);
    play_->PressKey(Key::Digit4);
    EXPECT_EQ(Left(), "676664645");
    // A wrong digit counts too: counting only right ones would tell the solution.
    Tap(0, 3);
    play_->PressKey(Key::Digit4);
    EXPECT_EQ(Left(), "676564645");
    play_->PressKey(Key::Backspace);
    EXPECT_EQ(Left(), "676664645");
    board_->PadButton("UndoBtn");
    EXPECT_EQ(Left(), "676564645");
    board_->PadButton("UndoBtn");
    board_->PadButton("UndoBtn");
    EXPECT_EQ(Left(), "676764645");
    // Pencil marks are no digits.
    board_->PadButton("TagAllBtn");
    EXPECT_EQ(Left(), "676764645");
}

TEST_F(Aids, AFinishedDigitIsDimmedAndTheWinLeavesNone) {
    const AlmostSolvedGame g = AlmostSolved(StandardLevel::Easy, 0);
    Start(g.store, false, true);
    const int last = g.solution[size_t(g.open.row)][size_t(g.open.col)];
    std::string expected(9, '0');
    expected[size_t(last - 1)] = '1';
    EXPECT_EQ(Left(), expected);
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(Alpha(d) < 0.5f, d != last) << d;
    Tap(g.open.row, g.open.col);
    play_->PressKey(static_cast<Key>(static_cast<int>(Key::Digit1) + last - 1));
    EXPECT_TRUE(board_->Model()->Won());
    EXPECT_EQ(Left(), "000000000");
    EXPECT_LT(Alpha(last), 0.5f);
}

TEST_F(Aids, TheMainMenuSwitchesBothAidsAndStoresThem) {
    Start(BoardDriver::SavedGame(), false, false);
    board_->PadButton("MenuBtn");
    play_->RunFor(0.6f);
    play_->Click(kPad.substr(0, kPad.rfind('/')) + "/MainMenu/DigitFirstBtn");
    play_->Click(kPad.substr(0, kPad.rfind('/')) + "/MainMenu/DigitsLeftBtn");
    EXPECT_EQ(play_->StoreInt("DigitFirst"), 1);
    EXPECT_EQ(play_->StoreInt("DigitsLeft"), 1);
    EXPECT_TRUE(pad_->digitFirst);
    EXPECT_EQ(Left(), "676764645");
    play_->Click(kPad.substr(0, kPad.rfind('/')) + "/MainMenu/DigitsLeftBtn");
    EXPECT_EQ(Left(), "---------");
    play_->Click(kPad.substr(0, kPad.rfind('/')) + "/MainMenu/DigitsLeftBtn");
    play_->Restart();
    pad_ = play_->Get<DoubleNumMenu>(kPad);
    EXPECT_TRUE(pad_->digitFirst);
    EXPECT_TRUE(pad_->digitsLeft);
}

}  // namespace
}  // namespace tess
