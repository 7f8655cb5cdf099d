// The board as a screen reader gets it: cell names kept in step with the
// model, announcements of what changed, the Alt reading keys, focus from the page.
#include "game/BoardAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/HintGuide.h"
#include "board/SudokuGrid.h"
#include "platform/Widgets.h"
#include "platform/Access.h"
#include "platform/Transfer.h"
#include "support/BoardDriver.h"
#include "support/GameSetup.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// Plays the game through the scene harness and compares what the accessibility layer sends out
// with the exact text a screen reader should get. A sink writes what it is sent into one
// Recording, which the Reader fixture owns and the tests read directly. Input goes in by keys and
// taps on the board, or through Access as the page would send it; then frames are run and the
// newest record is checked. The sink has to be set before the harness is built, so that the names
// sent while the scene loads are recorded too.
struct Recording {
    std::map<int, std::string> cells;
    std::vector<std::string> said;
    std::vector<int> selected;
    std::vector<AccessButton> buttons;
    std::string language;
    int placed = 0;
    bool boardShown = false;
};

// Holds only a reference, so the Recording must outlive the sink. Cell names, buttons and language
// are overwritten and show the present state; selections and spoken texts are appended and keep
// their order.
class RecordingSink : public AccessSink {
public:
    explicit RecordingSink(Recording& r) : r_(r) {}
    void Cell(int cell, const std::string& name) override { r_.cells[cell] = name; }
    void Selected(int cell) override { r_.selected.push_back(cell); }
    // Counts the calls and drops both the cell and its rectangle, so a test can tell how often
    // cells were placed but not where.
    void Place(int, PixelRect) override { ++r_.placed; }
    void Board(const std::string&, bool shown) override { r_.boardShown = shown; }
    void Buttons(const std::vector<AccessButton>& b) override { r_.buttons = b; }
    void Language(std::string_view tag) override { r_.language = std::string(tag); }
    void Say(const std::string& text) override { r_.said.push_back(text); }

private:
    Recording& r_;
};

// Relies on the digit keys having consecutive values: 4 gives Digit1 + 3. Meant for 1 to 9; 0
// would give the value just before Digit1.
Key DigitKey(int d) { return static_cast<Key>(static_cast<int>(Key::Digit1) + d - 1); }

class Reader : public ::testing::Test {
protected:
    // Takes the store by value because it adds a key of its own before the harness reads it.
    void Start(std::map<std::string, StoreValue> store) {
        Access::SetSink(std::make_unique<RecordingSink>(rec_));
        store["FirstGame"] = 1;
        play_ = std::make_unique<PlayHarness>(PlayOptions{.store = store});
        board_ = std::make_unique<BoardDriver>(*play_);
        // Waits out the opening animation of the board, since a tap sent during it may miss its
        // cell.
        play_->RunFor(1.6f);
    }
    // The driver was built on the harness, so it goes first. The sink is removed last: it refers
    // to rec_, and Access would otherwise keep it after the fixture is gone.
    void TearDown() override {
        board_.reset();
        play_.reset();
        Access::SetSink(nullptr);
    }
    // Gives an empty string both when nothing was said and when the last text said was itself
    // empty.
    std::string Last() const { return rec_.said.empty() ? std::string() : rec_.said.back(); }

    Recording rec_;
    std::unique_ptr<PlayHarness> play_;
    std::unique_ptr<BoardDriver> board_;
};

