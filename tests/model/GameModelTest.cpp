// The game model on its own: the rules of its moves, undo and redo, the win,
// its change notices, and its history's saved form with the readings it
// refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Grid.h"
#include "model/GameModel.h"

namespace tess {
namespace {

// One solution; (0,2) is empty with candidates 1, 2, 4; (0,0) is the given 5.
constexpr std::string_view kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
// The solved form of kPuzzle: tests take their right digits from it, such as 4 at (0,2) and 6 at
// (0,3).
constexpr std::string_view kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

Grid G(std::string_view s) { return grid::Parse(s).value(); }

// The solution but for the listed cells.
Grid SolvedBut(std::initializer_list<int> open) {
    // Cells are indexes, 9 * row + col, and '0' stands for an empty cell: SolvedBut({2, 3}) opens
    // (0,2) and (0,3), whose digits are 4 and 6.
    std::string s(kSolution);
    for (int cell : open) s[size_t(cell)] = '0';
    return G(s);
}

// Each test starts from the bare puzzle with no entries. The subscription is taken after Load, so
// notices gathers what the test's own moves report.
class GameModelTest : public ::testing::Test {
protected:
    GameModelTest() {
        model.Load(G(kPuzzle), G(kPuzzle));
        sub = model.Subscribe([this](const ModelChange& c) { notices.push_back(c); });
    }
    GameModel model;
    // This handle has to be kept: once it goes, the callback is told nothing more and notices
    // would stay empty.
    GameModel::Subscription sub;
    std::vector<ModelChange> notices;
};

TEST_F(GameModelTest, ADigitTakesItsMarkFromRelatedCellsInTheSameMove) {
    model.ToggleMark(0, 5, 4);  // same row
    model.ToggleMark(3, 2, 4);  // same column
    model.ToggleMark(1, 1, 4);  // same zone
    model.ToggleMark(1, 1, 6);
    model.ToggleMark(8, 0, 4);  // unrelated
    model.ToggleMark(0, 2, 1);  // the cell itself
    const Move* move = model.Enter(0, 2, 4);
    ASSERT_NE(move, nullptr);
    // Four cells change: (0,2) itself, (0,5), (3,2) and (1,1). The mark at (8,0) shares no row,
    // column or zone with (0,2), so it stays.
    ASSERT_EQ(move->changes.size(), 4u);
    // The fields run cell, digit before and after, marks before and after: cell 2 goes from empty
    // to 4 and loses its mark 1.
    EXPECT_EQ(move->changes[0], (CellChange{2, 0, 4, MarkOf(1), 0}));
    EXPECT_EQ(model.MarksAt(0, 5), 0);
    EXPECT_EQ(model.MarksAt(1, 1), MarkOf(6));
    EXPECT_EQ(model.MarksAt(8, 0), MarkOf(4));
    // The notice lists the entered cell first, then the row, column and zone cells that lost a
    // mark: (3,2) is 9 * 3 + 2 = 29 and (1,1) is 10.
    EXPECT_EQ(notices.back().cells, (std::vector<int>{2, 5, 29, 10}));

    // One undo puts back the digit and the marks of all four cells, because they were recorded as
    // one move.
    model.Undo();
    EXPECT_EQ(model.Digit(0, 2), 0);
    EXPECT_EQ(model.MarksAt(0, 2), MarkOf(1));
    EXPECT_EQ(model.MarksAt(0, 5), MarkOf(4));
    EXPECT_EQ(model.MarksAt(1, 1), MarkOf(4) | MarkOf(6));
    model.Redo();
    EXPECT_EQ(model.Digit(0, 2), 4);
    EXPECT_EQ(model.MarksAt(1, 1), MarkOf(6));
}

TEST_F(GameModelTest, MovesThatChangeNothingAreNotRecorded) {
    struct Case { const char* what; const Move* (*act)(GameModel&); };
    // One real move comes first: it gives "the digit already there" something to repeat, and it is
    // the 1 that UndoCount must keep showing below.
    model.Enter(0, 3, 6);
    const Case cases[] = {
        {"a given", [](GameModel& m) { return m.Enter(0, 0, 1); }},
        {"a mark on a given", [](GameModel& m) { return m.ToggleMark(0, 0, 1); }},
        {"the digit already there", [](GameModel& m) { return m.Enter(0, 3, 6); }},
        {"clearing an empty cell", [](GameModel& m) { return m.Clear(0, 2); }},
        {"a digit out of range", [](GameModel& m) { return m.Enter(0, 2, 10); }},
        {"a cell out of range", [](GameModel& m) { return m.Enter(9, 0, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.act(model), nullptr);
        EXPECT_EQ(model.UndoCount(), 1u);
    }
    // The first fill is a real move; the second finds the marks equal to the candidates and so has
    // no change to record.
    ASSERT_NE(model.FillCandidates(), nullptr);
    EXPECT_EQ(model.FillCandidates(), nullptr) << "the candidates are already the marks";
}

TEST_F(GameModelTest, ACellHoldsADigitOrMarksAndConflictsFollowTheDigits) {
    model.Enter(0, 2, 4);
    model.ToggleMark(0, 2, 9);  // a mark takes the digit out
    EXPECT_EQ(model.Digit(0, 2), 0);
    EXPECT_EQ(model.MarksAt(0, 2), MarkOf(9));
    // A digit that breaks a rule is still accepted. It drops the mark 9, and both cells of the
    // clashing pair are flagged, the given included; the 3 at (0,1) is not part of it.
    model.Enter(0, 2, 5);  // conflicts with the given 5 at (0,0)
    EXPECT_EQ(model.MarksAt(0, 2), 0);
    EXPECT_TRUE(model.IsConflict(0, 2));
    EXPECT_TRUE(model.IsConflict(0, 0));
    EXPECT_FALSE(model.IsConflict(0, 1));
    model.Clear(0, 2);
    EXPECT_FALSE(model.IsConflict(0, 0));
    // The row, column and zone of (0,2) hold 3, 5, 6, 7, 8 and 9, which leaves 1, 2 and 4.
    EXPECT_EQ(model.Candidates(0, 2), MarkOf(1) | MarkOf(2) | MarkOf(4));
}

TEST_F(GameModelTest, FillCandidatesIsOneMoveOverEveryEmptyCell) {
    // 9 is no candidate here, since the zone has a 9 at (2,1). The fill must therefore replace the
    // marks, not add to them, and the undo must bring the 9 back.
    model.ToggleMark(0, 2, 9);
    const Move* move = model.FillCandidates();
    ASSERT_NE(move, nullptr);
    // The puzzle has 30 givens, so the one move holds 81 - 30 = 51 changes.
    EXPECT_EQ(move->changes.size(), size_t(81 - grid::CountGivens(G(kPuzzle))));
    EXPECT_EQ(model.MarksAt(0, 2), MarkOf(1) | MarkOf(2) | MarkOf(4));
    model.Undo();
    EXPECT_EQ(model.MarksAt(0, 2), MarkOf(9));
    EXPECT_EQ(model.MarksAt(0, 3), 0);
}

TEST_F(GameModelTest, ANewMoveAfterAnUndoEndsTheRedoBranchAndUndoToStepsBack) {
    model.Enter(0, 2, 4);
    model.Enter(0, 3, 6);
    model.Enter(0, 5, 8);
    model.Undo();
    EXPECT_EQ(model.RedoCount(), 1u);
    // After the undo there are two moves to undo and one to redo. This entry drops the redo move
    // and makes the undo count 3.
    model.Enter(0, 6, 9);
    EXPECT_EQ(model.RedoCount(), 0u);
    EXPECT_EQ(model.UndoCount(), 3u);
    notices.clear();
    // The argument is the number of moves to keep, the result the number of steps taken: from 3
    // down to 1 is 2 steps, and both moves can then be redone.
    EXPECT_EQ(model.UndoTo(1), 2);
    EXPECT_EQ(notices.size(), 2u) << "one notice per ordinary undo step";
    EXPECT_EQ(model.Digit(0, 2), 4);
    EXPECT_EQ(model.Digit(0, 3), 0);
    EXPECT_EQ(model.RedoCount(), 2u);
}

TEST_F(GameModelTest, ClearEntriesTakesOutSeveralDigitsAsOneMoveAndLeavesGivens) {
    model.Enter(0, 2, 9);
    model.Enter(0, 3, 1);
    // Cells 0 and 4 hold the givens 5 and 7 and are passed over, and the repeated 2 counts once,
    // so two changes remain.
    const Move* move = model.ClearEntries({2, 3, 0, 2, 4});  // (0,0) a given, (0,4) a given, 2 twice
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->kind, MoveKind::Clear);
    EXPECT_EQ(move->changes.size(), 2u);
    EXPECT_EQ(model.Digit(0, 2), 0);
    EXPECT_EQ(model.Digit(0, 0), 5);
    EXPECT_EQ(model.ClearEntries({2, 3}), nullptr) << "nothing left to clear";
    model.Undo();
    EXPECT_EQ(model.Digit(0, 2), 9);
    EXPECT_EQ(model.Digit(0, 3), 1);
}

TEST(GameModelWin, TheWinningDigitEndsPlayAndClearsTheHistory) {
    GameModel model;
    model.Load(G(kPuzzle), SolvedBut({2, 3}));
    model.ToggleMark(0, 3, 6);
    model.ToggleMark(0, 2, 4);  // the last open cell's own mark
    ASSERT_NE(model.Enter(0, 3, 6), nullptr);
    EXPECT_FALSE(model.Won());
    // The move returned here is read after the win has emptied the history, so its pointer must
    // not depend on the undo list still holding it.
    const Move* last = model.Enter(0, 2, 4);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->changes.size(), 1u) << "no mark is taken from around the winning digit";
    EXPECT_TRUE(model.Won());
    EXPECT_EQ(model.UndoCount(), 0u);
    EXPECT_FALSE(model.CanUndo());
    // (1,1) is not a given and holds 7, so a 1 would normally replace it; it is the win that
    // refuses the move.
    EXPECT_EQ(model.Enter(1, 1, 1), nullptr);
    EXPECT_EQ(model.FillCandidates(), nullptr);
    EXPECT_EQ(model.SaveHistory(), "");
    model.Tick(2.5);
    EXPECT_DOUBLE_EQ(model.Seconds(), 2.5) << "the clock runs on behind the win panel";
}

TEST(GameModelWin, AFullBoardThatBreaksARuleIsNotWon) {
    GameModel model;
    model.Load(G(kPuzzle), SolvedBut({2}));
    // The 1 fills the last open cell but repeats the 1 at (0,7). Play is not over, and entering 4
    // over it wins without a clear first.
    model.Enter(0, 2, 1);
    EXPECT_TRUE(model.Full());
    EXPECT_FALSE(model.Won());
    EXPECT_TRUE(model.IsConflict(0, 2));
    model.Enter(0, 2, 4);
    EXPECT_TRUE(model.Won());
}

TEST(GameModelLoad, RepairsGivensAndDropsMarksUnderDigits) {
    GameModel model;
    std::string board(kPuzzle);
    board[0] = '0';  // the given 5 lost
    board[1] = '1';  // the given 3 changed
    board[2] = '4';
    BoardMarks marks{};
    marks[2] = MarkOf(7);  // under the digit 4
    marks[3] = MarkOf(2);
    marks[4] = 0xFFFF;  // not marks at all
    // The result counts the repaired givens, here the lost 5 and the changed 3. Dropped marks do
    // not add to it.
    EXPECT_EQ(model.Load(G(kPuzzle), G(board), marks), 2);
    EXPECT_EQ(model.Digit(0, 0), 5);
    EXPECT_EQ(model.Digit(0, 1), 3);
    EXPECT_EQ(model.MarksAt(0, 2), 0);
    EXPECT_EQ(model.MarksAt(0, 3), MarkOf(2));
    EXPECT_EQ(model.MarksAt(0, 4), 0);
}

TEST(GameModelTime, RestartClearsEntriesMarksTimeAndHistory) {
    GameModel model;
    model.Load(G(kPuzzle), G(kPuzzle));
    model.Enter(0, 2, 4);
    model.ToggleMark(0, 3, 6);
    model.Tick(30);
    model.Restart();
    EXPECT_EQ(model.Board(), G(kPuzzle));
    EXPECT_EQ(model.MarksAt(0, 3), 0);
    EXPECT_EQ(model.WholeSeconds(), 0);
    EXPECT_FALSE(model.CanUndo());
    // Times outside the range are clamped, not refused: too large becomes MaxSeconds, negative
    // becomes 0.
    model.SetSeconds(1e12);
    EXPECT_EQ(model.WholeSeconds(), GameModel::MaxSeconds);
    model.SetSeconds(-5);
    EXPECT_EQ(model.WholeSeconds(), 0);
}

// ---- the saved history -----------------------------------------------------------

TEST_F(GameModelTest, TheHistoryRoundTripsWithItsUndoAndRedoMoves) {
    model.ToggleMark(0, 5, 4);
    model.Enter(0, 2, 4);
    model.FillCandidates();
    model.Enter(1, 1, 7);
    model.Undo();
    const std::string saved = model.SaveHistory();
    // The text opens with the format's version, 1, and then the undo count. Four moves were made
    // and one undone, so the count is 3 and the fourth move is saved for redo.
    EXPECT_EQ(saved.substr(0, 4), "1/3/");

    GameModel again;
    // The position must be loaded before its history, because RestoreHistory checks the moves
    // against the board it finds.
    again.Load(model.Givens(), model.Board(), model.AllMarks());
    std::string why;
    ASSERT_TRUE(again.RestoreHistory(saved, &why)) << why;
    EXPECT_EQ(again.Moves(), model.Moves());
    EXPECT_EQ(again.UndoCount(), 3u);
    again.Redo();
    EXPECT_EQ(again.Digit(1, 1), 7);
    again.UndoTo(0);
    EXPECT_EQ(again.Board(), G(kPuzzle));
    EXPECT_EQ(again.AllMarks(), BoardMarks{});
}

TEST_F(GameModelTest, TheSavedHistoryKeepsTheNewestMovesWithinItsBounds) {
    // Marks toggled on and off: 600 one-cell moves.
    for (int i = 0; i < 600; ++i) model.ToggleMark(0, 2, 1 + i % 2);
    std::string saved = model.SaveHistory();
    GameModel again;
    again.Load(model.Givens(), model.Board(), model.AllMarks());
    ASSERT_TRUE(again.RestoreHistory(saved));
    // Of the 600 moves the oldest are left out, so undoing all of a restored history need not
    // reach the start of the game.
    EXPECT_EQ(again.UndoCount(), GameModel::MaxSavedMoves);

    // On an empty board each digit takes its mark from 20 cells and fill-all
    // gives them back: moves this large meet the bytes bound first.
    GameModel big;
    // With no givens all 81 cells are open. Each round below fills the marks, enters a digit and
    // clears it again, which makes 600 moves in all.
    big.Load(Grid{}, Grid{});
    for (int i = 0; i < 200; ++i) {
        big.FillCandidates();
        big.Enter(i % 9, (i / 9) % 9, 1 + i % 9);
        big.Clear(i % 9, (i / 9) % 9);
    }
    saved = big.SaveHistory();
    EXPECT_LE(saved.size(), GameModel::MaxSavedBytes);
    GameModel third;
    third.Load(big.Givens(), big.Board(), big.AllMarks());
    std::string why;
    ASSERT_TRUE(third.RestoreHistory(saved, &why)) << why;
    // As many moves were made as in the first part, which reached the move bound. Fewer come back
    // here, so it was the size bound that cut them.
    EXPECT_LT(third.UndoCount(), GameModel::MaxSavedMoves);
    EXPECT_EQ(third.Moves().back(), big.Moves().back()) << "the newest moves are the ones kept";
}

TEST_F(GameModelTest, AnUnreadableOrForeignHistoryChangesNothing) {
    model.Enter(0, 2, 4);
    model.ToggleMark(0, 3, 6);
    // Two moves are saved, so the text starts with "1/2/"; substr(4) below cuts that off to put
    // another undo count in front of the same moves.
    const std::string good = model.SaveHistory();
    struct Case { const char* what; std::string text; };
    const Case cases[] = {
        {"another version", "2" + good.substr(1)},
        {"no moves", "1/0"},
        {"an undo count past the moves", "1/9/" + good.substr(4)},
        {"a count that is not a number", "1/x/" + good.substr(4)},
        {"a truncated move", good.substr(0, good.size() - 3)},
        {"a cell past 80", "1/1/E9100000000"},
        {"a digit and marks in one cell", "1/1/E020400000f"},
        {"an unknown kind", "1/1/Z0204000000"},
        {"a move on a given", "1/1/E0051000000"},
        // Moves the walk alone would take: only the rules of a cell refuse them.
        {"a redo move that changes a given", "1/0/E0057000000"},
        {"a redo move that leaves a digit and marks", "1/0/E0504000001"},
        {"an undo move that leaves a digit and marks", "1/1/E0244001000"},
        {"moves that lead to another board", "1/1/E0215000000"},
        {"redo moves that start elsewhere", "1/0/E0207000000"},
    };
    GameModel other;
    // The same position as the saved one, with 4 at (0,2), so a refusal comes from the text. The
    // last two cases fail on that 4: one move ends with 5 in the cell, the other starts from an
    // empty cell.
    other.Load(model.Givens(), model.Board(), model.AllMarks());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_FALSE(other.RestoreHistory(c.text, &why));
        EXPECT_FALSE(why.empty());
        // One model serves all the cases, so a refused text must leave no moves behind; the good
        // text is still accepted at the end.
        EXPECT_EQ(other.UndoCount() + other.RedoCount(), 0u);
    }
    EXPECT_TRUE(other.RestoreHistory(good));
}

TEST(GameModelNotices, ASubscriptionEndsWithItsHandleAndMayOutliveTheModel) {
    int told = 0;
    // Declared outside the block so that the handle is still there after the model has been
    // destroyed.
    GameModel::Subscription outliving;
    {
        GameModel model;
        model.Load(G(kPuzzle), G(kPuzzle));
        {
            auto sub = model.Subscribe([&](const ModelChange&) { ++told; });
            model.Enter(0, 2, 4);
        }
        // The inner handle has gone out of scope, so this move is not counted.
        model.Enter(0, 3, 6);
        outliving = model.Subscribe([&](const ModelChange&) { ++told; });
    }
    // Ending the subscription must work with its model already gone. The count stays at 1, from
    // the move made while the first handle lived.
    outliving.Reset();
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace tess
