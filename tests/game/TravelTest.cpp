// Puzzles that travel, through the real scene: opening codes, links and
// files (and refusing what is not a puzzle), a position's round trip, custom
// and daily games kept apart from the bank, typing a puzzle in, and the save
// exported and imported.
#include "game/Travel.h"

#include <gtest/gtest.h>

#include <limits>
#include <functional>
#include <string>

#include "engine/Daily.h"
#include "engine/PuzzleShare.h"
#include "game/Bank.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/StatisticData.h"
#include "menus/TravelMenus.h"
#include "platform/Transfer.h"
#include "platform/Widgets.h"
#include "support/BoardDriver.h"
#include "support/GameSetup.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// The path constants end in a slash, so a child's name is appended directly; for the menu object
// itself the tests write its name without one.
const std::string kMenu = "Game/SudokuPanel/NewMenu/";
const std::string kAsk = kMenu + "AskMenu/";
// Parsed once, before the tests run. An empty cell is 0 in the grid, which the typing test relies
// on to skip cells that have no given.
const Grid kPuzzle = *grid::Parse(BoardDriver::kPuzzle);

// A player past the first-run tip, with the first easy puzzle on the board.
PlayOptions Returning() { return {.store = {{"FirstGame", 1}}}; }

// A path that finds nothing counts as not shown, just like an inactive object. A false result
// therefore does not prove that the path exists; pair it with a check where the same path is
// shown.
bool Shown(PlayHarness& play, const std::string& path) {
    SceneObject* o = play.Find(path);
    return o && o->ActiveInHierarchy();
}

// A missing text gives an empty string instead of a crash, so a comparison with an expected
// message fails in the ordinary way.
std::string Message(PlayHarness& play) {
    Text* t = play.Get<Text>(kAsk + "MessageTxt");
    return t ? t->text : "";
}

// As a paste: the text goes to the opener, then the frames of a scene reload.
void Open(PlayHarness& play, const std::string& text) {
    Transfer::Deliver(text);
    // Callers check the board or the message right after this, so the frames must cover both
    // taking the text and reloading the scene. Tests that look at marks wait longer themselves.
    play.RunFrames(3);
}

// Wins the board through taps and the pad, so the game notices the win as it would in play. The
// answer is worked out from the givens, not from digits already entered.
void FillSolution(BoardDriver& board) {
    const Grid solution = Solve(board.Givens());
    for (const CellPos& p : board.EmptyCells()) {
        board.TapCell(p.row, p.col);
        board.PadDigit(solution[p.row][p.col]);
    }
}

// Checks the codes in two passes: the whole bank through the share functions alone, which is
// quick, then one puzzle per level through a running game, where mode, board, store and stars must
// agree.
TEST(TravelOpen, EveryBankPuzzleComesBackFromItsCode) {
    for (int level = 0; level < 5; ++level) {
        const auto l = static_cast<StandardLevel>(level);
        for (int i = 0; i < Bank::GetLength(l); ++i) {
            const Grid g = *Bank::GetSodoku(l, i);
            const share::Opened o = share::Open(share::PuzzleCode(g));
            // An assertion, because the position means nothing after a failed opening. It ends the
            // whole test at the first bad puzzle and names its level and index.
            ASSERT_EQ(o.problem, share::Problem::None) << level << " " << i;
            EXPECT_EQ(o.position.givens, g);
            EXPECT_EQ(Solve(o.position.givens), Solve(g));
        }
    }
    // And through the game, as a link, one puzzle of each level.
    for (int level = 0; level < 5; ++level) {
        // Index 7 counts from 0, so this is the eighth puzzle of the level, and each level must
        // hold at least eight.
        const Grid g = *Bank::GetSodoku(static_cast<StandardLevel>(level), 7);
        // A new game for each level, with nothing entered yet. A board with entries would bring up
        // the question about replacing it, and the link would not open at once.
        PlayHarness play(Returning());
        BoardDriver board(play);
        Open(play, share::Link("https://tessaroo.example/", share::PuzzleCode(g)));
        EXPECT_EQ(GameData::mode, GameMode::Custom);
        EXPECT_EQ(board.Givens(), g);
        // No entries came with the code, so the drawn digits are the givens and nothing more.
        EXPECT_EQ(board.DrawArr(), g);
        EXPECT_EQ(play.StoreString("Sudoku"), grid::ToGridString(g));
        EXPECT_EQ(Travel::Stars(), share::Stars(g));
    }
}

