// The main menu as a player meets it: opened from the pad's menu button, its
// toggles read from and written to the store, the restart with its
// confirmation, the two fields, and the ways to the other menus and back.
#include "menus/MainMenu.h"

#include <gtest/gtest.h>

#include <optional>

#include "board/DoubleNumMenu.h"
#include "menus/GameDataText.h"
#include "menus/Menu.h"
#include "platform/Audio.h"
#include "platform/Icons.h"
#include "platform/Widgets.h"
#include "scene/Clips.h"
#include "sound/AudioManager.h"
#include "sound/SoundEffectManager.h"
#include "style/StyleManager.h"
#include "support/BoardDriver.h"
#include "support/MenuFixture.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// Taps buttons by their scene paths and checks what follows in the store, the widgets, the menu
// stack and the sounds. Open starts a game with the given store, brings up the menu and drops the
// sounds played so far, so a later count covers the test's own taps. A test that needs the board
// has to leave the menu first, since an open menu hides the digit pad. Reopening through the pad's
// button then shows which state outlives the panel.
const std::string kMenu = "Game/SudokuPanel/NewMenu/";
const std::string kMain = kMenu + "MainMenu/";

class MainMenuTest : public MenuFixture {
protected:
    // Waits 0.6 seconds so the opening slide is over before a test looks at positions. A failed
    // ASSERT here returns from Open alone, not from the test that called it.
    void Open(std::map<std::string, StoreValue> store = {}) {
        OpenMainMenu(std::move(store));
        play_->RunFor(0.6f);
        ASSERT_EQ(menu_->Top(), menu_->MainMenu);
        play_->ClearPlayed();
    }
    std::string Glyph(const std::string& path) const { return play_->Get<Text>(path)->text; }
    DoubleNumMenu* Pad() const { return menu_->DoubleNumMenu->Get<DoubleNumMenu>(); }
    // Closes the menu and enters an allowed digit in the first empty cell.
    void BackAndPlayADigit(BoardDriver& board) {
        // The pad has to be on top again before a digit can be tapped. The digit makes the board
        // differ from its givens and gives undo a step to take back.
        play_->Tap(kMain + "BackBtn");
        const CellPos cell = board.FirstEmpty();
        board.TapCell(cell.row, cell.col);
        board.PadDigit(board.FreeDigit(cell.row, cell.col));
    }
};

// One toggle with the state before and after its first press. The picture shows the current state,
// not the one a press would lead to: unmuted music shows the note.
struct ToggleCase {
    const char* name;
    const char* key;
    std::optional<int> stored;  // before the start; nullopt = absent
    const char* button;
    const char* picture;  // path of the picture below the button
    std::string shownBefore, shownAfter;
    int storedAfter;
    bool buttonSound;
};

class MainMenuToggle : public MainMenuTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(MainMenuToggle, ShowsTheStoredStateAndEachPressWritesTheOther) {
    const ToggleCase& p = GetParam();
    std::map<std::string, StoreValue> store;
    // An absent key stays out of the store altogether, so the case covers the default and not a
    // stored 0.
    if (p.stored) store[p.key] = *p.stored;
    Open(store);
    const std::string picture = kMain + p.button + "/" + p.picture;
    EXPECT_EQ(Glyph(picture), p.shownBefore);
    play_->Tap(kMain + p.button);
    // -1 is neither of the values a toggle writes, so a key that was never written can't be taken
    // for a stored 0.
    EXPECT_EQ(play_->StoreInt(p.key, -1), p.storedAfter);
    EXPECT_EQ(Glyph(picture), p.shownAfter);
    EXPECT_EQ(Played(Clips().menuBtnClip), p.buttonSound ? 1 : 0);
    play_->Tap(kMain + p.button);
    // The two states are 0 and 1, so 1 - storedAfter is the other one. The muted music case goes
    // from 1 to 0 on the first press and back to 1 here.
    EXPECT_EQ(play_->StoreInt(p.key, -1), 1 - p.storedAfter);
    EXPECT_EQ(Glyph(picture), p.shownBefore);
    // Shown again, the menu reads the store afresh.
    play_->Tap(kMain + p.button);
    play_->Tap(kMain + "BackBtn");
    play_->Tap(kMenu + "DoubleNumMenu/Buttons/MenuBtn");
    EXPECT_EQ(Glyph(picture), p.shownAfter);
}

// The mark side is drawn as two glyphs in one string, and the chevron stands on the side it points
// to. Both the order and the direction change with a press.
const std::string kEditRight = std::string(icons::Edit) + icons::ChevronRight;
const std::string kEditLeft = std::string(icons::ChevronLeft) + icons::Edit;

