// Undo and redo: what one step holds for each player action, and going back
// and forth through the steps with the pad's buttons.
#include <gtest/gtest.h>

#include <functional>

#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "model/GameModel.h"
#include "platform/Widgets.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// Each test starts from the saved game of BoardDriver, plays through taps and pad presses, and
// compares the model's steps with what the cells then hold.
class UndoRedoTest : public ::testing::Test {
protected:
    UndoRedoTest() : play({.store = BoardDriver::SavedGame()}), board(play) { play.RunFor(0.5f); }

    GameModel& Store() { return *board.Model(); }
    // The newest step, a line per cell it changed with what the cell held
    // before: "r c d" for a digit (0 for none), "r c m:flags" for marks.
    std::vector<std::string> NewestStep() {
        std::vector<std::string> out;
        // A count of 0 has to leave here, as the unsigned index UndoCount() - 1 would wrap round
        // to a huge value.
        if (Store().UndoCount() == 0) return out;
        for (const CellChange& ch : Store().Moves()[Store().UndoCount() - 1].changes) {
            // The cell number counts along the rows, so cell 11 gives row 11 / 9 = 1 and column 11
            // % 9 = 2.
            std::string s = std::to_string(ch.cell / 9) + " " + std::to_string(ch.cell % 9) + " ";
            if (ch.marksBefore == 0) {
                s += std::to_string(ch.digitBefore);
            } else {
                s += "m:";
                for (int f : ToFlags(ch.marksBefore)) s += char('0' + f);
            }
            out.push_back(s);
        }
        return out;
    }
    bool Interactable(const std::string& button) {
        return play.Get<Button>("Game/SudokuPanel/NewMenu/DoubleNumMenu/Buttons/" + button)->interactable;
    }
    void Select(int r, int c) {
        board.TapCell(r, c);
        play.RunFor(0.25f);  // no double press with the next tap
    }

    // play has to stay declared before board: members are built in this order, and board is built
    // from play.
    PlayHarness play;
    BoardDriver board;
};

