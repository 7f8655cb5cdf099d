// The next-step hint on the real scene: each press of the bulb or H climbs one
// rung (where, why drawn in candidates, what follows, the entry as one undo
// step); a change to the board ends the ladder and selecting a cell does not;
// Shift+H and a long press go straight to the entry; a wrong entry is named,
// shown, then undone back to before it; the hint setting switches it off; and
// every rung reads whole in every language.
#include "board/HintGuide.h"

#include <gtest/gtest.h>

#include <cstring>

#include "board/DoubleNumMenu.h"
#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "board/UndoRedo.h"
#include "engine/Hint.h"
#include "engine/PuzzleShare.h"
#include "engine/Rules.h"
#include "game/Bank.h"
#include "game/GameController.h"
#include "game/Travel.h"
#include "platform/Widgets.h"
#include "support/BoardDriver.h"
#include "support/GameSetup.h"
#include "support/PlayHarness.h"
#include "state/UILanguage.h"
#include "text/UITextConfig.h"

namespace tess {
namespace {

constexpr float kStartUp = 1.6f;
constexpr const char* kBand = "Game/SudokuPanel/HintBand";
constexpr const char* kHintBtn = "Game/SudokuPanel/NewMenu/DoubleNumMenu/Buttons/HintBtn";

// A position whose next step is pointing (grid string): the 4s of zone 3 lie in row 3.
constexpr const char* kPointing =
    "000602907076900805900070000137269548459000762862700193704006251000007080010520079";

class HintGuideTest : public ::testing::Test {
protected:
    void Start(std::string_view givens = BoardDriver::kPuzzle, std::string_view current = {},
               std::map<std::string, StoreValue> extra = {}) {
        auto store = BoardDriver::SavedGame(givens, current);
        for (auto& [k, v] : extra) store[k] = v;
        board_.reset();
        play_.reset();  // one game at a time
        play_ = std::make_unique<PlayHarness>(PlayOptions{.store = store});
        board_ = std::make_unique<BoardDriver>(*play_);
        guide_ = play_->Get<HintGuide>(kBand);
        band_ = play_->Get<Text>(kBand);
        play_->RunFor(kStartUp);
    }
    void PressH() {
        play_->PressKey(Key::H);
        play_->RunFrames(1);
    }
    bool Shown(int r, int c, const char* part) const {
        SceneObject* m = board_->Cell(r, c)->Object()->Child(part);
        return m && m->ActiveInHierarchy();
    }
    bool Marked(int r, int c) const { return Shown(r, c, "HintMark"); }
    // The hint's candidate d drawn in the cell, and whether it is struck.
    bool Candidate(int r, int c, int d, bool struck = false) const {
        SceneObject* cands = board_->Cell(r, c)->Object()->Child("HintCands");
        SceneObject* slot = cands ? cands->Child(std::to_string(d)) : nullptr;
        SceneObject* strike = slot ? slot->Child("Strike") : nullptr;
        return slot && slot->ActiveInHierarchy() && strike && strike->ActiveInHierarchy() == struck;
    }
    std::string Rung() const { return guide_->RungLine(); }
    int MarkedCount() const {
        int n = 0;
        for (int c = 0; c < 81; ++c) n += Marked(c / 9, c % 9);
        return n;
    }

