// The board: selection and highlights, conflicts, automatic removal of pencil
// marks, mark-all, the restore of a saved game and the winning entry, driven
// through the real scene as a player would.
#include <gtest/gtest.h>

#include <set>

#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "board/UndoRedo.h"
#include "engine/Rules.h"
#include "game/GameController.h"
#include "platform/Tween.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// kPuzzle row 0 is "530070000": (0,2) is empty with candidates 1, 2, 4.
constexpr int kR = 0, kC = 2;

// Starts a saved game and offers whole-board views as sets of cells. Comparing sets catches a
// highlight that is missing as well as one too many.
class SudokuGridTest : public ::testing::Test {
protected:
    // The store is a parameter so that RestoredGameTest can start from another save. The default
    // keeps the class constructible without arguments, as TEST_F needs.
    explicit SudokuGridTest(std::map<std::string, StoreValue> store = BoardDriver::SavedGame())
        : play({.store = std::move(store)}), board(play) {
        // Long enough for saved marks to arrive, which come about a tenth of a second after the
        // digits.
        play.RunFor(0.5f);
    }
    std::set<std::pair<int, int>> Highlighted() const {
        std::set<std::pair<int, int>> out;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (board.State(r, c).highlight) out.insert({r, c});
        return out;
    }
    // Reads the board's numbers, not its display, so it can serve as the expected value for
    // Highlighted. Givens and entries both count, pencil marks do not.
    std::set<std::pair<int, int>> Holding(int digit) const {
        std::set<std::pair<int, int>> out;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                if (board.DrawArr()[size_t(r)][size_t(c)] == digit) out.insert({r, c});
        return out;
    }
    bool TagOnShown(int r, int c) const {
        SceneObject* on = board.Cell(r, c)->Object()->Child("TagOn");
        // A cell without a "TagOn" child counts as not showing it.
        return on && on->ActiveSelf();
    }

    // Has to precede board, which takes it in its constructor.
    PlayHarness play;
    BoardDriver board;
};

TEST_F(SudokuGridTest, SelectingACellHighlightsItsRowColumnAndZone) {
    board.TapCell(4, 4);
    EXPECT_TRUE(board.State(4, 4).selected);
    std::set<std::pair<int, int>> expected;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (r == 4 || c == 4 || Rules::ZoneOf(r, c) == 4) expected.insert({r, c});
    // 9 cells of the row, 8 more of the column and 4 more of the zone make 21. This checks the
    // expected set itself before it is used.
    EXPECT_EQ(expected.size(), 21u);
    EXPECT_EQ(Highlighted(), expected);

    board.TapCell(0, 2);
    EXPECT_FALSE(board.State(4, 4).selected);
    EXPECT_TRUE(board.State(0, 2).selected);
    EXPECT_EQ(Highlighted().size(), 21u);
    // (0,8) is reached only through the row of (0,2), while (4,4) shares no row, column or zone
    // with it.
    EXPECT_TRUE(Highlighted().count({0, 8}));
    EXPECT_FALSE(Highlighted().count({4, 4}));
}

TEST_F(SudokuGridTest, PressingADigitCellOrAGivenHighlightsThatDigitAndItsMarks) {
    // An entered 9 in (6,0); marks 1 and 9 in (2,0), mark 2 in (7,1).
    board.TapCell(6, 0);
    board.PadDigit(9);
    board.TapCell(2, 0);
    board.PadTag(1);
    board.PadTag(9);
    board.TapCell(7, 1);
    board.PadTag(2);
    play.RunFor(0.3f);  // past the double-press window of (6,0)

    struct Case { int r, c, digit; bool selects; };
    // An entered 9 is selected and highlighted. The givens 5 and 9 highlight their digit but are
    // not selected.
    for (const Case& k : {Case{6, 0, 9, true}, Case{0, 0, 5, false}, Case{1, 4, 9, false}}) {
        SCOPED_TRACE(k.r * 10 + k.c);
        board.TapCell(4, 4);  // something else first: the press must replace that highlight
        board.TapCell(k.r, k.c);
        // Lets the highlights finish fading, which the colour checks after the loop depend on.
        play.RunFor(0.3f);
        EXPECT_EQ(board.State(k.r, k.c).selected, k.selects);
        EXPECT_EQ(Highlighted(), Holding(k.digit));
        // The 9 among the marks of (2,0) lights up for digit 9 but not for 5. The mark 2 in (7,1)
        // matches neither.
        EXPECT_EQ(TagOnShown(2, 0), k.digit == 9);
        EXPECT_FALSE(TagOnShown(7, 1));
    }
    // The highlight images really fade: full on a 9, clear elsewhere.
    EXPECT_FLOAT_EQ(board.Cell(1, 4)->HighLight()->color.a, 1.0f);
    EXPECT_FLOAT_EQ(board.Cell(4, 4)->HighLight()->color.a, 0.0f);
}

