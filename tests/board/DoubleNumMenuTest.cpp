// The number pad on the real scene: digits and marks with and without a
// selected cell, the hint, the mark indicators, delete, undo/redo and the
// side of the mark group.
#include "board/DoubleNumMenu.h"

#include <gtest/gtest.h>

#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "engine/Rules.h"
#include "platform/Widgets.h"
#include "scene/Clips.h"
#include "scene/Sprites.h"
#include "style/StyleManager.h"
#include "support/BoardDriver.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// Drives the number pad through a running game and checks what the player would see and hear.
// Start seeds the store, launches the game, finds the pad and runs past the entrance animation, so
// each test calls it first. Input then goes through BoardDriver or straight to the pad. Results
// are read from the board state, label and indicator colours, sprites and the list of played
// sounds, which tests clear before an action whose sound they check.
constexpr float kStartUp = 1.6f;  // the first board's fade and zone entrance
// Alphas of a dimmed label, about 0.157, and of an indicator that is off, about 0.392.
constexpr float kDim = 40.0f / 255.0f, kOff = 100.0f / 255.0f;

class Pad : public ::testing::Test {
protected:
    // Easy 2 (41 givens) leaves room for conflicts and candidates.
    void Start(std::map<std::string, StoreValue> extra = {}) {
        std::map<std::string, StoreValue> store{{"FirstGame", 1}, {"CurrentBankIndex1", 2}, {"MaxBankIndex1", 2}};
        // Applied after the defaults, so a test can override one of them as well as add keys.
        for (auto& [k, v] : extra) store[k] = v;
        play_ = std::make_unique<PlayHarness>(PlayOptions{.store = store});
        board_ = std::make_unique<BoardDriver>(*play_);
        pad_ = play_->Get<DoubleNumMenu>("Game/SudokuPanel/NewMenu/DoubleNumMenu");
        play_->RunFor(kStartUp);
        // Drops the sounds of the start, so Played() begins empty for the test.
        play_->ClearPlayed();
    }
    float NumAlpha(int d) const { return pad_->numBtnText()[size_t(d - 1)]->color.a; }
    // Both label groups share one array: digits at 0 to 8, marks at 9 to 17. The label of mark 4
    // is therefore at index 12.
    float TagLabelAlpha(int d) const { return pad_->numBtnText()[size_t(9 + d - 1)]->color.a; }
    Image* Indicator(int d) const { return pad_->tagBtnOn()[size_t(d - 1)]; }
    std::vector<std::string> Played() const { return play_->PlayedNames(); }

    // Members are destroyed in reverse order, so the driver goes before the harness it was built
    // on. The pad is a plain pointer into the scene and must not be used once the harness is gone.
    std::unique_ptr<PlayHarness> play_;
    std::unique_ptr<BoardDriver> board_;
    DoubleNumMenu* pad_ = nullptr;
};

TEST_F(Pad, BuildsNineDigitAndNineMarkKeysNamedByDigit) {
    Start();
    for (int d = 1; d <= 9; ++d) {
        const std::string n = std::to_string(d);
        EXPECT_EQ(pad_->numBtnArr[size_t(d - 1)]->Object()->Name(), n);
        EXPECT_EQ(pad_->numBtnText()[size_t(d - 1)]->text, n);
        EXPECT_EQ(pad_->tagBtnArr[size_t(d - 1)]->Object()->Parent()->Name(), "Tags");
        EXPECT_NE(Indicator(d), nullptr);
    }
}

TEST_F(Pad, DigitOrMarkWithoutSelectionHighlightsThatDigitAndChangesNothing) {
    Start();
    const Grid before = board_->DrawArr();
    int sixes = 0;
    for (const auto& row : before)
        for (int v : row) sixes += v == 6;
    // With no 6 on the board, a pad that highlights nothing would pass the count below.
    ASSERT_GT(sixes, 0);
    board_->PadDigit(6);
    EXPECT_EQ(board_->HighlightCount(), sixes);
    EXPECT_EQ(board_->DrawArr(), before);
    // Comparing the whole list also proves that no second sound was played.
    EXPECT_EQ(Played(), std::vector<std::string>{Clips().numClip->name});
    play_->ClearPlayed();
    board_->PadTag(6);
    EXPECT_EQ(board_->HighlightCount(), sixes);
    EXPECT_EQ(Played(), std::vector<std::string>{Clips().tagClip->name});
}