// Plays a few moves in one game, takes the position's code, and opens it in a second game with a
// separate store, so whatever appears there came through the code and not through the save.
TEST(TravelOpen, APositionWithEntriesAndMarksSurvivesShareAndOpen) {
    // Declared outside the block because the first game must be gone before the second starts,
    // while its code and cell states are still needed for the comparison.
    std::string code;
    std::vector<CellState> before;
    {
        PlayHarness play({.store = BoardDriver::SavedGame()});
        // This board is resumed from a save, so its marks arrive late too; wait for them before
        // touching the cells.
        play.RunFor(0.5f);
        BoardDriver board(play);
        board.TapCell(0, 2);
        board.PadDigit(4);
        board.TapCell(0, 3);
        board.PadTag(6);
        board.PadTag(2);
        board.TapCell(8, 0);
        board.PadDigit(9);  // a wrong digit travels as it is
        code = share::PositionCode(Travel::Current(*board.Game()));
        // Cells are kept in row order: index i is row i / 9, column i % 9, so the wrong 9 at row
        // 8, column 0 is entry 72. The comparison below uses the same order.
        for (int i = 0; i < 81; ++i) before.push_back(board.State(i / 9, i % 9));
    }
    PlayHarness play(Returning());
    play.RunFor(0.5f);
    // The code is pasted behind "#p=" with no site address before it, so this short form has to be
    // accepted as well.
    Open(play, "#p=" + code);
    play.RunFor(0.5f);  // the marks of a resumed board follow 0.1 s later
    BoardDriver board(play);
    EXPECT_EQ(GameData::mode, GameMode::Custom);
    for (int i = 0; i < 81; ++i) {
        const CellState now = board.State(i / 9, i % 9), was = before[static_cast<size_t>(i)];
        EXPECT_EQ(now.number, was.number) << now.Line();
        EXPECT_EQ(now.TagString(), was.TagString()) << now.Line();
        // Without this check the entered 4 and 9 could come back as givens, with the right digits
        // but no longer open to change.
        EXPECT_EQ(now.given, was.given) << now.Line();
    }
    // Place n of the nine characters stands for digit n. Marks 6 and 2 were set, so the sixth and
    // second places are 1, whatever the order they were pressed in.
    EXPECT_EQ(board.State(0, 3).TagString(), "010001000");
    // Encoding the opened position again must give the same text, which also covers anything in
    // the code that the cell comparison does not look at.
    EXPECT_EQ(share::PositionCode(Travel::Current(*board.Game())), code);
}