TEST_F(Reader, NamesFollowEntriesConflictsMarksAndUndo) {
    Start(BoardDriver::SavedGame());
    EXPECT_EQ(rec_.language, "en");
    EXPECT_TRUE(rec_.boardShown);
    ASSERT_EQ(rec_.cells.size(), 81u);
    // At least 81 calls, enough for one per cell.
    EXPECT_GT(rec_.placed, 80);
    // Indices run from 0 row by row, while the spoken numbers start at 1: index 80 is 8 * 9 + 8,
    // hence row 9, column 9.
    EXPECT_EQ(rec_.cells[0], "row 1, column 1, box 1: 5, given");
    EXPECT_EQ(rec_.cells[80], "row 9, column 9, box 9: 9, given");
    EXPECT_EQ(rec_.cells[2], "row 1, column 3, box 1: empty");

    board_->TapCell(0, 2);
    EXPECT_EQ(rec_.selected.back(), 2);
    play_->PressKey(DigitKey(4));
    EXPECT_EQ(rec_.cells[2], "row 1, column 3, box 1: 4");
    // What is announced after an entry is the new name of the cell, word for word.
    EXPECT_EQ(Last(), rec_.cells[2]);

    // A second 4 in row 1 conflicts: both entries are named so.
    board_->TapCell(0, 3);
    play_->PressKey(DigitKey(4));
    EXPECT_EQ(rec_.cells[3], "row 1, column 4, box 2: 4, conflict");
    EXPECT_EQ(rec_.cells[2], "row 1, column 3, box 1: 4, conflict");
    // Two names changed, but only the cell that was typed into is spoken.
    EXPECT_EQ(Last(), rec_.cells[3]);

    // One undo takes back the second 4 only. Cell 2 was not touched, yet its name must lose the
    // conflict as well.
    play_->PressKey(Key::Z, false, /*ctrl=*/true);
    EXPECT_EQ(rec_.cells[3], "row 1, column 4, box 2: empty");
    EXPECT_EQ(rec_.cells[2], "row 1, column 3, box 1: 4");
    EXPECT_EQ(Last(), rec_.cells[3]);

    // Shift turns the digit into a pencil mark. Cell 3 is still the selected one after the undo,
    // so no new tap is needed.
    play_->PressKey(DigitKey(2), /*shift=*/true);
    play_->PressKey(DigitKey(9), /*shift=*/true);
    EXPECT_EQ(rec_.cells[3], "row 1, column 4, box 2: empty, marks 2 9");
    play_->RunFor(0.3f);  // past the double-press window of the first tap
    board_->TapCell(0, 2);
    // The first 4 is still in this cell, as the undo above removed only the second, so there is
    // something to delete.
    play_->PressKey(Key::Backspace);
    EXPECT_EQ(Last(), "row 1, column 3, box 1: empty");
}

TEST_F(Reader, AltKeysReadTheCursorsRowColumnBoxAndTheCounts) {
    Start(BoardDriver::SavedGame());
    // The cell at row 0, column 2 decides all three readings that follow: row 1, column 3 and box
    // 1.
    board_->TapCell(0, 2);
    play_->PressKey(Key::R, false, false, /*alt=*/true);
    EXPECT_EQ(Last(), "row 1: 5, 3, empty, empty, 7, empty, empty, empty, empty");
    play_->PressKey(Key::C, false, false, true);
    EXPECT_EQ(Last(), "column 3: empty, empty, 8, empty, empty, empty, empty, empty, empty");
    play_->PressKey(Key::B, false, false, true);
    // A box is read row by row: 5, 3, empty, then 6, empty, empty, then empty, 9, 8.
    EXPECT_EQ(Last(), "box 1: 5, 3, empty, 6, empty, empty, empty, 9, 8");
    // Counts the digits standing on the board, not those left to place. Nothing was entered in
    // this test, so the counts, 30 together, are those of the saved game.
    play_->PressKey(Key::N, false, false, true);
    EXPECT_EQ(Last(), "placed: 1: 3, 2: 2, 3: 3, 4: 2, 5: 3, 6: 5, 7: 3, 8: 5, 9: 4");
    // A given under the cursor (the arrow keys rest on it) is read the same way.
    play_->PressKey(Key::Left);
    // From column 3 the first step lands on the 3 in column 2, this one on the 5 in column 1.
    play_->PressKey(Key::Left);
    play_->PressKey(Key::C, false, false, true);
    EXPECT_EQ(Last(), "column 1: 5, 6, empty, 8, 4, 7, empty, empty, empty");
    // Alt with a digit enters nothing.
    board_->TapCell(0, 2);
    // The cell is empty and selected, so the plain key would fill it; number 0 means it stayed
    // empty.
    play_->PressKey(DigitKey(4), false, false, true);
    EXPECT_EQ(board_->State(0, 2).number, 0);
}

TEST_F(Reader, AFocusedCellIsSelectedAsTheArrowKeysWould) {
    Start(BoardDriver::SavedGame());
    // Row and column 4 give index 40, the same numbering the sink reports.
    Access::FocusCell(9 * 4 + 4);
    play_->RunFrames(1);
    EXPECT_TRUE(board_->State(4, 4).selected);
    EXPECT_EQ(rec_.selected.back(), 40);
    // A given: no selection, its digit highlighted.
    Access::FocusCell(0);
    play_->RunFrames(1);
    // -1 is reported when no cell is selected any more.
    EXPECT_EQ(rec_.selected.back(), -1);
    EXPECT_TRUE(board_->State(0, 0).highlight);
    // Under a menu the board takes no focus.
    board_->PadButton("MenuBtn");
    play_->RunFor(0.5f);
    EXPECT_FALSE(rec_.boardShown);
    Access::FocusCell(2);
    EXPECT_FALSE(board_->State(0, 2).selected);
}