    std::unique_ptr<PlayHarness> play_;
    std::unique_ptr<BoardDriver> board_;
    HintGuide* guide_ = nullptr;
    Text* band_ = nullptr;
};

TEST_F(HintGuideTest, EachPressClimbsOneRungAndTheLastEntersTheDigitAsOneUndoStep) {
    Start(kPointing);
    ASSERT_EQ(Hints::Describe(guide_->Current()), "hint pointing place 0 1 4");
    PressH();
    // The note on candidates goes with where to look; the why names only the step.
    EXPECT_EQ(Rung(), "rung 1 of 5: Look at the 4s in box 3. Read it with all candidates filled in.");
    EXPECT_GT(band_->color.a, 0.9f);
    EXPECT_EQ(MarkedCount(), 9) << "the box, no answer";
    EXPECT_FALSE(Shown(0, 1, "HintTarget"));

    PressH();
    EXPECT_EQ(Rung(), "rung 2 of 5: Pointing: the 4s of box 3 lie in row 3, so remove 4 from the rest of row 3.");
    // The pattern filled with the 4s it uses drawn; the cells losing a 4
    // outlined, the 4 struck through; no target yet.
    for (int c : {6, 8}) {
        EXPECT_TRUE(Marked(2, c));
        EXPECT_TRUE(Candidate(2, c, 4));
    }
    for (int c : {1, 3, 5}) {
        EXPECT_TRUE(Shown(2, c, "HintRing"));
        EXPECT_TRUE(Candidate(2, c, 4, true));
        EXPECT_FALSE(Marked(2, c));
    }
    EXPECT_FALSE(Shown(0, 1, "HintTarget"));

    PressH();
    EXPECT_EQ(Rung(), "rung 3 of 5: Which cell can you fill now?");
    EXPECT_FALSE(Shown(0, 1, "HintTarget")) << "the question keeps the answer";
    EXPECT_TRUE(Candidate(2, 1, 4, true)) << "a 4 the step took away";

    PressH();
    EXPECT_EQ(Rung(), "rung 4 of 5: Now 4 fits only here in box 1.");
    EXPECT_TRUE(Shown(0, 1, "HintTarget"));
    EXPECT_TRUE(Marked(4, 0)) << "a 4 that rules out the box's first column";
    EXPECT_TRUE(Candidate(2, 1, 4, true)) << "a 4 the step took away";
    EXPECT_EQ(board_->State(0, 1).number, 0) << "no rung but the last enters";

    PressH();
    EXPECT_EQ(board_->State(0, 1).number, 4);
    EXPECT_EQ(Rung(), "rung none");
    play_->RunFor(HintGuide::FadeTime + 0.1f);
    EXPECT_LT(band_->color.a, 0.01f);
    EXPECT_EQ(MarkedCount(), 0);
    board_->PadButton("UndoBtn");
    EXPECT_EQ(board_->State(0, 1).number, 0);
}

// The question before what follows: a tap elsewhere shows the why again and
// asks once more; a tap on the cell enters its digit as the hint would. With
// the question switched off the ladder goes straight to what follows.
TEST_F(HintGuideTest, TheAskRungTakesATapOnTheCell) {
    Start(kPointing);
    for (int i = 0; i < 3; ++i) PressH();
    ASSERT_EQ(Rung(), "rung 3 of 5: Which cell can you fill now?");
    board_->TapCell(0, 0);
    play_->RunFrames(1);
    EXPECT_EQ(Rung().rfind("rung 2 of 5: Pointing: ", 0), 0u) << Rung();
    EXPECT_EQ(board_->State(0, 0).number, 0);
    EXPECT_FALSE(board_->State(0, 0).selected);
    PressH();
    ASSERT_EQ(Rung(), "rung 3 of 5: Which cell can you fill now?");
    board_->TapCell(0, 1);
    play_->RunFrames(1);
    EXPECT_EQ(board_->State(0, 1).number, 4);
    EXPECT_FALSE(guide_->Showing());
    board_->PadButton("UndoBtn");
    EXPECT_EQ(board_->State(0, 1).number, 0) << "one undo step";

    Start(kPointing, {}, {{"HintAsk", 0}});
    for (int i = 0; i < 3; ++i) PressH();
    EXPECT_EQ(Rung(), "rung 3 of 4: Now 4 fits only here in box 1.");
}

// A language chosen while a hint shows: the same rung, in the new words.
TEST_F(HintGuideTest, TheBandFollowsALanguageChange) {
    Start(kPointing);
    PressH();
    PressH();
    play_->Get<UITextConfig>("LanguageManager")->SetSelectLanguage(UITextLanguage::Japanese);
    play_->RunFrames(1);
    const auto ladder = HintGuide::Ladder(guide_->Current(), true, true);
    EXPECT_EQ(Rung(), "rung 2 of 5: " + ladder[1].text);
    EXPECT_EQ(band_->text, ladder[1].text);
    EXPECT_NE(ladder[1].text.find("ポインティング"), std::string::npos) << ladder[1].text;
    play_->Get<UITextConfig>("LanguageManager")->SetSelectLanguage(UITextLanguage::English);
}

// Pencil marks that lost a cell's digit come first, after a wrong entry: the
// cell, the digit, the offer; the press after it puts the mark back as one
// move. Marks elsewhere that are sound are not named.
TEST_F(HintGuideTest, ALostMarkIsNamedAfterAWrongEntryAndPutBack) {
    Start();
    const Grid solution = *grid::Parse(BoardDriver::kSolution);
    const auto empty = board_->EmptyCells();
    board_->PadButton("TagAllBtn");
    // Two cells lose their own digit; a third loses one it cannot hold.
    const CellPos first = empty[3], second = empty[5], sound = empty[7];
    for (CellPos at : {first, second}) {
        board_->TapCell(at.row, at.col);
        board_->PadTag(solution[at.row][at.col]);
    }
    int other = 0;
    for (int d = 1; d <= 9 && !other; ++d)
        if (d != solution[sound.row][sound.col] && board_->State(sound.row, sound.col).TagString()[d - 1] == '1') other = d;
    ASSERT_NE(other, 0);
    board_->TapCell(sound.row, sound.col);
    board_->PadTag(other);
    const CellPos wrongAt = empty[0];
    board_->TapCell(wrongAt.row, wrongAt.col);
    board_->PadDigit(solution[wrongAt.row][wrongAt.col] % 9 + 1);
    EXPECT_EQ(Hints::Describe(guide_->Current()).rfind("hint mistake ", 0), 0u) << "the wrong entry first";
    board_->PadButton("DeleteBtn");

    const int digit = solution[first.row][first.col];
    EXPECT_EQ(Hints::DescribeSteps(guide_->Current()).front(),
              "lost " + std::to_string(first.row) + " " + std::to_string(first.col) + " " + std::to_string(digit));
    PressH();
    EXPECT_EQ(Rung(), "rung 1 of 4: A pencil mark is missing in this cell.");
    EXPECT_TRUE(Shown(first.row, first.col, "HintRing"));
    PressH();
    EXPECT_EQ(Rung(), "rung 2 of 4: This cell can still take " + std::to_string(digit) + ", but its marks have lost it.");
    EXPECT_TRUE(Candidate(first.row, first.col, digit));
    EXPECT_TRUE(Shown(first.row, first.col, "Tags")) << "the player's other marks stay beside it";
    PressH();
    EXPECT_EQ(Rung(), "rung 3 of 4: Press again to put the " + std::to_string(digit) + " mark back.");
    const std::string before = board_->State(first.row, first.col).TagString();
    PressH();
    EXPECT_FALSE(guide_->Showing());
    std::string after = before;
    after[static_cast<size_t>(digit - 1)] = '1';
    EXPECT_EQ(board_->State(first.row, first.col).TagString(), after);
    EXPECT_EQ(Hints::Describe(guide_->Current()).rfind("hint lost " + std::to_string(second.row) + " ", 0), 0u)
        << "then the next cell";
    board_->PadButton("UndoBtn");
    EXPECT_EQ(board_->State(first.row, first.col).TagString(), before) << "one undo step";
}

// The parts a step's text names apart are drawn apart: a finned fish's fin
// cells and the second of two almost locked sets take a fill of their own,
// dark and striped; the first part keeps the pattern's. Practice positions
// from a fixed seed.
TEST_F(HintGuideTest, AFinAndASecondSetAreDrawnApartFromTheFirstPart) {
    struct Case {
        HintTechnique technique;
        const char* title;
        std::vector<int> first, second;  // row*9 + column
        const char* position;            // a practice position whose next step is the technique
    };
    const Case cases[] = {
        // The 6s of columns 3 and 6 on rows 3 and 7; the fin at row 9, column 3.
        {HintTechnique::FinnedFish, "Finned fish", {2 * 9 + 2, 6 * 9 + 2, 2 * 9 + 5, 6 * 9 + 5}, {8 * 9 + 2},
         "P1Y5B4KSbESXgpfFdgUxVmhj0XglsHZkwcihmrEeA5EuC-ExRijwHBZF_BcB8FEosrH4GSVNifwHBOifAwYjk1DNOalMj5BTk6LgZHIXB1eg8MX6bgzJKnhfipg"},
        // Column 5's three cells with 5, 6, 8, 9; column 6's two with 3, 6, 9.
        {HintTechnique::AlsXz, "ALS-XZ", {1 * 9 + 4, 3 * 9 + 4, 5 * 9 + 4}, {0 * 9 + 5, 2 * 9 + 5},
         "P14HHgvQa2SZPhfCwMlg7SWGEGE9DcHkRwHHkGXo3RlYMRzYDhiUxCpgWKVBOHA-B8Do4mSwnhOBXEsa6GEUcMrZByyjg3AqcWHF-A8ZiwapBgvByegdEg"},
    };
    Start(kPointing);
    for (const Case& k : cases) {
        const std::string name(Hints::Name(k.technique));
        SCOPED_TRACE(name);
        const auto position = share::DecodePosition(k.position);
        ASSERT_TRUE(position.has_value());
        Travel::Start(*play_->Get<GameController>("Game"), *position, GameMode::Practice, 3);
        play_->RunFrames(2);
        guide_ = play_->Get<HintGuide>(kBand);
        const std::string steps = Hints::DescribeSteps(guide_->Current()).front();
        ASSERT_EQ(steps.rfind("step " + name + " ", 0), 0u) << steps;
        PressH();
        PressH();
        ASSERT_NE(Rung().find(k.title), std::string::npos) << Rung();
        auto fill = [&](int c) { return board_->Cell(c / 9, c % 9)->Object()->Child("HintMark")->Get<Image>()->color; };
        for (int c : k.first) {
            EXPECT_TRUE(Marked(c / 9, c % 9)) << c;
            EXPECT_FALSE(Shown(c / 9, c % 9, "HintHatch")) << c;
        }
        for (int c : k.second) {
            EXPECT_TRUE(Marked(c / 9, c % 9)) << c;
            EXPECT_TRUE(Shown(c / 9, c % 9, "HintHatch")) << c;
            EXPECT_FALSE(fill(c) == fill(k.first.front())) << "a fill of its own as well";
        }
        PressH();  // the sentence's second half, on the same drawing
        for (int c : k.second) EXPECT_TRUE(Shown(c / 9, c % 9, "HintHatch")) << Rung();
        PressH();
        for (int c : k.second) EXPECT_FALSE(Shown(c / 9, c % 9, "HintHatch")) << "gone with its step: " << Rung();
    }
}

// Paused, the band hides with the board it speaks of; resumed, the same rung shows again.
TEST_F(HintGuideTest, ThePauseHidesTheBandUntilResumed) {
    Start(kPointing);
    PressH();
    const std::string rung = Rung();
    ASSERT_GT(band_->color.a, 0.9f);
    const std::string pause = "Game/SudokuPanel/StatusLine/PauseBtn";
    ASSERT_TRUE(play_->Tap(pause));
    play_->RunFrames(2);
    EXPECT_LT(band_->color.a, 0.01f);
    EXPECT_LT(play_->Get<Image>("Game/SudokuPanel/HintBackdrop")->color.a, 0.01f) << "and its card";
    play_->RunFor(5);
    EXPECT_LT(band_->color.a, 0.01f) << "it stays away";
    ASSERT_TRUE(play_->Tap(pause));
    play_->RunFrames(2);
    EXPECT_GT(band_->color.a, 0.9f);
    EXPECT_EQ(Rung(), rung);
}

// Selecting a cell or a menu keeps the ladder where it is; a mark or a digit ends it,
// and the next press starts again from the board as it is then. The player's
// own marks give way to the hint's candidates and come back after.
TEST_F(HintGuideTest, ABoardChangeEndsTheLadderASelectionDoesNot) {
    Start(kPointing);
    board_->TapCell(2, 6);
    // The cell's candidates as the player's marks: sound, and no step made yet.
    const auto cands = Rules::Candidates(*grid::Parse(kPointing), 2, 6);
    for (int d = 1; d <= 9; ++d)
        if (cands[static_cast<size_t>(d - 1)]) board_->PadTag(d);
    PressH();
    PressH();
    ASSERT_EQ(Rung().rfind("rung 2 of 5", 0), 0u) << Rung();
    EXPECT_FALSE(Shown(2, 6, "Tags")) << "the hint draws its own candidates there";
    board_->TapCell(8, 0);
    EXPECT_TRUE(guide_->Showing());
    play_->Click("Game/SudokuPanel/NewMenu/DoubleNumMenu/Buttons/MenuBtn");
    play_->RunFor(0.8f);
    play_->Click("Game/SudokuPanel/NewMenu/MainMenu/BackBtn");
    play_->RunFor(0.8f);
    EXPECT_TRUE(guide_->Showing()) << "a menu opened and closed";
    PressH();
    EXPECT_EQ(Rung().rfind("rung 3 of 5", 0), 0u) << Rung();

    board_->TapCell(0, 0);  // the answer to the question: not there
    play_->RunFor(0.8f);     // not a double press
    board_->TapCell(0, 0);
    board_->PadTag(4);
    play_->RunFrames(1);
    EXPECT_FALSE(guide_->Showing());
    EXPECT_TRUE(Shown(2, 6, "Tags"));
    PressH();
    // The new mark leaves out the cell's own digit: that comes first now.
    EXPECT_EQ(Rung(), "rung 1 of 4: A pencil mark is missing in this cell.");
}

TEST_F(HintGuideTest, ShiftHAndALongPressGoStraightToTheEntry) {
    Start(kPointing);
    play_->PressKey(Key::H, true);
    play_->RunFrames(1);
    EXPECT_EQ(board_->State(0, 1).number, 4);

    // The next hint, from a long press on the bulb: no click follows it.
    const Hint next = guide_->Current();
    ASSERT_EQ(next.kind, Hint::Kind::Place);
    ASSERT_TRUE(play_->Press(kHintBtn));
    play_->RunFor(Button::LongPressTime + 0.1f);
    play_->Release();
    play_->RunFrames(2);
    EXPECT_EQ(board_->State(next.Row(), next.Col()).number, next.digit);
    EXPECT_FALSE(guide_->Showing());
}

// A wrong entry among right ones, with and without pencil marks: the unit,
// the cell, the offer, then one press undoes back to before it (ordinary
// undo steps that redo replays).
TEST_F(HintGuideTest, AWrongEntryIsNamedShownThenUndoneBackToBeforeIt) {
    for (bool marks : {false, true}) {
        SCOPED_TRACE(marks ? "with marks" : "without marks");
        Start();
        const Grid solution = *grid::Parse(BoardDriver::kSolution);
        const auto empty = board_->EmptyCells();
        const CellPos right = empty[0], wrongAt = empty[1], after = empty[2];
        board_->TapCell(right.row, right.col);
        board_->PadDigit(solution[right.row][right.col]);
        if (marks) board_->PadButton("TagAllBtn");
        const std::string tagsBefore = board_->State(empty[3].row, empty[3].col).TagString();
        const int wrong = solution[wrongAt.row][wrongAt.col] % 9 + 1;
        board_->TapCell(wrongAt.row, wrongAt.col);
        board_->PadDigit(wrong);
        board_->TapCell(after.row, after.col);
        board_->PadDigit(solution[after.row][after.col]);

        PressH();
        EXPECT_EQ(Rung().rfind("rung 1 of 4: A digit in ", 0), 0u) << Rung();
        EXPECT_EQ(MarkedCount(), 9) << "the whole unit, not the cell";
        PressH();
        EXPECT_EQ(Rung(), "rung 2 of 4: This " + std::to_string(wrong) + " is wrong.");
        EXPECT_TRUE(board_->State(wrongAt.row, wrongAt.col).selected);
        EXPECT_TRUE(Shown(wrongAt.row, wrongAt.col, "HintRing"));
        EXPECT_EQ(board_->State(wrongAt.row, wrongAt.col).number, wrong) << "showing changes no digit";
        PressH();
        EXPECT_EQ(Rung(), "rung 3 of 4: Press again to go back to before the first wrong entry.");
        PressH();
        EXPECT_EQ(board_->State(wrongAt.row, wrongAt.col).number, 0);
        EXPECT_EQ(board_->State(after.row, after.col).number, 0);
        EXPECT_EQ(board_->State(right.row, right.col).number, solution[right.row][right.col]);
        EXPECT_EQ(board_->State(empty[3].row, empty[3].col).TagString(), tagsBefore);
        EXPECT_FALSE(guide_->Showing());
        board_->PadButton("RedoBtn");
        board_->PadButton("RedoBtn");
        EXPECT_EQ(board_->State(wrongAt.row, wrongAt.col).number, wrong);
        EXPECT_EQ(board_->State(after.row, after.col).number, solution[after.row][after.col]);
    }
}

// A wrong digit from a saved game: the history does not reach back to it, so
// the offer clears the wrong entries, as one move.
TEST_F(HintGuideTest, AWrongEntryBeyondTheHistoryIsClearedAsOneMove) {
    std::string current(BoardDriver::kPuzzle);
    const std::string solution(BoardDriver::kSolution);
    std::vector<int> wrongCells;
    for (int c = 0; c < 81 && wrongCells.size() < 2; ++c)
        if (current[static_cast<size_t>(c)] == '0') {
            current[static_cast<size_t>(c)] = static_cast<char>('1' + (solution[static_cast<size_t>(c)] - '0') % 9);
            wrongCells.push_back(c);
        }
    Start(BoardDriver::kPuzzle, current);
    for (int i = 0; i < 3; ++i) PressH();
    EXPECT_EQ(Rung(), "rung 3 of 4: Press again to clear the wrong entries.");
    PressH();
    for (int c : wrongCells) EXPECT_EQ(board_->State(c / 9, c % 9).number, 0);
    board_->PadButton("UndoBtn");
    for (int c : wrongCells) EXPECT_NE(board_->State(c / 9, c % 9).number, 0) << "one undo step brings both back";
}

// Shift+H on a wrong entry goes straight to the offer, and changes nothing yet.
TEST_F(HintGuideTest, ShiftHOnAWrongEntryGoesStraightToTheOffer) {
    std::string current(BoardDriver::kPuzzle);
    const int at = int(current.find('0'));
    current[size_t(at)] = char('1' + (BoardDriver::kSolution[size_t(at)] - '0') % 9);
    Start(BoardDriver::kPuzzle, current);
    play_->PressKey(Key::H, true);
    play_->RunFrames(1);
    EXPECT_EQ(Rung(), "rung 3 of 4: Press again to clear the wrong entries.");
    EXPECT_EQ(board_->State(at / 9, at % 9).number, current[size_t(at)] - '0');
    PressH();
    EXPECT_EQ(board_->State(at / 9, at % 9).number, 0);
}

// The main menu's hint toggle switches all three aids: the dimming of
// impossible digits (covered with the pad), mark-all and the next step.
TEST_F(HintGuideTest, TheMainMenusHintToggleSwitchesTheNextStep) {
    Start(BoardDriver::kPuzzle, {}, {{"HintOn", 0}});
    auto* button = play_->Get<Button>(kHintBtn);
    auto* tagAll = play_->Get<Button>("Game/SudokuPanel/NewMenu/DoubleNumMenu/Buttons/TagAllBtn");
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(tagAll->interactable);
    PressH();
    EXPECT_FALSE(guide_->Showing());

    auto toggle = [&] {
        play_->Click("Game/SudokuPanel/NewMenu/DoubleNumMenu/Buttons/MenuBtn");
        play_->RunFor(0.8f);
        play_->Click("Game/SudokuPanel/NewMenu/MainMenu/HintBtn");
        play_->Click("Game/SudokuPanel/NewMenu/MainMenu/BackBtn");
        play_->RunFor(0.8f);
    };
    toggle();
    EXPECT_EQ(play_->StoreInt("HintOn"), 1);
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(tagAll->interactable);
    play_->Click(kHintBtn);
    EXPECT_TRUE(guide_->Showing());

    // Switching the hint off ends the ladder.
    toggle();
    EXPECT_FALSE(guide_->Showing());
    EXPECT_FALSE(button->interactable);
}

TEST_F(HintGuideTest, AWonBoardGetsNothing) {
    const AlmostSolvedGame game = AlmostSolved(StandardLevel::Easy, 0);
    play_ = std::make_unique<PlayHarness>(PlayOptions{.store = game.store});
    board_ = std::make_unique<BoardDriver>(*play_);
    guide_ = play_->Get<HintGuide>(kBand);
    play_->RunFor(kStartUp);
    play_->PressKey(Key::H, true);  // the last digit: the board is won
    play_->RunFrames(1);
    ASSERT_EQ(board_->State(game.open.row, game.open.col).number, game.solution[game.open.row][game.open.col]);
    EXPECT_EQ(Hints::Describe(guide_->Current()), "hint none");
}

// One hint of every kind the bank offers, every rung in each language: the
// text is there, no placeholder is left, and a technique is named only on a
// rung that draws its pattern or target.
TEST(HintLadder, EveryRungReadsWholeInEveryLanguage) {
    // By technique, and whether several steps came first.
    std::map<std::pair<HintTechnique, bool>, Hint> kinds;
    const Grid givens = *tess::Bank::GetSodoku(4, 0);
    for (int level = 1; level <= 5; ++level)
        for (int i = 0; i < tess::Bank::GetLength(static_cast<StandardLevel>(level - 1)); i += 7) {
            const Grid g = *tess::Bank::GetSodoku(level, i);
            const Grid solution = Solve(g);
            Grid board = g;
            for (Hint h = Hints::Find(g, board, solution); h.kind != Hint::Kind::None;
                 h = Hints::Find(g, board, solution)) {
                kinds.emplace(std::make_pair(h.technique, h.steps.size() > 1), h);
                board[h.Row()][h.Col()] = h.digit;
            }
        }
    Grid wrong = givens;
    for (int c = 0; c < 81; ++c)
        if (!wrong[c / 9][c % 9]) {
            wrong[c / 9][c % 9] = Solve(givens)[c / 9][c % 9] % 9 + 1;
            break;
        }
    const Hint mistake = Hints::Find(givens, wrong, Solve(givens));
    ASSERT_EQ(mistake.kind, Hint::Kind::Mistake);
    Grid top{};
    for (int c = 0; c < 9; ++c) top[0][c] = c + 1;
    const Hint trial = Hints::Find(top, top, Solve(top));
    ASSERT_EQ(trial.kind, Hint::Kind::Trial);
    std::array<std::uint16_t, 81> marks{};
    for (int c = 0; c < 81; ++c)
        if (!givens[c / 9][c % 9]) marks[static_cast<size_t>(c)] = 0x1FF & ~(1u << (Solve(givens)[c / 9][c % 9] - 1));
    const Hint lost = Hints::Find(givens, givens, Solve(givens), &marks);
    ASSERT_EQ(lost.kind, Hint::Kind::Lost);
    EXPECT_GE(kinds.size(), 12u);
    EXPECT_TRUE(kinds.count({HintTechnique::XChain, false}) || kinds.count({HintTechnique::XChain, true}));

    const int saved = UILanguage::selectLanguage;
    for (int lang = 0; lang < static_cast<int>(UITextLanguage::UILanguageMAX); ++lang) {
        UILanguage::selectLanguage = lang;
        std::vector<std::string> names;
        for (int t = 0; t < static_cast<int>(HintTechnique::Trial); ++t)
            names.push_back(UILanguage::GetText(HintGuide::NameText(static_cast<HintTechnique>(t))));
        std::vector<Hint> hints = {mistake, trial, lost};
        for (const auto& [kind, h] : kinds) hints.push_back(h);
        for (const Hint& h : hints)
            for (const HintRung& rung : HintGuide::Ladder(h, lang % 2 == 0, lang % 3 == 0)) {
                const bool acts = rung.kind == HintRung::Kind::Place || rung.kind == HintRung::Kind::Rewind ||
                                  rung.kind == HintRung::Kind::Restore;
                EXPECT_EQ(rung.text.empty(), acts) << "language " << lang << ": " << Hints::Describe(h);
                EXPECT_EQ(rung.text.find('{'), std::string::npos) << "language " << lang << ": " << rung.text;
                // A long why cut in two is cut at a clause (the colon before
                // what a pattern removes is one), never right after the name.
                for (const std::string& name : names)
                    for (const char* bare : {":", "\xEF\xBC\x9A"})
                        EXPECT_NE(rung.text, name + bare) << "language " << lang;
                const bool drawn = rung.kind == HintRung::Kind::Why &&
                                   (rung.step < 0 || !h.steps[static_cast<size_t>(rung.step)].cells.empty());
                for (const std::string& name : names)
                    EXPECT_TRUE(drawn || rung.text.find(name) == std::string::npos)
                        << "language " << lang << ": " << rung.text;
            }
    }
    UILanguage::selectLanguage = saved;
}

}  // namespace
}  // namespace tess