// Runs the refused texts one after another in a single game, so each refusal must leave the store,
// the board and the mode fit for the next one.
TEST(TravelOpen, WhatIsNotOnePuzzleLeavesTheGameAndSaysWhy) {
    const std::string good(BoardDriver::kPuzzle);
    std::string two = good;
    // These are row 0, columns 0, 1 and 4, and row 1, column 0. With those four givens emptied,
    // the rest no longer forces a single solution.
    for (int i : {0, 1, 4, 9}) two[static_cast<size_t>(i)] = '0';
    std::string clash = good;
    // Index 2 is row 0, column 2, an empty cell in a row that already holds a 5. Two 5s in one row
    // leave no solution.
    clash[2] = '5';
    const struct {
        const char* why;
        std::string text;
        const char* message;
    } cases[] = {
        {"short", good.substr(1), "This is not a puzzle"},
        {"long", good + "1", "This is not a puzzle"},
        {"letters", "abc" + good.substr(3), "This is not a puzzle"},
        {"two solutions", two, "This puzzle has more than one solution"},
        {"none", clash, "This puzzle has no solution"},
        {"broken XML", "<opensudoku><game data=\"" + good + "\"></opensudoku>", "This is not a puzzle"},
        {"sdk without grid", "#ATessaroo team\n#Dno grid\n", "This is not a puzzle"},
        {"damaged backup", "tessaroo-store 1\ni Mode", "This backup is damaged or incomplete"},
    };
    PlayHarness play(Returning());
    play.RunFor(0.5f);
    BoardDriver board(play);
    // A digit is entered first so that there is something to lose. The tap merely selects the
    // cell, so FirstEmpty still names the same one on the next line.
    board.TapCell(board.FirstEmpty().row, board.FirstEmpty().col);
    board.PadDigit(board.FreeDigit(board.FirstEmpty().row, board.FirstEmpty().col));
    // Taken after the digit, so the snapshot includes the entry; a refusal that reset or saved
    // over the game would show as a difference.
    const auto store = play.StoreContents();
    const Grid draw = board.DrawArr();
    for (const auto& c : cases) {
        Open(play, c.text);
        EXPECT_TRUE(Shown(play, kAsk + "YesBtn")) << c.why;
        // A refusal is a notice with one button. A second button would mean that the text had been
        // accepted far enough to offer a choice.
        EXPECT_FALSE(Shown(play, kAsk + "NoBtn")) << c.why;
        EXPECT_EQ(Message(play), c.message) << c.why;
        EXPECT_EQ(play.StoreContents(), store) << c.why;
        EXPECT_EQ(board.DrawArr(), draw) << c.why;
        EXPECT_EQ(GameData::mode, GameMode::Standard) << c.why;
        // Here Yes just closes the notice. It has to be gone before the next paste, or the next
        // case might read the old message.
        play.Click(kAsk + "YesBtn");
        play.RunFor(0.5f);
        EXPECT_FALSE(Shown(play, kMenu + "AskMenu")) << c.why;
    }
}

// However the new game comes (a paste, the daily puzzle, typing one in), a
// game in progress is given up only when the player says yes.
TEST(TravelOpen, AGameInProgressIsReplacedOnlyWhenThePlayerSaysYes) {
    // One way to begin a new game: a name for failure messages, the steps that start it, and the
    // mode expected after a Yes.
    struct Way { const char* name; std::function<void(PlayHarness&)> start; GameMode mode; };
    auto fromTravelMenu = [](const char* button) {
        // The button's name is captured by value because this function is stored in the table and
        // runs after fromTravelMenu has returned; a reference to the parameter would dangle.
        return [button](PlayHarness& play) {
            play.Click(kMenu + "DoubleNumMenu/Buttons/MenuBtn");
            play.Click(kMenu + "MainMenu/NewGameBtn");
            play.Click(kMenu + "NewGameMenu/TravelBtn");
            play.RunFor(0.5f);
            play.Click(kMenu + "TravelMenu/" + button);
            play.RunFrames(3);
        };
    };
    const Way ways[] = {
        {"paste", [](PlayHarness& play) { Open(play, std::string(BoardDriver::kPuzzle)); }, GameMode::Custom},
        {"daily", fromTravelMenu("DailyBtn"), GameMode::Daily},
        {"enter", fromTravelMenu("EnterBtn"), GameMode::Entry},
    };
    for (const Way& way : ways) {
        PlayHarness play(Returning());
        play.RunFor(0.5f);
        BoardDriver board(play);
        const CellPos cell = board.FirstEmpty();
        board.TapCell(cell.row, cell.col);
        board.PadDigit(board.FreeDigit(cell.row, cell.col));
        // The board with its one entry is what a No has to give back.
        const Grid draw = board.DrawArr();

        way.start(play);
        EXPECT_EQ(Message(play), "Replace the game in progress?") << way.name;
        play.Click(kAsk + "NoBtn");
        play.RunFor(0.5f);
        EXPECT_EQ(board.DrawArr(), draw) << way.name;
        EXPECT_EQ(GameData::mode, GameMode::Standard) << way.name;

        // The same way is taken a second time in the same game, so a refusal must not block a
        // later acceptance.
        way.start(play);
        play.Click(kAsk + "YesBtn");
        play.RunFrames(3);
        EXPECT_EQ(GameData::mode, way.mode) << way.name;
    }
}

