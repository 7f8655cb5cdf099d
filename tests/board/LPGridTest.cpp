// The long-press picker: where it opens, choosing by sliding, the clear
// field, what is delivered on release and the sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board/ClearNumField.h"
#include "board/LPGrid.h"
#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "board/UndoRedo.h"
#include "menus/Menu.h"
#include "platform/Widgets.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// Drives the long-press picker through the real scene. A test presses a cell until the picker
// opens, slides onto a digit, the clear field or away from both, then lifts. It then compares the
// cell's state, the undo count and the names of the clips played. The harness runs the frames and
// records the sounds, and the board driver built on it supplies the gestures. Time has to be run
// between gestures, because opening and closing take several frames.
const std::string kClearField = "Game/SudokuPanel/NewMenu/ClearNumField";

class LPGridTest : public ::testing::Test {
protected:
    LPGridTest() : play({.store = BoardDriver::SavedGame()}), board(play) {
        play.RunFor(1.6f);  // past the entrance animation: the zones stand still
    }

    LPGrid& Picker() { return *board.Board()->lpgrid; }
    // Finds the field by its component, not by a child name, and gives null when none lies below
    // the path.
    SceneObject* ClearField() {
        auto fields = play.Find(kClearField)->GetAllBelow<ClearNumField>();
        return fields.empty() ? nullptr : fields.front()->Object();
    }
    std::string Shown() { return Picker().selectText ? Picker().selectText->text : "<none>"; }
    // Matches whole clip names in the recorded list, so tests call ClearPlayed first when earlier
    // sounds must not count.
    int Count(const std::string& clip) const {
        auto names = play.PlayedNames();
        return int(std::count(names.begin(), names.end(), clip));
    }
    static bool Near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 0.5f && std::fabs(a.y - b.y) < 0.5f; }

    // Must stay declared before board: members are built in declaration order, and board is
    // constructed from play.
    PlayHarness play;
    BoardDriver board;
};

// Its keys are larger than cells: over the middle it opens on the cell, at
// the edge columns inward, as far as keeps it on the board.
TEST_F(LPGridTest, OpensOverTheCellAndInwardAtTheEdgeColumns) {
    struct Case { int r, c; bool inward; };
    for (const Case& k : {Case{2, 0, true}, Case{6, 8, true}, Case{4, 4, false}}) {
        SCOPED_TRACE(k.c);
        play.ClearPlayed();
        // Where the cells stand before the press shrinks their zone.
        const Vec2 pressedAt = board.Cell(k.r, k.c)->Object()->WorldPosition();
        board.LongPressCell(k.r, k.c);
        EXPECT_EQ(Count("lpInClip"), 1);
        const Rect picker = Picker().Object()->WorldRect(), grid = board.Board()->Object()->WorldRect();
        EXPECT_EQ(Near(picker.centre, pressedAt), !k.inward);
        EXPECT_EQ(Near(Vec2{picker.centre.x, pressedAt.y}, picker.centre), true) << "inward along the row only";
        EXPECT_LE(std::abs(picker.centre.x - grid.centre.x) + picker.size.x / 2, grid.size.x / 2 + 0.5f);
        EXPECT_FLOAT_EQ(Picker().Object()->scale.x, 1.0f);
        EXPECT_EQ(Picker().isEdge, k.inward);
        // The clear field stands in for the pad, without slide or sound.
        Menu* menu = play.Get<Menu>("Game/SudokuPanel/NewMenu");
        EXPECT_EQ(menu->Top(), menu->clearNumField);
        EXPECT_FALSE(menu->DoubleNumMenu->ActiveSelf());
        EXPECT_EQ(Count("menuChangeInClip"), 0);

        board.Lift();
        play.RunFor(0.3f);
        EXPECT_TRUE(Near(Picker().Object()->WorldPosition(), pressedAt))
            << "closing slides back over the pressed cell";
        EXPECT_FLOAT_EQ(Picker().Object()->scale.x, 0.0f);
        EXPECT_EQ(menu->Top(), menu->DoubleNumMenu);
        EXPECT_TRUE(menu->DoubleNumMenu->ActiveSelf());
        play.RunFor(0.3f);
    }
}

// The screen turned with the finger down: the picker stands over its cell
// where the board now is, not where the board was.
TEST_F(LPGridTest, APickerHeldThroughARotationFollowsItsCell) {
    board.LongPressCell(4, 4);
    play.GetRuntime().SetWindowSize(960, 540);
    play.RunFrames(2);
    EXPECT_TRUE(Near(Picker().Object()->WorldPosition(), board.Cell(4, 4)->Object()->WorldPosition()));
    board.Lift();
}

TEST_F(LPGridTest, SlidingOntoADigitAndLiftingEntersIt) {
    board.LongPressCell(0, 3);
    // Drops the opening sound, so the single lpSelectClip counted below belongs to the first
    // slide.
    play.ClearPlayed();
    // The digit under the finger stands out, one at a time.
    auto lit = [&](int d) { return Picker().Object()->Child(std::to_string(d))->scale.x == LPGrid::LitScale; };
    board.SlideToPickerDigit(6);
    EXPECT_EQ(Shown(), "6");
    EXPECT_TRUE(lit(6));
    EXPECT_EQ(Count("lpSelectClip"), 1);
    board.SlideToPickerDigit(2);
    EXPECT_EQ(Shown(), "2");
    EXPECT_TRUE(lit(2));
    EXPECT_FALSE(lit(6));
    board.Lift();
    EXPECT_FALSE(lit(2));
    EXPECT_EQ(board.State(0, 3).number, 2);
    EXPECT_TRUE(board.State(0, 3).selected);
    EXPECT_EQ(play.PlayedNames().back(), "numClip");
    // One step in all: opening the picker, passing over 6 and selecting the cell record nothing.
    EXPECT_EQ(board.Model()->UndoCount(), 1u);
}

