// The next-step hint on the real scene: the bulb button and H explain, the
// second press applies as one undo step, anything else fades it, a wrong
// entry is named before any reasoning, the hint setting switches it off, and
// every explanation reads whole in every language.
#include "board/HintGuide.h"

#include <gtest/gtest.h>

#include "board/DoubleNumMenu.h"
#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "board/UndoRedo.h"
#include "engine/Hint.h"
#include "engine/Rules.h"
#include "game/Bank.h"
#include "platform/Widgets.h"
#include "support/BoardDriver.h"
#include "support/GameSetup.h"
#include "support/PlayHarness.h"
#include "state/UILanguage.h"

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
    bool Marked(int r, int c) const {
        SceneObject* m = board_->Cell(r, c)->Object()->Child("HintMark");
        return m && m->ActiveInHierarchy();
    }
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

TEST_F(HintGuideTest, FirstPressExplainsSecondEntersTheDigitAsOneUndoStep) {
    Start(kPointing);
    const Hint h = guide_->Current();
    ASSERT_EQ(Hints::Describe(h), "hint pointing place 0 1 4");
    PressH();
    EXPECT_EQ(band_->text,
              "Pointing (with all candidates filled in): the 4s of zone 3 lie in row 3, so 4 leaves the rest of row 3. "
              "Now 4 fits only here in zone 1.");
    EXPECT_GT(band_->color.a, 0.9f);
    EXPECT_TRUE(Marked(0, 1));   // the target
    EXPECT_TRUE(Marked(2, 6));   // the pointing 4s
    EXPECT_TRUE(Marked(2, 8));
    EXPECT_TRUE(Marked(4, 0));   // a 4 that rules out the zone's first column
    EXPECT_EQ(board_->State(0, 1).number, 0) << "the first press only explains";

    // A mark 4 in the same row goes with the entry, and comes back with it.
    board_->TapCell(0, 0);
    board_->PadTag(4);
    PressH();
    ASSERT_TRUE(guide_->Showing());
    PressH();
    EXPECT_EQ(board_->State(0, 1).number, 4);
    EXPECT_EQ(board_->State(0, 0).TagString(), "000000000");
    play_->RunFor(HintGuide::FadeTime + 0.1f);
    EXPECT_LT(band_->color.a, 0.01f);
    EXPECT_EQ(MarkedCount(), 0);

    board_->PadButton("UndoBtn");
    EXPECT_EQ(board_->State(0, 1).number, 0);
    EXPECT_EQ(board_->State(0, 0).TagString(), "000100000");
}

TEST_F(HintGuideTest, AnythingElseFadesTheExplanationAndTheNextPressExplainsAgain) {
    Start();
    PressH();
    ASSERT_TRUE(guide_->Showing());
    ASSERT_GT(MarkedCount(), 0);
    board_->TapCell(board_->FirstEmpty().row, board_->FirstEmpty().col);
    play_->RunFor(HintGuide::FadeTime + 0.1f);
    EXPECT_FALSE(guide_->Showing());
    EXPECT_LT(band_->color.a, 0.01f);
    EXPECT_EQ(MarkedCount(), 0);

    const Grid before = board_->DrawArr();
    PressH();
    EXPECT_TRUE(guide_->Showing());
    EXPECT_EQ(board_->DrawArr(), before) << "after something else, a press explains again";
}

TEST_F(HintGuideTest, AWrongEntryIsNamedByItsUnitThenMarked) {
    Start();
    const Grid solution = *grid::Parse(BoardDriver::kSolution);
    const CellPos cell = board_->FirstEmpty();
    const int wrong = solution[cell.row][cell.col] % 9 + 1;
    board_->TapCell(cell.row, cell.col);
    board_->PadDigit(wrong);

    PressH();
    const Hint h = guide_->Current();
    ASSERT_EQ(h.kind, Hint::Kind::Mistake);
    EXPECT_EQ(band_->text.rfind("A digit in ", 0), 0u) << band_->text;
    EXPECT_TRUE(Marked(cell.row, cell.col));
    EXPECT_EQ(MarkedCount(), 9) << "the whole unit, not the cell";

    PressH();
    EXPECT_EQ(band_->text, "This " + std::to_string(wrong) + " is wrong.");
    EXPECT_TRUE(board_->State(cell.row, cell.col).selected);
    EXPECT_EQ(MarkedCount(), 1);
    EXPECT_EQ(board_->State(cell.row, cell.col).number, wrong) << "marking changes no digit";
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

    // Opening the menu is something else: the explanation goes.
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
    PressH();
    PressH();  // the last digit: the board is won
    ASSERT_EQ(board_->State(game.open.row, game.open.col).number, game.solution[game.open.row][game.open.col]);
    EXPECT_EQ(Hints::Describe(guide_->Current()), "hint none");
}

// One hint of every kind the bank offers, explained in each language: the
// text is there and no placeholder is left.
TEST(HintExplain, EveryKindReadsWholeInEveryLanguage) {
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
    EXPECT_GE(kinds.size(), 12u);

    const int saved = UILanguage::selectLanguage;
    for (int lang = 0; lang < static_cast<int>(UITextLanguage::UILanguageMAX); ++lang) {
        UILanguage::selectLanguage = lang;
        std::vector<std::string> texts = {HintGuide::Explain(mistake), HintGuide::Explain(mistake, true)};
        for (const auto& [kind, h] : kinds) texts.push_back(HintGuide::Explain(h));
        for (const std::string& text : texts) {
            EXPECT_FALSE(text.empty()) << "language " << lang;
            EXPECT_EQ(text.find('{'), std::string::npos) << "language " << lang << ": " << text;
        }
    }
    UILanguage::selectLanguage = saved;
}

}  // namespace
}  // namespace tess
