// The cell: its three gestures with their timing, its content
// operations with their undo steps and saved marks, and what it displays.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/LPGrid.h"
#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "model/GameModel.h"
#include "platform/Widgets.h"
#include "style/StyleManager.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// kPuzzle: (0,2) is empty with candidates 1, 2, 4; (0,0) is the given 5.
class NumButtonTest : public ::testing::Test {
protected:
    // No test here measures positions or scales, so a shorter start than in LPGridTest is enough.
    NumButtonTest() : play({.store = BoardDriver::SavedGame()}), board(play) { play.RunFor(0.5f); }

    int Count(const std::string& clip) const {
        auto names = play.PlayedNames();
        return int(std::count(names.begin(), names.end(), clip));
    }
    // Tests compare this with an earlier reading, because their setup records steps too.
    size_t Steps() const { return board.Model()->UndoCount(); }

    PlayHarness play;
    BoardDriver board;
};

// Selection answers the press, while the sound waits for the release, when it is known that the
// press was not a long one.
TEST_F(NumButtonTest, ATapSelectsAndPlaysTheSelectSoundOnRelease) {
    board.PressCell(0, 2);
    EXPECT_TRUE(board.State(0, 2).selected);
    EXPECT_EQ(Count("selectClip"), 0);
    board.Lift();
    EXPECT_EQ(Count("selectClip"), 1);
}

TEST_F(NumButtonTest, ALongPressBeginsOnceItsTimeHasPassedSinceTheDownEvent) {
    board.PressCell(0, 2);
    play.RunFrames(20);  // 20/60 s: still a tap
    // The picker's numBtn names the cell it was opened for, and null means that no long press has
    // begun.
    EXPECT_EQ(board.Board()->lpgrid->numBtn, nullptr);
    // Now 22 frames, about 0.367 s: the long press has to begin between 0.333 s and this point.
    play.RunFrames(2);
    EXPECT_EQ(board.Board()->lpgrid->numBtn, board.Cell(0, 2));
    play.RunFor(0.3f);
    board.Lift();
    EXPECT_TRUE(board.State(0, 2).selected) << "the cell stays selected after a long press";
    EXPECT_EQ(Count("selectClip"), 0) << "a release that ends a long press plays no select sound";
}

// A frame that carries a long gap (the first one after a rest) is no press
// time: a tap of 0.15 s stays a tap, and a still finger still gets its long press.
TEST_F(NumButtonTest, AFrameCarryingARestDoesNotTurnATapIntoALongPress) {
    // One single frame that lasts 3 s. Were it added to the press, the 0.15 s tap below would
    // count as 3.15 s and open the picker.
    play.RunFrames(1, 3.0f);
    board.PressCell(0, 2);
    play.RunFrames(1, 0.15f);
    board.Lift();
    EXPECT_EQ(board.Board()->lpgrid->numBtn, nullptr);
    EXPECT_TRUE(board.State(0, 2).selected);
    EXPECT_EQ(Count("selectClip"), 1);
    // Leaves the double-press window, so the next press starts afresh.
    play.RunFor(0.5f);
    board.PressCell(0, 2);
    // A single frame of 0.4 s is longer than the long-press time, so the picker must open within
    // it.
    play.RunFrames(1, 0.4f);
    EXPECT_EQ(board.Board()->lpgrid->numBtn, board.Cell(0, 2));
    board.Lift();
}