// An entry fades only the highlights that change: of the selection's row,
// column and zone the cells without the digit, and the cells with it outside
// them; the other cells start nothing.
TEST_F(SudokuGridTest, AnEntryFadesOnlyTheHighlightsThatChange) {
    play.RunFor(8.0f);  // the start's fades and the game-info line are over
    board.TapCell(kR, kC);
    play.RunFor(0.5f);
    const auto before = Highlighted();
    ASSERT_EQ(Tween::RunningCount(), 0);
    board.PadDigit(1);
    const auto after = Highlighted();
    EXPECT_EQ(after, Holding(1));
    size_t changed = 0;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) changed += before.count({r, c}) != after.count({r, c});
    EXPECT_GT(changed, 10u);
    EXPECT_LT(changed, 40u);
    EXPECT_EQ(size_t(Tween::RunningCount()), changed);
}

TEST_F(SudokuGridTest, ConflictsAppearOnBothCellsAndClearWhenResolved) {
    // 5 in (0,2) conflicts with the given 5 in (0,0); 1 in (0,2) and an entered 1 in (0,3) conflict.
    {
        SCOPED_TRACE("against a given");
        board.TapCell(kR, kC);
        board.PadDigit(5);
        EXPECT_TRUE(board.State(0, 2).error);
        EXPECT_TRUE(board.State(0, 0).error);
        EXPECT_EQ(board.DrawArr()[0][2], 5) << "a conflicting digit is entered all the same";
        EXPECT_EQ(play.StoreString("DrawSudoku")[2], '5');
        EXPECT_EQ(play.PlayedNames().back(), "errorClip");
        // Replacing the 5 has to release the given as well: its error came only from the digit now
        // gone.
        board.PadDigit(4);
        EXPECT_FALSE(board.State(0, 2).error);
        EXPECT_FALSE(board.State(0, 0).error);
    }
    {
        SCOPED_TRACE("between two entries");
        board.TapCell(0, 3);
        board.PadDigit(4);
        EXPECT_TRUE(board.State(0, 3).error);
        EXPECT_TRUE(board.State(0, 2).error);
        // The new conflict is about 4, so the given 5 in the same row stays out of it.
        EXPECT_FALSE(board.State(0, 0).error);
        board.PadButton("DeleteBtn");
        EXPECT_EQ(board.State(0, 3).number, 0);
        EXPECT_FALSE(board.State(0, 3).error);
        // (0,2) keeps its 4 and was not touched, yet it loses its error because its only rival was
        // deleted.
        EXPECT_FALSE(board.State(0, 2).error);
    }
}