TEST_F(Pad, AConflictingDigitPlaysTheErrorSoundAndIsEnteredAnyway) {
    Start();
    const CellPos p = board_->FirstEmpty();
    const int bad = board_->ConflictingDigit(p.row, p.col), good = board_->FreeDigit(p.row, p.col);
    // A zero would mean that no digit conflicts in this cell, leaving nothing to test.
    ASSERT_NE(bad, 0);
    board_->TapCell(p.row, p.col);
    play_->ClearPlayed();
    board_->PadDigit(bad);
    EXPECT_EQ(board_->State(p.row, p.col).number, bad);
    EXPECT_TRUE(board_->State(p.row, p.col).error);
    EXPECT_EQ(Played(), std::vector<std::string>{Clips().errorClip->name});
    play_->ClearPlayed();
    board_->TapCell(p.row, p.col);
    // Cleared again after the tap, so only the sound of entering the digit is compared.
    play_->ClearPlayed();
    board_->PadDigit(good);
    EXPECT_EQ(Played(), std::vector<std::string>{Clips().numClip->name});
}

TEST_F(Pad, WithTheHintOnSelectingACellDimsTheDigitsRelatedCellsHold) {
    Start();
    const CellPos p = board_->FirstEmpty();
    board_->TapCell(p.row, p.col);
    // The expected dimming comes from the rules engine, not from the pad: index d - 1 is true when
    // no related cell holds d.
    const auto free = Rules::Candidates(board_->DrawArr(), p.row, p.col);
    for (int d = 1; d <= 9; ++d) {
        const float want = free[size_t(d - 1)] ? StyleManager::UITextColor.a : kDim;
        EXPECT_NEAR(NumAlpha(d), want, 1e-4) << d;
        EXPECT_NEAR(TagLabelAlpha(d), want, 1e-4) << d;
    }
    EXPECT_TRUE(pad_->tagAllBtn->interactable);
    // Clearing the selection gives every label its full colour back.
    board_->Board()->ClearSelect();
    for (int d = 1; d <= 9; ++d) EXPECT_NEAR(NumAlpha(d), 1, 1e-4);
}

TEST_F(Pad, WithTheHintOffNothingDimsMarkAllIsOffAndIndicatorsStillFollow) {
    Start({{"HintOn", 0}});
    EXPECT_FALSE(pad_->Hint());
    EXPECT_FALSE(pad_->tagAllBtn->interactable);
    const CellPos p = board_->FirstEmpty();
    board_->TapCell(p.row, p.col);
    board_->PadTag(4);
    for (int d = 1; d <= 9; ++d) EXPECT_NEAR(NumAlpha(d), 1, 1e-4) << d;
    // Mark 4 was just entered and mark 5 was not, so the two show both looks of an indicator while
    // the hint is off.
    EXPECT_EQ(Indicator(4)->sprite, pad_->tagOnImg);
    EXPECT_NEAR(Indicator(4)->color.a, 1, 1e-4);
    EXPECT_EQ(Indicator(5)->sprite, pad_->tagOffImg);
    EXPECT_NEAR(Indicator(5)->color.a, kOff, 1e-4);
    // Turning the hint on with a cell selected shows its candidates at once.
    pad_->SetHint(true);
    EXPECT_TRUE(pad_->tagAllBtn->interactable);
    const auto free = Rules::Candidates(board_->DrawArr(), p.row, p.col);
    for (int d = 1; d <= 9; ++d) EXPECT_NEAR(NumAlpha(d), free[size_t(d - 1)] ? 1 : kDim, 1e-4) << d;
}

TEST_F(Pad, DeleteWithoutSelectionOnlyPlaysTheButtonSound) {
    Start();
    const Grid before = board_->DrawArr();
    board_->PadButton("DeleteBtn");
    EXPECT_EQ(Played(), std::vector<std::string>{Clips().menuBtnClip->name});
    EXPECT_EQ(board_->DrawArr(), before);
}