// Only a cell with exactly one mark and no digit takes an entry. With {2} the cell becomes 2, with
// {1, 4} the choice is open and nothing happens, and a digit stays as it is.
TEST_F(NumButtonTest, DoublePressEntersTheOnlyMark) {
    struct Case { const char* name; std::vector<int> marks; int digitBefore; int digitAfter; };
    const Case cases[] = {
        {"one mark", {2}, 0, 2},
        {"no mark", {}, 0, 0},
        {"two marks", {1, 4}, 0, 0},
        {"a digit", {}, 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        board.TapCell(0, 2);
        // Wipes what the previous round left in the cell, so each case begins empty.
        board.PadButton("DeleteBtn");
        if (k.digitBefore) board.PadDigit(k.digitBefore);
        for (int m : k.marks) board.PadTag(m);
        play.RunFor(0.3f);
        play.ClearPlayed();
        const size_t steps = Steps();

        board.TapCell(0, 2);
        board.TapCell(0, 2);  // within 0.2 s: the double press
        EXPECT_EQ(board.State(0, 2).number, k.digitAfter);
        EXPECT_EQ(Count("selectClip"), 1) << "only the first press's release sounds";
        // Sound and step go together: both are expected once for the single mark and not at all in
        // the other three cases.
        EXPECT_EQ(Count("numClip"), k.marks.size() == 1 ? 1 : 0);
        EXPECT_EQ(Steps(), steps + (k.marks.size() == 1 ? 1 : 0));
        // Without this pause the next round's first tap would pair with the last one as a double
        // press.
        play.RunFor(0.3f);
    }
    // The double-press entry undoes like any other.
    board.TapCell(8, 0);
    board.PadDigit(1);
    play.RunFor(0.3f);
    board.TapCell(0, 2);
    // The last case left a 1 in the cell, which has to go before the single mark 2 is set.
    board.PadButton("DeleteBtn");
    board.PadTag(2);
    play.RunFor(0.3f);
    board.TapCell(0, 2);
    board.TapCell(0, 2);
    EXPECT_EQ(board.State(0, 2).number, 2);
    board.PadButton("UndoBtn");
    EXPECT_EQ(board.State(0, 2).number, 0);
    // Undo brings back the mark that the entry used up, not just an empty cell.
    EXPECT_EQ(board.State(0, 2).TagString(), "010000000");
}

// The second press of a double press mutes its own release. Here that release ends a long press
// instead, so the muting is still pending and falls on the next tap, and the tap after that sounds
// again.
TEST_F(NumButtonTest, ASecondPressHeldIntoALongPressSilencesTheNextRelease) {
    board.TapCell(0, 2);
    board.PressCell(0, 2);  // the double press, held
    play.RunFor(0.5f);
    EXPECT_EQ(board.Board()->lpgrid->numBtn, board.Cell(0, 2));
    board.Lift();
    play.RunFor(0.3f);
    play.ClearPlayed();
    board.TapCell(0, 2);
    EXPECT_EQ(Count("selectClip"), 0);
    play.RunFor(0.3f);
    board.TapCell(0, 2);
    // Counted since ClearPlayed, so the 1 covers both taps and belongs to the second.
    EXPECT_EQ(Count("selectClip"), 1);
}

TEST_F(NumButtonTest, ClearingACellWithMarksIsOneStepThatRestoresThemAll) {
    board.TapCell(0, 2);
    board.PadTag(1);
    board.PadTag(4);
    const size_t steps = Steps();
    board.PadButton("DeleteBtn");
    EXPECT_FALSE(board.Cell(0, 2)->IsTag());
    EXPECT_EQ(board.State(0, 2).TagString(), "000000000");
    // The key is "Tag" with row and column. Clearing removes it from the store instead of saving
    // nine zeros.
    EXPECT_FALSE(play.StoreHas("Tag02"));
    EXPECT_EQ(Steps(), steps + 1);
    board.PadButton("UndoBtn");
    EXPECT_EQ(board.State(0, 2).TagString(), "100100000");
    EXPECT_EQ(play.StoreString("Tag02"), "100100000");
}

TEST_F(NumButtonTest, TogglingTheOnlyMarkOffEmptiesTheCellAndItsSavedMarks) {
    board.TapCell(0, 2);
    board.PadTag(4);
    EXPECT_EQ(play.StoreString("Tag02"), "000100000");
    // The number text is switched off while marks show, and has to come back on when the last mark
    // goes.
    EXPECT_FALSE(board.Cell(0, 2)->numText->Enabled());
    board.PadTag(4);
    EXPECT_FALSE(board.Cell(0, 2)->IsTag());
    EXPECT_FALSE(play.StoreHas("Tag02"));
    EXPECT_TRUE(board.Cell(0, 2)->numText->Enabled());
    EXPECT_EQ(board.Cell(0, 2)->numText->text, "");
}

// Two changes in one step: the 4 goes and mark 1 comes, and a single undo has to reverse both.
TEST_F(NumButtonTest, AMarkOnADigitRemovesTheDigitAndOneUndoBringsItBack) {
    board.TapCell(0, 2);
    board.PadDigit(4);
    board.PadTag(1);
    EXPECT_EQ(board.State(0, 2).number, 0);
    EXPECT_EQ(board.DrawArr()[0][2], 0);
    // The saved board is one string in row order, so (0,2) is at index 0 * 9 + 2 = 2.
    EXPECT_EQ(play.StoreString("DrawSudoku")[2], '0');
    EXPECT_EQ(board.State(0, 2).TagString(), "100000000");
    board.PadButton("UndoBtn");
    EXPECT_EQ(board.State(0, 2).number, 4);
    EXPECT_EQ(board.State(0, 2).TagString(), "000000000");
    EXPECT_EQ(play.StoreString("DrawSudoku")[2], '4');
    EXPECT_FALSE(play.StoreHas("Tag02"));
}

TEST_F(NumButtonTest, EnteringTheSameDigitAgainChangesAndRecordsNothing) {
    board.TapCell(0, 2);
    board.PadDigit(4);
    const size_t steps = Steps();
    play.ClearPlayed();
    board.PadDigit(4);
    EXPECT_EQ(Steps(), steps);
    // The pad still answers with its sound, though the cell and the undo list stay as they were.
    EXPECT_EQ(play.PlayedNames(), std::vector<std::string>{"numClip"});
    // SetNum reports true for the digit already there. It refuses -1 with false and leaves the 4
    // in place.
    EXPECT_TRUE(board.Cell(0, 2)->SetNum(4));
    EXPECT_FALSE(board.Cell(0, 2)->SetNum(-1));
    EXPECT_EQ(board.State(0, 2).number, 4);
}

TEST_F(NumButtonTest, AGivenNeverChangesButShowsConflictsAndHighlightsOnPress) {
    NumButton* given = board.Cell(0, 0);
    EXPECT_TRUE(board.State(0, 0).given);
    EXPECT_EQ(given->defaultText->text, "5");
    EXPECT_FALSE(given->tags->ActiveSelf());
    board.TapCell(0, 2);
    board.TapCell(0, 0);
    // Pressing a given drops the earlier selection of (0,2) without selecting the given itself.
    EXPECT_EQ(board.Board()->TheSelectNum(), nullptr);
    board.PadDigit(5);  // no cell selected: only highlights
    EXPECT_EQ(board.State(0, 0).number, 5);
    // A player's 5 beside it marks both.
    play.RunFor(0.3f);
    board.TapCell(0, 2);
    board.PadDigit(5);
    EXPECT_TRUE(board.State(0, 0).error);
    // Even in conflict the given's error text keeps the colour of a default number.
    EXPECT_EQ(given->errorTxt->Get<Text>()->color, StyleManager::DefaultNumColor);
}

// Levels 1, 2 and 3 give 50, 55 and 60, and a level outside them, such as 7, gives the 55 of level
// 2. Each case starts its own harness, because the settings go into the store before the game
// starts.
TEST(NumButtonDisplay, EmptyMarkerFollowsGridLinesAndDigitsTheFontSize) {
    struct Case { int gridding; int level; const char* marker; int size; };
    for (const Case& k : {Case{1, 1, "", 50}, Case{0, 2, ".", 55}, Case{1, 3, "", 60}, Case{1, 7, "", 55}}) {
        SCOPED_TRACE(k.level);
        auto store = BoardDriver::SavedGame();
        store["GriddingOn"] = k.gridding;
        store["FontSizeLevel"] = k.level;
        PlayHarness play({.store = store});
        BoardDriver board(play);
        NumButton* empty = board.Cell(0, 2);
        EXPECT_EQ(empty->numText->text, k.marker);
        // The empty marker has its own fixed size whatever the level is. The chosen size applies
        // once a digit is entered.
        EXPECT_EQ(empty->numText->fontSize, NumButton::pointSize);
        EXPECT_EQ(board.Cell(0, 0)->defaultText->fontSize, k.size);
        play.RunFor(0.5f);
        board.TapCell(0, 2);
        board.PadDigit(4);
        EXPECT_EQ(empty->numText->text, "4");
        EXPECT_EQ(empty->numText->fontSize, k.size);
        EXPECT_EQ(board.Board()->zones[0]->Child("gridding")->ActiveSelf(), k.gridding == 1);
    }
}

}  // namespace
}  // namespace tess