TEST_F(Reader, TheWinIsAnnounced) {
    const AlmostSolvedGame g = AlmostSolved(StandardLevel::Easy, 0);
    Start(g.store);
    board_->TapCell(g.open.row, g.open.col);
    play_->PressKey(DigitKey(g.solution[size_t(g.open.row)][size_t(g.open.col)]));
    // Right after the digit the sentence stands alone. The button names are joined to it once the
    // panel is up, which is why the later check looks only at the beginning.
    EXPECT_EQ(Last(), "Solved! Well done.");
    play_->RunFor(0.5f);
    EXPECT_FALSE(rec_.boardShown);
    // The win panel's buttons follow in the same announcement.
    EXPECT_EQ(Last().rfind("Solved! Well done. Menu: ", 0), 0u) << Last();
    EXPECT_FALSE(rec_.buttons.empty());
}

// The next game starts with nothing of the last one left to read.
TEST_F(Reader, ANewGameLeavesNothingOfTheWinToRead) {
    const AlmostSolvedGame g = AlmostSolved(StandardLevel::Easy, 0);
    Start(g.store);
    board_->TapCell(g.open.row, g.open.col);
    play_->PressKey(DigitKey(g.solution[size_t(g.open.row)][size_t(g.open.col)]));
    play_->RunFor(0.5f);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins this way.
    ASSERT_EQ(Last().rfind("Solved!", 0), 0u);
    play_->Click("Game/SudokuPanel/NewMenu/WinMenu/NextGameBtn");
    play_->RunFor(1);
    ASSERT_FALSE(board_->Model()->Won());
    // The record is not cleared in between and held the win text, so an empty result means that an
    // empty text was really sent.
    EXPECT_EQ(Last(), "");
    EXPECT_TRUE(rec_.boardShown);
    EXPECT_TRUE(rec_.buttons.empty()) << "the win panel's buttons went with it";
}

// Whatever hides the board is read with its buttons: a message with its
// text, the pause cover as the button that resumes, locked buttons as locked.
TEST_F(Reader, APanelIsReadWithWhatItSaysAndWhatCanBePressed) {
    // Builds a new list at each call from the buttons recorded by then.
    auto names = [&] {
        std::vector<std::string> out;
        for (const AccessButton& b : rec_.buttons) out.push_back(b.name);
        return out;
    };
    Start(BoardDriver::SavedGame());
    Transfer::Deliver("not a puzzle at all");
    play_->RunFor(0.6f);
    EXPECT_EQ(Last(), "This is not a puzzle. Menu: Confirm");
    // The number is the position in the list of buttons last sent; the message has just one,
    // Confirm.
    Access::PressButton(0);
    play_->RunFor(0.6f);
    ASSERT_TRUE(rec_.boardShown);

    play_->Tap("Game/SudokuPanel/StatusLine/PauseBtn");
    play_->RunFrames(2);
    EXPECT_FALSE(rec_.boardShown) << "the covered board is not there to be played";
    EXPECT_EQ(names(), std::vector<std::string>{"Resume"});
    EXPECT_EQ(Last(), "Paused · tap to resume. Menu: Resume");
    Access::PressButton(0);
    play_->RunFrames(2);
    EXPECT_FALSE(board_->Model()->Paused());
    EXPECT_TRUE(rec_.boardShown);

    board_->PadButton("MenuBtn");
    play_->Click("Game/SudokuPanel/NewMenu/MainMenu/NewGameBtn");
    play_->RunFor(0.6f);
    // Kept in a variable because each call returns another vector, and the begin and end used
    // below must belong to the same one.
    const std::vector<std::string> told = names();
    for (const char* n : {"42, locked", "36, locked", "30, locked", "26, locked"})
        EXPECT_NE(std::find(told.begin(), told.end(), n), told.end()) << n;
}