// Wins a pasted puzzle in a store that already has bank progress, then checks three things: the
// win is counted under its own keys, the bank's keys are untouched, and the next game comes from
// the bank.
TEST(TravelModes, ACustomWinCountsApartFromTheBank) {
    PlayHarness play({.store = {{"FirstGame", 1}, {"MaxBankIndex1", 3}, {"CurrentBankIndex1", 2}}});
    Open(play, std::string(BoardDriver::kPuzzle));
    play.RunFor(0.5f);
    BoardDriver board(play);
    FillSolution(board);
    // The counts below mean nothing without a win, so the test stops here if the board was not
    // completed.
    ASSERT_TRUE(board.Game()->IsWon());
    EXPECT_EQ(play.StoreInt("CustomCompletedCount"), 1);
    // The fallback is -1, so the key must exist to pass, while a recorded time of 0 is still
    // accepted.
    EXPECT_GT(play.StoreInt("CustomShortestTime", -1), -1);
    // These keys must be absent, not zero: a custom win may not even create the bank's counters.
    EXPECT_FALSE(play.StoreHas("CompletedCount"));
    EXPECT_FALSE(play.StoreHas("CompletedCount1"));
    EXPECT_EQ(play.StoreInt("MaxBankIndex1"), 3);
    EXPECT_EQ(play.StoreInt("CurrentBankIndex1"), 2);
    // The statistics show it in a row of its own.
    auto* stats = play.Get<StatisticData>(kMenu + "MainMenu/StatisticField");
    // Drawn by a direct call, since the main menu is not opened here to refresh the figures.
    stats->DrawStatisticField();
    EXPECT_EQ(stats->customTxt[0]->text, "1");
    EXPECT_EQ(stats->completedCountTxt->text, "×");
    // The next game goes back to the bank where the player left it.
    play.Click(kMenu + "WinMenu/NextGameBtn");
    play.RunFrames(3);
    EXPECT_EQ(GameData::mode, GameMode::Standard);
    // Index 2 is the stored CurrentBankIndex1. Had the custom win moved the player on, puzzle 3
    // would be here instead.
    EXPECT_EQ(board.Givens(), *Bank::GetSodoku(StandardLevel::Easy, 2));
}

// Loads a store with each mode number. An unlisted number such as 7 becomes Generate, and mode 2
// without a saved board falls back to Standard, as there is no custom puzzle to resume.
TEST(TravelModes, StoredModesLoadAsBefore) {
    const struct {
        int stored;
        bool saved;
        GameMode mode;
    } cases[] = {
        {0, true, GameMode::Standard}, {1, true, GameMode::Generate}, {2, true, GameMode::Custom},
        {3, true, GameMode::Daily},    {7, true, GameMode::Generate}, {2, false, GameMode::Standard},
    };
    for (const auto& c : cases) {
        // The map type is spelled out because both branches of the conditional must have one type.
        // The mode is set afterwards, so it replaces whatever the saved game carried.
        auto store = c.saved ? BoardDriver::SavedGame() : std::map<std::string, StoreValue>{{"FirstGame", 1}};
        store["Mode"] = c.stored;
        PlayHarness play({.store = store});
        EXPECT_EQ(GameData::mode, c.mode) << c.stored;
        if (c.saved) {
            EXPECT_EQ(BoardDriver(play).Givens(), kPuzzle) << c.stored;
        }
    }
}