TEST_F(Pad, DeleteClearsTheSelectedCellAndItsIndicators) {
    Start();
    const CellPos p = board_->FirstEmpty();
    board_->TapCell(p.row, p.col);
    board_->PadTag(2);
    // Shows that the mark was really on, so the off sprite below is the work of delete.
    ASSERT_EQ(Indicator(2)->sprite, pad_->tagOnImg);
    board_->PadButton("DeleteBtn");
    // One character per digit, and all zeros means that no mark is left.
    EXPECT_EQ(board_->State(p.row, p.col).TagString(), "000000000");
    EXPECT_EQ(Indicator(2)->sprite, pad_->tagOffImg);
}

TEST_F(Pad, UndoAndRedoSelectTheChangedCellAndFollowTheStoreInTheButtons) {
    Start();
    EXPECT_FALSE(pad_->undoBtn->interactable);
    const CellPos p = board_->FirstEmpty();
    const int d = board_->FreeDigit(p.row, p.col);
    board_->TapCell(p.row, p.col);
    board_->PadDigit(d);
    // The undo and redo buttons are read after a frame has run, here and after each later step.
    play_->RunFrames(1);
    EXPECT_TRUE(pad_->undoBtn->interactable);
    // The selection is dropped first, so a selected cell after the undo proves that undo selected
    // it.
    board_->Board()->ClearSelect();
    board_->PadButton("UndoBtn");
    EXPECT_EQ(board_->State(p.row, p.col).number, 0);
    EXPECT_TRUE(board_->State(p.row, p.col).selected);
    play_->RunFrames(1);
    EXPECT_FALSE(pad_->undoBtn->interactable);
    EXPECT_TRUE(pad_->redoBtn->interactable);
    board_->PadButton("RedoBtn");
    EXPECT_EQ(board_->State(p.row, p.col).number, d);
    // Nothing left to redo: the button is off, and a redo asked for anyway (a
    // key) only plays the sound.
    play_->RunFrames(1);
    EXPECT_FALSE(pad_->redoBtn->interactable);
    play_->ClearPlayed();
    pad_->Redo();
    EXPECT_EQ(Played(), std::vector<std::string>{Clips().menuBtnClip->name});
    EXPECT_EQ(board_->State(p.row, p.col).number, d);
}

TEST_F(Pad, MarkGroupSwapsSidesAndBackgroundsOnlyWhenItMoves) {
    Start();
    SceneObject* tags = pad_->Tags;
    SceneObject* nums = pad_->Nums;
    // Copies of the starting places, taken before any move. The groups trade these two positions,
    // so each later check can compare against them.
    const Vec2 right = tags->position, left = nums->position;
    ASSERT_GT(right.x, left.x);
    pad_->ChangeTagRight(true);  // already there
    EXPECT_EQ(tags->position, right);
    pad_->ChangeTagRight(false);
    EXPECT_EQ(tags->position, left);
    EXPECT_EQ(nums->position, right);
    // The background belongs to the side, not to the group: the marks take the left image when
    // they move left, and the digits take the right one.
    EXPECT_EQ(tags->Get<Image>()->sprite, pad_->LeftImg);
    EXPECT_EQ(nums->Get<Image>()->sprite, pad_->RightImg);
    pad_->ChangeTagRight(false);  // already there
    EXPECT_EQ(tags->position, left);
    pad_->ChangeTagRight(true);
    EXPECT_EQ(tags->position, right);
    EXPECT_EQ(tags->Get<Image>()->sprite, pad_->RightImg);
    EXPECT_EQ(nums->Get<Image>()->sprite, pad_->LeftImg);
}

TEST_F(Pad, StoredLeftSideIsAppliedAtStart) {
    Start({{"TagRight", 0}});
    // No call to ChangeTagRight is made here, so the order can come only from the stored value.
    EXPECT_LT(pad_->Tags->position.x, pad_->Nums->position.x);
}

}  // namespace
}  // namespace tess