TEST_F(SudokuGridTest, ADigitRemovesItsMarkFromRelatedCellsAndOneUndoBringsAllBack) {
    // Mark 4 in a row cell, a column cell, a zone cell and an unrelated cell.
    const std::vector<std::pair<int, int>> related = {{0, 5}, {3, 2}, {1, 1}};
    for (auto [r, c] : related) {
        board.TapCell(r, c);
        board.PadTag(4);
        board.PadTag(6);
    }
    board.TapCell(8, 0);
    board.PadTag(4);
    // Taken after all the marks are set, so the entry alone makes the difference.
    const size_t stepsBefore = board.Model()->UndoCount();

    board.TapCell(kR, kC);
    board.PadDigit(4);
    for (auto [r, c] : related) {
        // "000101000" held marks 4 and 6, and only the 6 is left.
        EXPECT_EQ(board.State(r, c).TagString(), "000001000") << r << c;
        EXPECT_EQ(play.StoreString("Tag" + std::to_string(r) + std::to_string(c)), "000001000");
    }
    EXPECT_EQ(board.State(8, 0).TagString(), "000100000");
    EXPECT_EQ(board.Model()->UndoCount(), stepsBefore + 1);
    // Here 1 entry and 3 removals make 4 changes. Being one step, they are all taken back by a
    // single undo.
    EXPECT_EQ(board.Model()->Moves().back().changes.size(), 1 + related.size()) << "the entry and its removals, one step";

    board.PadButton("UndoBtn");
    EXPECT_EQ(board.State(kR, kC).number, 0);
    EXPECT_EQ(board.DrawArr()[kR][kC], 0);
    for (auto [r, c] : related) {
        EXPECT_EQ(board.State(r, c).TagString(), "000101000") << r << c;
        EXPECT_EQ(play.StoreString("Tag" + std::to_string(r) + std::to_string(c)), "000101000");
    }
}

TEST_F(SudokuGridTest, MarkAllFillsExactlyTheCandidatesAndOneUndoRevertsIt) {
    board.TapCell(kR, kC);
    board.PadTag(9);  // impossible there: mark-all replaces it
    board.TapCell(4, 4);
    board.PadButton("TagAllBtn");
    EXPECT_EQ(play.PlayedNames().back(), "tagAllClip");
    for (CellPos p : board.EmptyCells()) {
        // The expected marks come from the rules applied to the current numbers, separately for
        // each empty cell.
        const auto want = Rules::Candidates(board.DrawArr(), p.row, p.col);
        EXPECT_EQ(board.Cell(p.row, p.col)->TagArr(), want) << p.row << p.col;
        EXPECT_TRUE(board.Cell(p.row, p.col)->IsTag());
    }
    // Candidates 1, 2 and 4 fill places 1, 2 and 4, and the earlier mark 9 is gone.
    EXPECT_EQ(board.State(kR, kC).TagString(), "110100000");
    EXPECT_EQ(play.StoreString("Tag44"), board.State(4, 4).TagString());

    board.PadButton("UndoBtn");
    // The undo returns each cell to its own earlier marks: 9 here, none in (4,4), whose saved key
    // disappears too.
    EXPECT_EQ(board.State(kR, kC).TagString(), "000000001");
    EXPECT_FALSE(board.Cell(4, 4)->IsTag());
    EXPECT_FALSE(play.StoreHas("Tag44"));
    EXPECT_FALSE(board.State(4, 4).selected) << "a step of many records selects no cell";
}

// Same fixture, but resumed from a game with two conflicting 4s in row 0 and marks 2 and 9 in
// (0,5).
class RestoredGameTest : public SudokuGridTest {
protected:
    // Static, because it is called for the base constructor's argument, before the object exists.
    static std::string Current() {
        std::string s(BoardDriver::kPuzzle);
        s[2] = '4';  // a correct entry
        s[3] = '4';  // and one that conflicts with it
        return s;
    }
    RestoredGameTest() : SudokuGridTest(BoardDriver::SavedGame(BoardDriver::kPuzzle, Current(), {{"Tag05", "010000001"}})) {}
};

TEST_F(RestoredGameTest, DigitsComeAtOnceMarksATenthOfASecondLaterConflictsAreFlaggedAtOnce) {
    EXPECT_EQ(board.State(0, 2).number, 4);
    EXPECT_FALSE(board.State(0, 2).given);
    EXPECT_EQ(board.State(0, 5).TagString(), "010000001");
    EXPECT_TRUE(board.State(0, 2).error) << "a resumed board shows its conflicts as before the app closed";
    EXPECT_TRUE(board.State(0, 3).error);
    // The given 5 has no part in the clash of the two 4s.
    EXPECT_FALSE(board.State(0, 0).error);

    board.TapCell(0, 3);
    board.PadDigit(2);  // changing one of them re-evaluates the other
    EXPECT_FALSE(board.State(0, 2).error);
    // Putting the 4 back has to flag both cells again, including the one not touched.
    board.PadDigit(4);
    EXPECT_TRUE(board.State(0, 2).error);
    EXPECT_TRUE(board.State(0, 3).error);
}

