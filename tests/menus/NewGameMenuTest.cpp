// The new-game menu as a player meets it from the main menu: stepping
// through levels and reached puzzles, the lock of the generate mode, and
// what each start button hands to the game.
#include "menus/NewGameMenu.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/Bank.h"
#include "menus/Menu.h"
#include "platform/Widgets.h"
#include "scene/Clips.h"
#include "support/MenuFixture.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

const std::string kMenu = "Game/SudokuPanel/NewMenu/";
// These paths build on one another, so their order matters: constants in one file are initialised
// from top to bottom.
const std::string kPanel = kMenu + "NewGameMenu/";
const std::string kLevel = kPanel + "StandardSelect/LevelImg/";
const std::string kIndex = kPanel + "StandardSelect/IndexImg/";

// Brings the player to the new-game panel and reads what it shows. The parameterised suites below
// derive from it, so they share the same way in.
class NewGameMenuTest : public MenuFixture {
protected:
    // The store is what the game starts with; left out, it is a fresh game. The assertion leaves
    // only this function, so a test would still run on after a failure here.
    void Open(std::map<std::string, StoreValue> store = {}) {
        OpenMainMenu(std::move(store));
        play_->Tap(kMenu + "MainMenu/NewGameBtn");
        ASSERT_EQ(menu_->Top(), menu_->NewGameMenu);
        // Forgets the sounds made on the way here, so that ButtonSounds counts just the taps of
        // the test itself.
        play_->ClearPlayed();
    }
    std::string IndexText() const { return play_->Get<Text>(kIndex + "IndexTxt")->text; }
    // Level arrows (last, next) and index arrows (last, next) that show.
    std::array<bool, 4> Arrows() const {
        return {Shown(kLevel + "LastLevelBtn"), Shown(kLevel + "NextLevelBtn"), Shown(kIndex + "LastIndexBtn"),
                Shown(kIndex + "NextIndexBtn")};
    }
    int ButtonSounds() const { return Played(Clips().menuBtnClip); }
};

// One walk through the panel. The arrows are in the order of Arrows: previous level, next level,
// previous puzzle, next puzzle. A tap on a hidden arrow adds no sound, so wantSounds can be lower
// than the number of taps.
struct StepCase {
    const char* name;
    std::map<std::string, StoreValue> store;
    std::vector<std::string> taps;  // below the panel, in order
    std::string wantText;
    std::array<bool, 4> wantArrows;
    int wantSounds;
};

class NewGameMenuStep : public NewGameMenuTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(NewGameMenuStep, ShowsThePuzzleAndOnlyTheArrowsThatLeadSomewhere) {
    const StepCase& p = GetParam();
    Open(p.store);
    for (const std::string& tap : p.taps) play_->Tap(kPanel + tap);
    EXPECT_EQ(IndexText(), p.wantText);
    EXPECT_EQ(Arrows(), p.wantArrows);
    EXPECT_EQ(ButtonSounds(), p.wantSounds);
}

// The totals come from the bank, so the expected texts stay right when puzzles are added.
const std::string kEasyN = std::to_string(Bank::GetLength(StandardLevel::Easy));
const std::string kMediumN = std::to_string(Bank::GetLength(StandardLevel::Medium));
const std::string kExtremeN = std::to_string(Bank::GetLength(StandardLevel::Extreme));