// Solves three daily puzzles in one store, so that the streak can build up from one to the next,
// then returns to the travel menu on the last day.
TEST(TravelDaily, TheDaysPuzzleItsDoneMarkAndTheStreak) {
    PlayHarness play(Returning());
    auto solveDaily = [&](daily::Date day) {
        // Set before the menu opens, because both the done mark and the puzzle depend on which day
        // it is.
        Travel::todayOverride = day;
        play.Click(kMenu + "DoubleNumMenu/Buttons/MenuBtn");
        play.Click(kMenu + "MainMenu/NewGameBtn");
        play.Click(kMenu + "NewGameMenu/TravelBtn");
        play.RunFor(0.5f);
        // On the second and third calls DailyDone already holds an earlier day, which must not
        // mark this one as done.
        EXPECT_FALSE(Shown(play, kMenu + "TravelMenu/DailyBtn/DoneImg"));
        play.Click(kMenu + "TravelMenu/DailyBtn");
        play.RunFrames(3);
        EXPECT_EQ(GameData::mode, GameMode::Daily);
        BoardDriver board(play);
        // The date alone determines the puzzle, so the test can make it again and compare.
        EXPECT_EQ(board.Givens(), daily::Make(day).givens);
        play.RunFor(0.5f);
        FillSolution(board);
        EXPECT_TRUE(board.Game()->IsWon());
        EXPECT_EQ(play.StoreString("DailyDone"), daily::ToString(day));
    };
    solveDaily({2026, 12, 21});
    EXPECT_EQ(play.StoreInt("DailyStreak"), 1);
    EXPECT_TRUE(play.StoreString("DailyCache").find("2026-12-21") != std::string::npos);
    solveDaily({2026, 12, 22});
    EXPECT_EQ(play.StoreInt("DailyStreak"), 2);
    solveDaily({2026, 12, 24});  // a day missed: a new streak
    EXPECT_EQ(play.StoreInt("DailyStreak"), 1);
    // The streak ran 1, 2, then 1 again after the gap between the 22nd and the 24th. The best
    // stays at 2.
    EXPECT_EQ(play.StoreInt("DailyBestStreak"), 2);
    EXPECT_FALSE(play.StoreHas("CompletedCount"));

    // The same day again: marked done, the day's time and the streak shown.
    play.Click(kMenu + "WinMenu/GameModeBtn");
    play.Click(kMenu + "NewGameMenu/TravelBtn");
    play.RunFor(0.5f);
    EXPECT_TRUE(Shown(play, kMenu + "TravelMenu/DailyBtn/DoneImg"));
    const std::string line = play.Get<Text>(kMenu + "TravelMenu/StreakTxt")->text;
    // rfind with position 0 tests whether the line starts with this text. The time that follows
    // depends on how long the run took, so it is left out.
    EXPECT_EQ(line.rfind("Days in a row: 1  Today's time: ", 0), 0u) << line;
}