TEST_F(LPGridTest, ASlowTapEntersNothingButASlideOntoAnyDigitDoes) {
    // Held still for 0.6 s: the picker opens under the finger (at column 0 it
    // slides under it), yet lifting there chose nothing.
    for (CellPos at : {CellPos{0, 3}, CellPos{2, 0}}) {
        SCOPED_TRACE(at.col);
        board.PressCell(at.row, at.col);
        play.RunFor(0.6f);
        // Stops here if no picker opened, since a plain tap would also enter nothing and the
        // checks below would pass for the wrong reason.
        ASSERT_EQ(Picker().numBtn, board.Cell(at.row, at.col));
        EXPECT_EQ(Shown(), "") << "what lies under a still finger is not a choice";
        play.ClearPlayed();
        board.Lift();
        EXPECT_EQ(board.State(at.row, at.col).number, 0);
        // A digit entry sounds one of these two clips, so a sum of zero rules out both.
        EXPECT_EQ(Count("numClip") + Count("errorClip"), 0);
        EXPECT_EQ(board.Model()->UndoCount(), 0u);
        play.RunFor(0.5f);
    }
    // Out and back onto the centre digit, the one under the finger at first.
    board.LongPressCell(0, 3);
    board.SlideToPickerDigit(1);
    // The detour over 1 makes the 5 a choice. It conflicts with the given 5 in (0,0) and is
    // entered all the same.
    board.SlideToPickerDigit(5);
    board.Lift();
    EXPECT_EQ(board.State(0, 3).number, 5);
}

TEST_F(LPGridTest, SlidingOffThePickerAndLiftingEntersNothing) {
    board.LongPressCell(0, 3);
    // A digit is chosen first, so sliding away has a choice to take back.
    board.SlideToPickerDigit(5);
    board.SlideTo(CellPath(8, 0));
    EXPECT_EQ(Shown(), "");
    play.ClearPlayed();
    board.Lift();
    EXPECT_EQ(board.State(0, 3).number, 0);
    EXPECT_TRUE(play.PlayedNames().empty());
}

TEST_F(LPGridTest, AConflictingChoiceIsEnteredWithTheErrorSound) {
    board.LongPressCell(0, 2);
    board.SlideToPickerDigit(3);  // the given 3 stands in (0,1)
    board.Lift();
    EXPECT_EQ(board.State(0, 2).number, 3);
    EXPECT_TRUE(board.State(0, 2).error);
    EXPECT_TRUE(board.State(0, 1).error);
    EXPECT_EQ(play.PlayedNames().back(), "errorClip");
}

// The digit and the two marks each cost one step, while clearing an empty cell plays the sound but
// records none.
TEST_F(LPGridTest, TheClearFieldClearsADigitOrMarksInOneStep) {
    struct Case { const char* name; int digit; std::vector<int> marks; };
    for (const Case& k : {Case{"digit", 4, {}}, Case{"marks", 0, {1, 2}}, Case{"empty", 0, {}}}) {
        SCOPED_TRACE(k.name);
        board.TapCell(0, 2);
        if (k.digit) board.PadDigit(k.digit);
        for (int m : k.marks) board.PadTag(m);
        // Passes the double-press window, so the long press below is not taken as the second press
        // of the setup tap.
        play.RunFor(0.3f);
        // Read after the setup, whose entries record steps of their own.
        const size_t steps = board.Model()->UndoCount();

        board.LongPressCell(0, 2);
        board.SlideTo(ClearField()->Path());
        EXPECT_EQ(Shown(), "×");
        play.ClearPlayed();
        board.Lift();
        EXPECT_EQ(board.State(0, 2).number, 0);
        EXPECT_EQ(board.State(0, 2).TagString(), "000000000");
        EXPECT_EQ(play.PlayedNames(), std::vector<std::string>{"menuBtnClip"});
        const bool changed = k.digit || !k.marks.empty();
        EXPECT_EQ(board.Model()->UndoCount(), steps + (changed ? 1 : 0));
        if (changed) {
            board.PadButton("UndoBtn");
            EXPECT_EQ(board.State(0, 2).number, k.digit);
            // Place d in the string stands for mark d, so marks 1 and 2 read "110000000".
            EXPECT_EQ(board.State(0, 2).TagString(), k.marks.empty() ? "000000000" : "110000000");
            // Empties the cell again for the next case. This adds steps, which is why the count is
            // read anew in each round.
            board.PadButton("DeleteBtn");
        }
        play.RunFor(0.5f);
    }
}

TEST_F(LPGridTest, ReleasingWhileItOpensSendsNothing) {
    board.PressCell(0, 2);
    play.RunFor(float(NumButton::kLongPressSeconds) + 0.05f);  // the long press has begun; the picker is still scaling in
    ASSERT_EQ(Picker().numBtn, board.Cell(0, 2));
    // The whole test depends on lifting before the picker may send, so it stops if the opening is
    // already over.
    ASSERT_FALSE(Picker().canSendNum);
    play.ClearPlayed();
    board.SlideToPickerDigit(4);
    EXPECT_EQ(Shown(), "4") << "the choice is shown while opening";
    EXPECT_EQ(Count("lpSelectClip"), 0) << "but without the choose sound";
    board.Lift();
    EXPECT_EQ(board.State(0, 2).number, 0);
    EXPECT_TRUE(play.PlayedNames().empty());
    play.RunFor(0.3f);
    // A lift in mid-opening still has to close the picker completely.
    EXPECT_FLOAT_EQ(Picker().Object()->scale.x, 0.0f);
}

}  // namespace
}  // namespace tess