// The text shows the stored index plus one. In LevelKeepsItsOwnIndex, Easy steps from 3 to 4, then
// Medium opens at its own 7 and reads Level 8; 7 lies between 0 and 9, so both index arrows show.
// In NeverBeyondTheFurthest, the first tap goes from 3 to 4, the furthest; the arrow hides, so the
// second tap is silent and one sound is counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewGameMenuStep,
    ::testing::Values(
        // A fresh game: nothing to step to but the next level; a press where
        // the hidden previous-level arrow was does nothing.
        StepCase{"FreshEasy", {}, {"StandardSelect/LevelImg/LastLevelBtn"}, "Level 1/" + kEasyN,
                 {false, true, false, false}, 0},
        StepCase{"ExtremeHasNoNextLevel",
                 {{"StandardLevel", 5}, {"CurrentBankIndex5", 2}, {"MaxBankIndex5", 2}},
                 {},
                 "Level 3/" + kExtremeN,
                 {true, false, true, false},
                 0},
        // No Medium puzzle finished yet: 1/n and neither index arrow.
        StepCase{"MediumUntouched",
                 {{"CurrentBankIndex1", 3}, {"MaxBankIndex1", 10}},
                 {"StandardSelect/LevelImg/NextLevelBtn"},
                 "Level 1/" + kMediumN,
                 {true, true, false, false},
                 1},
        // A level starts at its own stored position, not at the one shown before.
        StepCase{"LevelKeepsItsOwnIndex",
                 {{"CurrentBankIndex1", 3}, {"MaxBankIndex1", 10}, {"CurrentBankIndex2", 7}, {"MaxBankIndex2", 9}},
                 {"StandardSelect/IndexImg/NextIndexBtn", "StandardSelect/LevelImg/NextLevelBtn"},
                 "Level 8/" + kMediumN,
                 {true, true, true, true},
                 2},
        StepCase{"AtTheFurthestPuzzle",
                 {{"CurrentBankIndex1", 4}, {"MaxBankIndex1", 4}},
                 {"StandardSelect/IndexImg/LastIndexBtn"},
                 "Level 4/" + kEasyN,
                 {false, true, true, true},
                 1},
        StepCase{"NeverBeyondTheFurthest",
                 {{"CurrentBankIndex1", 3}, {"MaxBankIndex1", 4}},
                 {"StandardSelect/IndexImg/NextIndexBtn", "StandardSelect/IndexImg/NextIndexBtn"},
                 "Level 5/" + kEasyN,
                 {false, true, true, false},
                 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Steps in the panel are provisional until a game is started. After moving to Medium and going
// back, it opens at Easy again, index 3, shown as Level 4, with no previous level to go to.
TEST_F(NewGameMenuTest, ShownAgainItStartsFromTheGameDataWithAllArrowsReset) {
    Open({{"CurrentBankIndex1", 3}, {"MaxBankIndex1", 10}});
    play_->Tap(kLevel + "NextLevelBtn");
    play_->Tap(kPanel + "BackBtn");
    EXPECT_EQ(menu_->Top(), menu_->MainMenu);
    play_->Tap(kMenu + "MainMenu/NewGameBtn");
    EXPECT_EQ(IndexText(), "Level 4/" + kEasyN);
    EXPECT_EQ(Arrows(), (std::array<bool, 4>{false, true, true, true}));
}

struct MaskCase {
    int finished;  // spread over two levels
    bool maskShown;
};

class NewGameMenuMask : public NewGameMenuTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(NewGameMenuMask, CoversTheGenerateButtonsBelowFiftyFinishedPuzzles) {
    const MaskCase& p = GetParam();
    // 49 becomes 30 + 19 and 50 becomes 30 + 20, so the lock has to add up the levels; neither
    // level reaches fifty alone.
    Open({{"MaxBankIndex1", 30}, {"MaxBankIndex4", p.finished - 30}});
    EXPECT_EQ(Shown(kPanel + "GenerateSelect/GenerateMask"), p.maskShown);
    play_->Tap(kPanel + "GenerateSelect/Generate42Btn");
    // The mask must also stop the tap, not just cover the buttons: no waiting field may appear
    // while it shows.
    EXPECT_EQ(Shown(kMenu + "CreatingField"), !p.maskShown);
}

// The two counts on either side of the limit.
INSTANTIATE_TEST_SUITE_P(Counts, NewGameMenuMask, ::testing::Values(MaskCase{49, true}, MaskCase{50, false}));

// storedLevel is the number expected under GenerateLevel after the button's game has been made.
struct GenerateCase {
    const char* button;
    int storedLevel;
    const char* wantText;
};

class NewGameMenuGenerate : public NewGameMenuTest, public ::testing::WithParamInterface<GenerateCase> {};

TEST_P(NewGameMenuGenerate, StartsOneGeneratedGameWithItsWaitingText) {
    const GenerateCase& p = GetParam();
    // Fifty finished puzzles in one level are enough to lift the mask, without which the button
    // could not be tapped.
    Open({{"MaxBankIndex1", 50}});
    // Shown and hidden a few times: the handlers must not pile up.
    for (int i = 0; i < 3; ++i) {
        play_->Tap(kPanel + "BackBtn");
        play_->Tap(kMenu + "MainMenu/NewGameBtn");
    }
    play_->ClearPlayed();
    play_->Tap(kPanel + "GenerateSelect/" + p.button);
    EXPECT_EQ(ButtonSounds(), 1);
    // The button's sound must be the only one; a handler added again on each showing would play it
    // several times.
    EXPECT_EQ(play_->PlayedNames().size(), 1u);
    EXPECT_EQ(play_->Get<Text>(kMenu + "CreatingField/CreatingImg/CreatingTxt")->text, p.wantText);
    // The game stays as it is until its successor's puzzle is made.
    EXPECT_FALSE(play_->StoreHas("Mode"));
    // Generating takes an unknown number of frames. The limit of 600 lets a game that never
    // arrives fail in the checks below instead of looping forever.
    for (int frame = 0; frame < 600 && !play_->StoreHas("Mode"); ++frame) play_->RunFrames(1);
    EXPECT_EQ(play_->StoreInt("Mode"), 1);
    EXPECT_EQ(play_->StoreInt("GenerateLevel"), p.storedLevel);
}

// The last text ends in a space, which belongs to the exact comparison.
INSTANTIATE_TEST_SUITE_P(Levels, NewGameMenuGenerate,
                         ::testing::Values(GenerateCase{"Generate42Btn", 1, "Creating"},
                                           GenerateCase{"Generate36Btn", 2, "Creating"},
                                           GenerateCase{"Generate30Btn", 3, "Creating"},
                                           GenerateCase{"Generate26Btn", 4, "Creating (slow) "}));

// Medium opens at index 5 and two steps back lead to 3, which must be the index stored and the
// puzzle loaded.
TEST_F(NewGameMenuTest, StartLoadsTheChosenPuzzleOfTheChosenLevel) {
    Open({{"MaxBankIndex2", 5}, {"CurrentBankIndex2", 5}});
    play_->Tap(kLevel + "NextLevelBtn");
    play_->Tap(kIndex + "LastIndexBtn");
    play_->Tap(kIndex + "LastIndexBtn");
    play_->Tap(kPanel + "StartStandardBtn");
    // Read before a frame runs, because the reload removes the waiting field.
    EXPECT_EQ(play_->Get<Text>(kMenu + "CreatingField/CreatingImg/CreatingTxt")->text, "Loading");
    play_->RunFrames(1);  // the reload
    EXPECT_EQ(play_->StoreInt("Mode"), 0);
    EXPECT_EQ(play_->StoreInt("StandardLevel"), 2);
    EXPECT_EQ(play_->StoreInt("CurrentBankIndex2"), 3);
    const std::string puzzle(Bank::MediumSudoku().at(3));
    std::string givens;
    // The bank writes an empty cell as a dot and the store as 0, so the text is converted before
    // comparing.
    for (char ch : puzzle) givens += ch == '.' ? '0' : ch;
    EXPECT_EQ(play_->StoreString("Sudoku"), givens);
    EXPECT_FALSE(Shown(kMenu + "CreatingField"));
}

}  // namespace
}  // namespace tess