TEST(RestoredGameTiming, MarksArriveAfterTheDigits) {
    PlayHarness play({.store = BoardDriver::SavedGame(BoardDriver::kPuzzle, {}, {{"Tag02", "110100000"}})});
    BoardDriver board(play);
    // No time has been run yet, so the digits stand but the saved marks are still to come.
    EXPECT_EQ(board.State(0, 2).TagString(), "000000000");
    play.RunFor(0.15f);
    EXPECT_EQ(board.State(0, 2).TagString(), "110100000");
}

// The current board is solved except for (0,2), then two givens are damaged. The puzzle string
// decides what a given is, so both are put back.
TEST(RestoredGameDamage, GivensSavedAsEmptyOrChangedComeFromThePuzzleAndTheGameCanBeWon) {
    std::string current = BoardDriver::SolvedBut({{0, 2}});
    current[0] = '0';  // the given 5 lost
    current[1] = '1';  // the given 3 changed
    PlayHarness play({.store = BoardDriver::SavedGame(BoardDriver::kPuzzle, current)});
    BoardDriver board(play);
    EXPECT_EQ(play.Logs().Count("GameController: 2 given cells of the saved board differ from the puzzle; restored from the puzzle"), 1);
    EXPECT_EQ(board.State(0, 0).number, 5);
    EXPECT_EQ(board.State(0, 1).number, 3);
    EXPECT_EQ(board.DrawArr()[0][0], 5);
    // The repair is written back to the store too. The third character is still 0 because (0,2)
    // was open from the start.
    EXPECT_EQ(play.StoreString("DrawSudoku").substr(0, 3), "530");
    play.RunFor(0.5f);
    board.TapCell(0, 2);
    board.PadDigit(4);
    // The win also proves the repair, as a lost 5 or a wrong 1 would leave the board unsolved.
    EXPECT_TRUE(board.Model()->Won());
}

TEST(WinningEntry, ClearsTheSelectionAndEveryHighlightAndRecordsNoStep) {
    PlayHarness play({.store = BoardDriver::SavedGame(BoardDriver::kPuzzle, BoardDriver::SolvedBut({{0, 2}}))});
    BoardDriver board(play);
    play.RunFor(0.5f);
    board.TapCell(0, 2);
    // Puts one step on the undo list, so the zero count below shows that the win empties the list
    // and does not merely skip its own entry.
    board.PadTag(7);  // a step before the win
    board.PadDigit(4);
    // Time for the highlights to go before they are counted.
    play.RunFor(0.3f);
    EXPECT_EQ(board.Board()->TheSelectNum(), nullptr);
    EXPECT_EQ(board.HighlightCount(), 0);
    EXPECT_FALSE(board.Cell(0, 2)->SelectTag()->ActiveSelf());
    EXPECT_TRUE(board.Model()->Won());
    // The win ends play: no step recorded, none left to undo or redo.
    EXPECT_EQ(board.Model()->UndoCount(), 0u);
    EXPECT_EQ(board.Model()->RedoCount(), 0u);
    EXPECT_FALSE(board.Board()->unredo->CanUndo());
}

TEST(EntranceAnimation, ZonesGrowInOnTheFirstBoardOnly) {
    PlayHarness play;
    BoardDriver board(play);
    SceneObject* zone = board.Board()->zones[0];
    // Read right after the start, while the zone has barely begun to grow.
    EXPECT_LT(zone->scale.x, 0.5f);
    play.RunFor(2.0f);
    EXPECT_FLOAT_EQ(zone->scale.x, 1.0f);

    // The win menu's next game reloads the scene as the second game of the process.
    play.Get<GameController>("Game")->StartNewStandardGame(StandardLevel::Easy, 1);
    // Two frames cover the reload but would be far too short for the animation.
    play.RunFrames(2);
    // A new driver is made for the reloaded scene, and zone pointers taken before the reload are
    // not used again.
    BoardDriver next(play);
    // Full size this early means that the second board skipped the animation.
    EXPECT_FLOAT_EQ(next.Board()->zones[0]->scale.x, 1.0f);
}

}  // namespace
}  // namespace tess