TEST_F(UndoRedoTest, EachPlayerActionMakesTheStepOfTheGroupingRule) {
    EXPECT_FALSE(Interactable("UndoBtn"));
    EXPECT_FALSE(Interactable("RedoBtn"));

    // Marks 4 and 6 in (0,5) (row of (0,2)) and mark 4 in (1,1) (its zone).
    Select(0, 5);
    board.PadTag(4);
    EXPECT_EQ(NewestStep(), std::vector<std::string>{"0 5 0"}) << "a first mark records the digit it replaced";
    board.PadTag(6);
    // The second mark is a step of its own; it records only mark 4, the state before 6 was added.
    EXPECT_EQ(NewestStep(), std::vector<std::string>{"0 5 m:000100000"});
    Select(1, 1);
    board.PadTag(4);

    struct Step { const char* action; std::function<void()> act; std::vector<std::string> records; };
    // The actions run in order on one board, and each begins with what the one before left in
    // (0,2), which stays selected after the first. Digit 4 there also takes mark 4 out of (0,5)
    // and (1,1), so the first step has three records with the entry in front. "digit over marks"
    // makes two steps, and the last one is compared: the digit found marks 1 and 2, so the flags
    // read 110000000.
    const std::vector<Step> steps = {
        {"digit in an empty cell", [&] { Select(0, 2); board.PadDigit(4); },
         {"0 2 0", "0 5 m:000101000", "1 1 m:000100000"}},
        {"digit over a digit", [&] { board.PadDigit(1); }, {"0 2 4"}},
        {"clear a digit", [&] { board.PadButton("DeleteBtn"); }, {"0 2 1"}},
        {"mark on an empty cell", [&] { board.PadTag(2); }, {"0 2 0"}},
        {"digit over marks", [&] { board.PadTag(1); board.PadDigit(1); }, {"0 2 m:110000000"}},
        {"mark on a digit", [&] { board.PadTag(9); }, {"0 2 1"}},
        {"clear marks", [&] { board.PadButton("DeleteBtn"); }, {"0 2 m:000000001"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        s.act();
        EXPECT_EQ(NewestStep(), s.records);
        EXPECT_EQ(Store().RedoCount(), 0u);
        EXPECT_TRUE(Interactable("UndoBtn"));
        EXPECT_FALSE(Interactable("RedoBtn"));
    }

    const size_t before = Store().UndoCount();
    board.PadButton("DeleteBtn");  // an empty cell without marks
    EXPECT_EQ(Store().UndoCount(), before) << "clearing an empty cell makes no step";
}

TEST_F(UndoRedoTest, MarkAllIsOneStepWithADigitOrMarksRecordPerEmptyCell) {
    Select(0, 2);
    board.PadTag(9);
    board.PadButton("TagAllBtn");
    const auto step = NewestStep();
    // (0,2) counts as empty although it already holds mark 9; its record keeps that mark, while
    // (0,3) had nothing and records 0.
    EXPECT_EQ(step.size(), board.EmptyCells().size());
    EXPECT_EQ(step.front(), "0 2 m:000000001");
    EXPECT_EQ(step[1], "0 3 0");
    // A second mark-all changes no marks: no step.
    const size_t before = Store().UndoCount();
    board.PadButton("TagAllBtn");
    EXPECT_EQ(Store().UndoCount(), before) << "every empty cell of this puzzle has candidates";
}

TEST_F(UndoRedoTest, UndoAndRedoRestoreTheEntryAndTheRemovedMarksTogether) {
    Select(0, 5);
    board.PadTag(4);
    board.PadTag(6);
    Select(0, 2);
    // Entering 4 also removes mark 4 from (0,5), leaving 000001000, so this step has two records
    // and one undo must put back both.
    board.PadDigit(4);

    board.PadButton("UndoBtn");
    EXPECT_EQ(board.State(0, 2).number, 0);
    EXPECT_EQ(board.State(0, 5).TagString(), "000101000");
    EXPECT_EQ(board.Board()->TheSelectNum(), nullptr) << "two records: no cell selected";
    EXPECT_TRUE(Interactable("RedoBtn"));

    board.PadButton("RedoBtn");
    EXPECT_EQ(board.State(0, 2).number, 4);
    EXPECT_EQ(board.DrawArr()[0][2], 4);
    EXPECT_EQ(board.State(0, 5).TagString(), "000001000");
    EXPECT_FALSE(Interactable("RedoBtn"));

    // One record: its cell is selected afterwards.
    board.PadButton("UndoBtn");
    Select(0, 3);
    board.PadDigit(2);
    EXPECT_EQ(Store().RedoCount(), 0u) << "a new entry after an undo empties the redo stack";
    EXPECT_FALSE(Interactable("RedoBtn"));
    // Moves the selection away, so that (0,3) can be selected below only through the undo.
    Select(8, 8);
    board.PadButton("UndoBtn");
    EXPECT_TRUE(board.State(0, 3).selected);
    EXPECT_EQ(board.State(0, 3).number, 0);
}

TEST_F(UndoRedoTest, UndoingAMarkOnADigitShowsTheDigitWithoutMarks) {
    Select(0, 2);
    board.PadDigit(4);
    // The mark takes the place of the 4, so the undo has to bring back the digit and also switch
    // the cell from marks to number display.
    board.PadTag(2);
    board.PadButton("UndoBtn");
    EXPECT_EQ(board.State(0, 2).number, 4);
    EXPECT_FALSE(board.Cell(0, 2)->IsTag());
    EXPECT_TRUE(board.Cell(0, 2)->numText->Enabled());
    EXPECT_EQ(board.Cell(0, 2)->numText->text, "4");
    board.PadButton("RedoBtn");
    EXPECT_EQ(board.State(0, 2).TagString(), "010000000");
    EXPECT_EQ(board.DrawArr()[0][2], 0);
}

TEST_F(UndoRedoTest, UndoWithNothingToUndoDoesNothing) {
    Select(0, 2);
    board.PadDigit(4);
    board.PadButton("UndoBtn");
    EXPECT_FALSE(Interactable("UndoBtn")) << "the undo stack is empty again";
    // This press meets an empty stack; the step undone before must still be there to redo.
    board.PadButton("UndoBtn");
    EXPECT_EQ(board.State(0, 2).number, 0);
    EXPECT_TRUE(Interactable("RedoBtn"));
}

}  // namespace
}  // namespace tess