// A day cached by the earlier rule stays that day's puzzle (the game updated
// mid-day); a cache that does not fit its rule, or of a rule to come, is made
// again by today's rule, with the stars the rater gives it.
TEST(TravelDaily, ADayCachedByTheEarlierRuleKeepsItsPuzzle) {
    const daily::Date day{2026, 12, 25};
    // The second argument picks the rule. Without it Make uses the current one, which the cache
    // writes as 2.
    const std::string rule1 = share::PuzzleCode(daily::Make(day, 1).givens);
    const daily::Puzzle today = daily::Make(day);
    // A cache holds the rule, the date, the stars and the puzzle code, separated by spaces. The
    // first row fits rule 1 and is kept. The next three each have one field that does not fit: 4
    // stars where rule 1 gives 3, the day before, and rule 3, which is later than the current 2.
    const struct {
        std::string cache;
        Grid want;
    } cases[] = {
        {"1 2026-12-25 3 " + rule1, daily::Make(day, 1).givens},
        {"1 2026-12-25 4 " + rule1, today.givens},  // rule 1 made Friday a level 3
        {"1 2026-12-24 3 " + rule1, today.givens},
        {"3 2026-12-25 4 " + rule1, today.givens},
        {"", today.givens},
    };
    for (const auto& c : cases) {
        PlayHarness play({.store = {{"FirstGame", 1}, {"DailyCache", c.cache}}});
        EXPECT_EQ(Travel::DailyPuzzle(day).givens, c.want) << c.cache;
        // Where the puzzle was made again, the cache must have been rewritten too: rule 2, the
        // day, 4 stars and the new code. The row that keeps the rule 1 puzzle is passed over here.
        if (c.want == today.givens) {
            EXPECT_EQ(play.StoreString("DailyCache"), "2 2026-12-25 4 " + share::PuzzleCode(today.givens)) << c.cache;
        }
    }
    PlayHarness play(Returning());
    Travel::todayOverride = daily::Date{2026, 12, 27};  // Sunday: a dynamic forcing chain, five stars
    play.Click(kMenu + "DoubleNumMenu/Buttons/MenuBtn");
    play.Click(kMenu + "MainMenu/NewGameBtn");
    play.Click(kMenu + "NewGameMenu/TravelBtn");
    play.RunFor(0.5f);
    play.Click(kMenu + "TravelMenu/DailyBtn");
    play.RunFrames(3);
    EXPECT_EQ(GameData::mode, GameMode::Daily);
    // Read from the running game, so the rating must have come along with the puzzle when it was
    // started from the menu.
    EXPECT_EQ(Travel::Stars(), 5);
}

// Types a puzzle in given by given and watches the band: its text and the Play button follow the
// number of solutions, and Play turns the typed digits into the givens of a custom game.
TEST(TravelEntry, TypedGivensAreCountedLiveAndPlayedOnceUnique) {
    PlayHarness play(Returning());
    play.Click(kMenu + "DoubleNumMenu/Buttons/MenuBtn");
    play.Click(kMenu + "MainMenu/NewGameBtn");
    play.Click(kMenu + "NewGameMenu/TravelBtn");
    play.Click(kMenu + "TravelMenu/EnterBtn");
    play.RunFor(0.5f);
    ASSERT_EQ(GameData::mode, GameMode::Entry);
    BoardDriver board(play);
    const std::string count = "Game/SudokuPanel/EntryBand/CountTxt";
    auto* playBtn = play.Get<Button>("Game/SudokuPanel/EntryBand/PlayBtn");
    // An empty grid has many solutions, so entry starts with Play disabled.
    EXPECT_EQ(play.Get<Text>(count)->text, "More than one solution");
    EXPECT_FALSE(playBtn->interactable);
    for (int i = 0; i < 81; ++i) {
        // Cells without a given are left empty; typing a 0 is not part of the entry.
        if (kPuzzle[i / 9][i % 9] == 0) continue;
        board.TapCell(i / 9, i % 9);
        board.PadDigit(kPuzzle[i / 9][i % 9]);
    }
    // The count is read after a frame has run, so that it can catch up with the last digit.
    play.RunFrames(1);
    EXPECT_EQ(play.Get<Text>(count)->text, "Exactly one solution");
    EXPECT_TRUE(playBtn->interactable);
    board.TapCell(0, 2);
    board.PadDigit(5);  // clashes with the 5 of the row
    play.RunFrames(1);
    EXPECT_EQ(play.Get<Text>(count)->text, "No solution");
    EXPECT_FALSE(playBtn->interactable);
    // The clashing cell is still selected, so Delete clears it and the puzzle is playable again.
    board.PadButton("DeleteBtn");
    play.RunFrames(1);
    // A grid with one solution is not a solved game; typing givens must not count as a win.
    EXPECT_FALSE(board.Game()->IsWon());
    play.Click("Game/SudokuPanel/EntryBand/PlayBtn");
    play.RunFrames(3);
    EXPECT_EQ(GameData::mode, GameMode::Custom);
    // The typed digits are now givens, and the deleted 5 has left no trace.
    EXPECT_EQ(BoardDriver(play).Givens(), kPuzzle);
    EXPECT_FALSE(Shown(play, "Game/SudokuPanel/EntryBand"));
}