TEST_F(Reader, AMenusButtonsAreToldByNameAndPressedFromThePage) {
    Start(BoardDriver::SavedGame());
    EXPECT_TRUE(rec_.buttons.empty());
    board_->PadButton("MenuBtn");
    play_->RunFor(0.6f);
    std::vector<std::string> names;
    for (const AccessButton& b : rec_.buttons) names.push_back(b.name);
    // The order counts as well as the names, since buttons are pressed by position: "Digit first"
    // is number 12 counting from 0.
    const std::vector<std::string> expected{"Back", "New Game", "Share", "Restart", "Style", "Language", "Music",
                                            "Sound effects", "Pencil-mark side", "Statistics", "About", "Hint",
                                            "Digit first", "Digits left"};
    EXPECT_EQ(names, expected);
    for (const AccessButton& b : rec_.buttons) EXPECT_GT(b.rect.w, 0) << b.name;
    std::string all;
    // Puts the comma before each name but the first, giving "Back, New Game" and so on.
    for (const std::string& n : expected) all += (all.empty() ? "" : ", ") + n;
    EXPECT_EQ(Last(), "Menu: " + all);
    // "Digit first" pressed on the page switches the option, as a tap would.
    Access::PressButton(12);
    play_->RunFrames(1);
    // The option is stored at once and the menu stays open, so Back can still be pressed at
    // position 0.
    EXPECT_EQ(play_->StoreInt("DigitFirst"), 1);
    Access::PressButton(0);  // back
    play_->RunFor(0.6f);
    EXPECT_TRUE(rec_.boardShown);
    EXPECT_TRUE(rec_.buttons.empty());
}

// The practice panel's switch of the hint's question is told by its name, as
// the main menu's switches are, and pressed from the page it switches.
TEST_F(Reader, ThePracticePanelsSwitchIsToldAndPressedFromThePage) {
    Start(BoardDriver::SavedGame());
    board_->PadButton("MenuBtn");
    // Each button lies in the menu opened by the one before, so the wait after a click is needed
    // before the next can be hit.
    for (const char* b : {"MainMenu/NewGameBtn", "NewGameMenu/TravelBtn", "TravelMenu/PracticeBtn"}) {
        play_->Click(std::string("Game/SudokuPanel/NewMenu/") + b);
        play_->RunFor(0.6f);
    }
    std::vector<std::string> names;
    for (const AccessButton& b : rec_.buttons) names.push_back(b.name);
    const auto at = std::find(names.begin(), names.end(), "Ask me first");
    // Has to stop the test here: a name not found would turn into a position past the last button.
    ASSERT_NE(at, names.end()) << ::testing::PrintToString(names);
    EXPECT_NE(Last().find("Ask me first"), std::string::npos) << Last();
    Access::PressButton(static_cast<int>(at - names.begin()));
    play_->RunFrames(1);
    // The default is the opposite of the expected value, here and below, so a missing key cannot
    // pass for a stored one.
    EXPECT_EQ(play_->StoreInt("HintAsk", 1), 0);
    Access::PressButton(static_cast<int>(at - names.begin()));
    play_->RunFrames(1);
    EXPECT_EQ(play_->StoreInt("HintAsk", 0), 1);
}

TEST_F(Reader, AnotherLanguageRenamesEverything) {
    Start(BoardDriver::SavedGame());
    board_->PadButton("MenuBtn");
    play_->RunFor(0.6f);
    play_->Click("Game/SudokuPanel/NewMenu/MainMenu/LanguageBtn");
    play_->RunFor(0.6f);
    play_->Click("Game/SudokuPanel/NewMenu/LanguageMenu/FRBtn");
    play_->RunFor(0.6f);
    EXPECT_EQ(rec_.language, "fr");
    // The cells hold what they held before; changing the language alone must send their names
    // again.
    EXPECT_EQ(rec_.cells[0], "ligne 1, colonne 1, zone 1 : 5, donné");
    EXPECT_EQ(rec_.cells[2], "ligne 1, colonne 3, zone 1 : vide");
}

TEST_F(Reader, TheHintBandIsReadOut) {
    Start(BoardDriver::SavedGame());
    play_->PressKey(Key::H);
    auto* guide = play_->Get<HintGuide>("Game/SudokuPanel/HintBand");
    ASSERT_TRUE(guide && guide->bandTxt);
    // Needed for the next check, since Last() is also empty when nothing was said at all.
    EXPECT_FALSE(guide->bandTxt->text.empty());
    EXPECT_EQ(Last(), guide->bandTxt->text);
}

}  // namespace
}  // namespace tess