// The absent and odd values pin the defaults. A missing BgmIsMute means music on, and SoundIsMute
// at 3 counts as not muted, so the first press stores 1 and not 0. A missing TagRight means marks
// on the right, so its first press stores 0. The mutes make no button sound, while the side change
// does.
INSTANTIATE_TEST_SUITE_P(
    Settings, MainMenuToggle,
    ::testing::Values(
        ToggleCase{"MusicAbsent", "BgmIsMute", std::nullopt, "BgmMuteBtn", "BgmMuteBtnImg", icons::MusicNote,
                   icons::MusicOff, 1, false},
        ToggleCase{"MusicMuted", "BgmIsMute", 1, "BgmMuteBtn", "BgmMuteBtnImg", icons::MusicOff, icons::MusicNote, 0,
                   false},
        ToggleCase{"SoundOddValue", "SoundIsMute", 3, "SoundMuteBtn", "SoundMuteBtnImg", icons::VolumeUp,
                   icons::VolumeOff, 1, false},
        ToggleCase{"TagSideAbsent", "TagRight", std::nullopt, "ChangeNumTagBtn", "SideImg", kEditRight, kEditLeft,
                   0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, MutesReachTheirPlayersAtOnce) {
    Open();
    AudioSource* music = play_->Get<AudioManager>("AudioMaster")->audioSource;
    AudioSource* fx = play_->Get<SoundEffectManager>("SoundEffectManager")->audioSource;
    play_->Tap(kMain + "BgmMuteBtn");
    EXPECT_TRUE(music->Mute());
    // Music and effects have separate mutes, so each source is checked while the other one differs
    // from it. Muting the effects must not come with the music's button, nor unmuting the music
    // undo the effects' mute.
    EXPECT_FALSE(fx->Mute());
    play_->Tap(kMain + "SoundMuteBtn");
    EXPECT_TRUE(fx->Mute());
    play_->Tap(kMain + "BgmMuteBtn");
    EXPECT_FALSE(music->Mute());
}

TEST_F(MainMenuTest, MarkSideMovesThePadGroups) {
    Open();
    SceneObject* tags = play_->Find(kMenu + "DoubleNumMenu/Tags");
    SceneObject* nums = play_->Find(kMenu + "DoubleNumMenu/Nums");
    // The default side is asserted first, as the comparisons after the taps would mean nothing if
    // the groups started the other way round.
    ASSERT_GT(tags->position.x, nums->position.x);
    play_->Tap(kMain + "ChangeNumTagBtn");
    EXPECT_LT(tags->position.x, nums->position.x);
    play_->Tap(kMain + "ChangeNumTagBtn");
    EXPECT_GT(tags->position.x, nums->position.x);
}

TEST_F(MainMenuTest, HintStoredAsOddValueShowsOffAndOnePressSwitchesTheAidOn) {
    // 7 is neither on nor off as the menu writes it. It has to read as off, and the next press has
    // to store 1. A plain nonzero test would show the aid as on and switch it off instead.
    Open({{"HintOn", 7}});
    auto* toggle = play_->Get<Toggle>(kMain + "HintBtn");
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(Pad()->Hint());
    play_->Tap(kMain + "HintBtn");
    EXPECT_EQ(play_->StoreInt("HintOn"), 1);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(Pad()->Hint());
    // The mark-all button follows the aid at once, without the menu being closed first.
    EXPECT_TRUE(Pad()->tagAllBtn->interactable);
    EXPECT_EQ(Played(Clips().menuBtnClip), 1);
    play_->Tap(kMain + "HintBtn");
    EXPECT_EQ(play_->StoreInt("HintOn"), 0);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(Pad()->tagAllBtn->interactable);
}

TEST_F(MainMenuTest, RestartThenBackLeavesThePuzzleAndHidesTheConfirmation) {
    Open();
    BoardDriver board(*play_);
    BackAndPlayADigit(board);
    // Taken after the digit is in, so a restart that ran without its confirmation would show up as
    // a difference.
    const Grid before = board.DrawArr();
    play_->Tap(kMenu + "DoubleNumMenu/Buttons/MenuBtn");
    play_->Tap(kMain + "RestartBtn");
    EXPECT_TRUE(Shown(kMain + "YesBtn"));
    play_->Tap(kMain + "BackBtn");
    // ActiveSelf looks at the button's own flag. With the menu closed, ActiveInHierarchy would be
    // false in any case and prove nothing.
    EXPECT_FALSE(play_->Find(kMain + "YesBtn")->ActiveSelf());
    EXPECT_EQ(board.DrawArr(), before);
    play_->Tap(kMenu + "DoubleNumMenu/Buttons/MenuBtn");
    EXPECT_FALSE(Shown(kMain + "YesBtn"));
}

TEST_F(MainMenuTest, ConfirmedRestartClearsTheBoardAndHistoryAndKeepsTheMenuOpen) {
    Open();
    BoardDriver board(*play_);
    BackAndPlayADigit(board);
    // There must be a step to undo before the restart, or the check for an empty history
    // afterwards would pass by itself.
    ASSERT_TRUE(Pad()->undoBtn->interactable);
    play_->Tap(kMenu + "DoubleNumMenu/Buttons/MenuBtn");
    play_->RunFor(0.6f);
    play_->ClearPlayed();
    // The resting height is read once the menu has finished sliding in. Taken earlier, it would be
    // too low to compare with.
    const float rest = menu_->Object()->position.y;
    play_->Tap(kMain + "RestartBtn");
    play_->RunFor(0.6f);
    play_->Tap(kMain + "YesBtn");
    EXPECT_EQ(board.DrawArr(), board.Givens());
    // Clearing the board must reach the store too, otherwise the next start would bring the old
    // digits back.
    EXPECT_EQ(play_->StoreString("DrawSudoku"), play_->StoreString("Sudoku"));
    EXPECT_FALSE(Pad()->undoBtn->interactable);
    EXPECT_FALSE(Pad()->redoBtn->interactable);
    EXPECT_EQ(menu_->Top(), menu_->MainMenu);
    EXPECT_FALSE(Shown(kMain + "YesBtn"));
    // No time is run between the confirmation and this check, because the slide would be over
    // after about half a second.
    EXPECT_LT(menu_->Object()->position.y, rest);  // the slide
    // One sound for the restart button and one for the confirmation.
    EXPECT_EQ(Played(Clips().menuBtnClip), 2);
}

TEST_F(MainMenuTest, StatisticsAndAboutFieldsShowOneAtATimeAndHideWithThePanel) {
    Open();
    const std::string stats = kMain + "StatisticField", about = kMain + "AboutField";
    EXPECT_FALSE(Shown(stats));
    play_->Tap(kMain + "StatisticBtn");
    EXPECT_TRUE(Shown(stats));
    EXPECT_EQ(play_->Get<Text>(stats + "/Row0/CompletedCountHead")->text, "×");  // no wins yet
    play_->Tap(kMain + "AboutBtn");
    // Opening one field closes the other. A second press on the same button closes its own field,
    // which makes three presses and three sounds up to the count below.
    EXPECT_FALSE(Shown(stats));
    EXPECT_TRUE(Shown(about));
    EXPECT_EQ(play_->Get<Text>(about + "/AboutTxt")->color, StyleManager::DefaultNumColor);
    play_->Tap(kMain + "AboutBtn");
    EXPECT_FALSE(Shown(about));
    EXPECT_EQ(Played(Clips().menuBtnClip), 3);
    // The field is left open on purpose when the menu closes, so it must have been hidden along
    // with the panel to be gone on the return.
    play_->Tap(kMain + "StatisticBtn");
    play_->Tap(kMain + "BackBtn");
    play_->Tap(kMenu + "DoubleNumMenu/Buttons/MenuBtn");
    EXPECT_FALSE(Shown(stats));
    EXPECT_FALSE(Shown(about));
}

TEST_F(MainMenuTest, MenuButtonsPushTheirPanelsAndBackReturnsToThePad) {
    for (const char* name : {"NewGameBtn", "LanguageBtn", "StyleBtn"}) {
        SCOPED_TRACE(name);
        Open();
        play_->Tap(kMain + name);
        EXPECT_NE(menu_->Top(), menu_->MainMenu);
        // The pad, the main menu and the new panel. The main menu stays on the stack below, which
        // is what a later back step returns to.
        EXPECT_EQ(menu_->menuStack.size(), 3u);
        // Comparing the whole list also rules out a button sound on top of the menu change.
        EXPECT_EQ(play_->PlayedNames(), std::vector<std::string>{Clips().menuChangeInClip->name});
    }
    Open();
    play_->Tap(kMain + "BackBtn");
    EXPECT_EQ(menu_->Top(), menu_->DoubleNumMenu);
    EXPECT_EQ(play_->PlayedNames(), std::vector<std::string>{Clips().menuChangeOutClip->name});
    play_->RunFor(1.6f);
    EXPECT_FLOAT_EQ(menu_->dataText->dataTxt->color.a, 0.0f);  // the info line faded out
}

}  // namespace
}  // namespace tess