TEST(TravelBackup, AnExportImportedIntoAnEmptyStoreGivesTheSameStore) {
    std::string file;
    std::map<std::string, StoreValue> exported;
    {
        // The save gets marks, an entered digit and a switched sound setting, so the backup has
        // several kinds of values to carry.
        PlayHarness play({.store = BoardDriver::SavedGame(BoardDriver::kPuzzle, {}, {{"Tag02", "100100000"}})});
        play.RunFor(0.5f);
        BoardDriver board(play);
        board.TapCell(0, 3);
        board.PadDigit(6);
        play.Click(kMenu + "DoubleNumMenu/Buttons/MenuBtn");
        play.Click(kMenu + "MainMenu/BgmMuteBtn");
        play.Click(kMenu + "MainMenu/NewGameBtn");
        play.Click(kMenu + "NewGameMenu/TravelBtn");
        play.Click(kMenu + "TravelMenu/BackUpBtn");
        play.RunFrames(1);
        // An assertion, since the lines below read the first file and there must be one.
        ASSERT_EQ(Transfer::MemoryFiles().size(), 1u);
        file = Transfer::MemoryFiles().begin()->second;
        EXPECT_EQ(Transfer::MemoryFiles().begin()->first.rfind(TravelMenu::kBackupPrefix, 0), 0u);
        EXPECT_EQ(Message(play).rfind("Backup saved", 0), 0u);
        // Taken after the export, so a change that exporting made to the store but not to the file
        // would show up after the import.
        exported = play.StoreContents();
    }
    // Starts with no save at all; the snapshot below holds what the first start writes by itself.
    PlayHarness play;
    // A damaged copy changes nothing.
    const auto fresh = play.StoreContents();
    Open(play, file.substr(0, file.size() / 2) + "\x01");
    EXPECT_EQ(play.StoreContents(), fresh);
    play.Click(kAsk + "YesBtn");
    play.RunFor(0.5f);

    Open(play, file);
    EXPECT_EQ(Message(play), "Replace all progress and settings with this backup?");
    // The question alone changes nothing; the store is replaced after the Yes.
    EXPECT_EQ(play.StoreContents(), fresh);
    play.Click(kAsk + "YesBtn");
    play.RunFrames(3);
    // The maps must match in both directions, so keys of the old store that the backup lacks have
    // to be gone as well.
    EXPECT_EQ(play.StoreContents(), exported);
    EXPECT_EQ(BoardDriver(play).DrawArr()[0][3], 6);

    // The save it replaced was kept first, as a backup that restores it.
    const auto& files = Transfer::MemoryFiles();
    const auto kept = files.find(TravelMenu::BeforeRestoreName());
    // Checked before use, because the entry is read through this iterator.
    ASSERT_NE(kept, files.end());
    Open(play, kept->second);
    play.Click(kAsk + "YesBtn");
    play.RunFrames(3);
    EXPECT_EQ(play.StoreContents(), fresh);
}

// Restore takes only what a save of this game holds; anything else is
// refused unread, with its own reason, and the save stays as it was.
TEST(TravelBackup, WhatNoSaveOfThisGameHoldsIsRefusedAndChangesNothing) {
    // Each line is a kind letter, a space, the key, a tab and the value. There is no closing "end
    // " line, yet the rows built on this expect the foreign content to be named as the reason, not
    // the missing end.
    const std::string head = "tessaroo-store 1\ni FirstGame\t1\ni Language\t1\n";
    std::string whole;
    {
        PlayHarness play(Returning());
        play.RunFor(0.5f);
        // A real export, so the two rows that cut it differ from a good file only by what is
        // missing. Cutting at the last "end " leaves whole lines and removes just the closing one.
        whole = Travel::ExportSave();
    }
    const struct {
        const char* why;
        std::string text;
        const char* message;
    } cases[] = {
        {"the header alone", "tessaroo-store 1\n", "This file is not a Tessaroo backup"},
        {"another program's keys", head + "s WindowLayout\tleft\n", "This file is not a Tessaroo backup"},
        {"a key of the wrong kind", head + "s Timer\tlong\n", "This file is not a Tessaroo backup"},
        {"a value out of range", head + "i FontSizeLevel\t9\n", "This file is not a Tessaroo backup"},
        {"a board that is no board", head + "s DrawSudoku\t" + std::string(81, 'x') + "\n",
         "This file is not a Tessaroo backup"},
        {"cut short at a line's end", whole.substr(0, whole.rfind("end ")), "This backup is damaged or incomplete"},
        {"cut inside a line", whole.substr(0, whole.size() / 2), "This backup is damaged or incomplete"},
        {"over 4 MB", head + "s History\t" + std::string(share::kMaxText, '0') + "\n", "Too large to open: over 4 MB"},
        {"an empty file", "", "This is not a puzzle"},
    };
    PlayHarness play(Returning());
    play.RunFor(0.5f);
    BoardDriver board(play);
    board.TapCell(board.FirstEmpty().row, board.FirstEmpty().col);
    board.PadDigit(board.FreeDigit(board.FirstEmpty().row, board.FirstEmpty().col));
    const auto store = play.StoreContents();
    for (const auto& c : cases) {
        Open(play, c.text);
        EXPECT_EQ(Message(play), c.message) << c.why;
        EXPECT_FALSE(Shown(play, kAsk + "NoBtn")) << c.why << ": nothing to confirm";
        EXPECT_EQ(play.StoreContents(), store) << c.why;
        play.Click(kAsk + "YesBtn");
        play.RunFor(0.5f);
    }
    // A restore first keeps the old save as a file, so an empty list shows that none of the cases
    // got that far.
    EXPECT_EQ(Transfer::MemoryFiles().size(), 0u) << "nothing was replaced, so nothing was kept";
}

// A stored value that a restore would refuse (a colour that is no number) is
// left out of the backup, which says so; the rest restores.
TEST(TravelBackup, AValueRestoreWouldRefuseIsLeftOutAndTheBackupRestores) {
    // Infinity stands for the value that cannot be restored; the 0.5 beside it must survive, so
    // one bad value does not cost its neighbours.
    PlayHarness play({.store = {{"FirstGame", 1}, {"ZoneColorH", std::numeric_limits<float>::infinity()},
                                {"ZoneColorS", 0.5f}}});
    play.RunFor(0.5f);
    play.Click(kMenu + "DoubleNumMenu/Buttons/MenuBtn");
    play.Click(kMenu + "MainMenu/NewGameBtn");
    play.Click(kMenu + "NewGameMenu/TravelBtn");
    play.Click(kMenu + "TravelMenu/BackUpBtn");
    play.RunFrames(1);
    EXPECT_NE(Message(play).find("Unreadable values left out: 1"), std::string::npos) << Message(play);
    ASSERT_EQ(Transfer::MemoryFiles().size(), 1u);
    const std::string file = Transfer::MemoryFiles().begin()->second;
    EXPECT_EQ(file.find("ZoneColorH"), std::string::npos);
    // The file must count as complete although a value was left out of it.
    EXPECT_EQ(Travel::CheckSaveFile(file), Travel::SaveFile::Good);
    auto expected = play.StoreContents();
    // A restore replaces the whole store, so the key that is missing from the file disappears from
    // the game as well.
    expected.erase("ZoneColorH");
    play.Click(kAsk + "YesBtn");
    play.RunFor(0.5f);
    Open(play, file);
    play.Click(kAsk + "YesBtn");
    play.RunFrames(3);
    EXPECT_EQ(play.StoreContents(), expected);
}

}  // namespace
}  // namespace tess
