#pragma once
#include <cstdint>

namespace tess {

// The interface texts, in the order of the text table.
enum class UITextIndex : int32_t {
    NewGame = 0,
    CompletedCount,
    AverageTime,
    ShortestTime,
    Star1,
    Star2,
    Star3,
    Star4,
    Star5,
    Total,
    CustomColor,  // 10
    RandomAll,
    Wallpaper,
    SudokuMap,
    HighLight,
    Num1,
    Num2,
    Text,
    Menu,
    Random,
    GenerateMode,  // 20
    DragThereDelete,
    Tips,
    Start,
    Hint,
    UnlockRandomMode,
    About,
    Hour,
    Minute,
    Second,
    Loading,  // 30
    Creating,
    CreatingSlow,
    StandardMode,
    Level,
    // The next-step hint: technique names in the order of HintTechnique.
    HintFullHouse,
    HintNakedSingle,
    HintHiddenSingle,
    HintPointing,
    HintClaiming,
    HintNakedPair,
    HintHiddenPair,
    HintNakedTriple,
    HintHiddenTriple,
    HintNakedQuad,
    HintHiddenQuad,
    HintXWing,
    HintSwordfish,
    HintJellyfish,
    HintXYWing,
    HintXYZWing,
    HintXChain,
    HintXYChain,
    HintRow,
    HintColumn,
    HintZone,
    HintRows,
    HintColumns,
    HintListSep,
    HintListLast,
    HintSayFullHouse,
    HintSayHiddenSingle,
    HintSayNakedSingle,
    HintSayLocked,
    HintSayNakedSubset,
    HintSayHiddenSubset,
    HintSayFish,
    HintSayXYWing,
    HintSayXYZWing,
    HintSayChain,
    HintThenHidden,
    HintThenNaked,
    HintCandidates,
    HintTrial,
    HintMistake,
    HintMistakeCell,
    SaveFailed,  // progress cannot be saved
    // Why saving fails.
    SaveNoRoom,     // the disk or the browser's storage is full
    SaveRefused,    // the file or the browser's storage cannot be written
    SaveElsewhere,  // another window has the game and saves it
    // Status line, pause and restart confirmation.
    StatusStandard,  // the mode, {s} the level's name, {n} the puzzle's number
    StatusGenerate,  // the mode, {s} the level's name
    Paused,          // over the board while the game is paused
    RestartConfirm,  // beside the ✓ that restarts the puzzle
    // Play for every player: the board read aloud, digit-first input, digits left.
    A11yBoard,       // the name of the board as a whole
    A11yCell,        // a cell: {r} {c} {b} counted from 1, {v} what it holds
    A11yRowRead,     // a row read out: {n}, {v} its cells
    A11yColumnRead,
    A11yBoxRead,
    A11yGiven,       // {d} a given
    A11yConflict,    // {d} an entry a related cell holds too
    A11yEmpty,
    A11yMarks,       // an empty cell with pencil marks {m}
    A11yPlaced,      // the count of each digit: {v}
    A11yPlacedItem,  // {d} placed {n} times
    A11yWon,
    DigitFirst,      // the option: a pad digit is held, then each tapped cell takes it
    DigitsLeft,      // the option: each pad key shows how many of its digit are left
    A11yMenu,        // a menu opened: {v} its buttons
    A11yBack,        // the names of buttons that show only an icon
    A11yRestart,
    A11yStyle,
    A11yLanguage,
    A11yMusic,
    A11ySound,
    A11yMarkSide,
    A11yStatistics,
    A11yAbout,
    A11yConfirm,
    A11yPrevious,
    A11yNext,
    A11yShadow,
    A11yDigitSize,
    A11yGridLines,
    // The hint's ladder of presses.
    HintLookDigit,    // where to look: a digit in units
    HintLookDigits,   // several digits in a unit
    HintLookCells,    // the empty cells of a unit
    HintLookFew,      // cells with few candidates in units
    HintUnitRef,      // a unit as named in a list, with its article
    HintLinesRef,     // several lines, with their article
    HintRewind,       // the offer to go back to before the first wrong entry
    HintClearWrong,   // the offer to clear the wrong entries
    // Sharing, opening and the daily puzzle.
    ShareTitle,
    ShareWithPlay,
    SharePuzzleOnly,
    Copy,
    Copied,
    DailyPuzzle,
    EnterPuzzle,
    OpenPuzzle,
    BackUp,
    Restore,
    NoSolution,
    ManySolutions,
    NotAPuzzle,
    ReplaceGame,
    ReplaceSave,
    BadBackup,
    BackedUp,
    EntryNone,
    EntryOne,
    EntryMany,
    Play,
    CustomMode,
    DailyMode,
    DailyStreak,
    DailyTime,
    // The names of the ladder's later techniques (the first are HintFullHouse..HintXYChain).
    HintSkyscraper,
    HintTwoStringKite,
    HintTurbotFish,
    HintWWing,
    HintUniqueRectangle,
    HintFinnedFish,
    HintSimpleColouring,
    HintWXYZWing,
    HintAlsXz,
    HintGroupedXChain,
    HintNiceLoop,
    HintForcingChain,
    HintDynamicForcingChain,
    // Why a nice loop or a forcing chain removes what it strikes: {t} the name,
    // {d} the digits removed, {e} the digit whose places the chains start from, {u} its unit.
    HintSayLoop,          // one of the two ends is true
    HintSayLoopSelf,      // the start, held false, is made true
    HintSayForcingCell,   // every candidate of a cell leads to the same
    HintSayForcingUnit,   // every place of a digit in a unit leads to the same
    HintSayContradiction, // a candidate leads to a contradiction
    // Saving and restoring: each refusal with its reason.
    SaveNoLock,          // no lock keeps a second copy out: this one only reads
    TooLarge,            // a paste, link or file over the 4 MB limit
    BackupDamaged,       // a backup cut short or broken
    BackupFailed,        // the backup file could not be written
    BackupLeftOut,       // {n} values a restore would refuse were not written
    SafetyBackupFailed,  // the save before a restore could not be kept, so nothing was replaced
    // The new-game menu's puzzle stepper; the page's names of the pause cover and of a locked button.
    LevelOfCount,    // {n} the puzzle's number, {m} the level's count
    A11yResume,
    A11yLocked,      // {v} the button's name
    // The hint reads the player's marks, asks for the cell; practice by technique; the record.
    HintLostCell,
    HintLostDigit,
    HintRestoreMark,
    HintAsk,
    HintCandidatesNote,
    Practice,
    PracticeMode,
    PracticeNone,
    RecordTitle,
    RecordFound,
    RecordTaught,
    // A line about each technique, in the order of HintTechnique.
    AboutFullHouse,
    AboutNakedSingle,
    AboutHiddenSingle,
    AboutPointing,
    AboutClaiming,
    AboutNakedPair,
    AboutXWing,
    AboutHiddenPair,
    AboutNakedTriple,
    AboutSwordfish,
    AboutHiddenTriple,
    AboutSkyscraper,
    AboutTwoStringKite,
    AboutXYWing,
    AboutTurbotFish,
    AboutXYZWing,
    AboutWWing,
    AboutUniqueRectangle,
    AboutFinnedFish,
    AboutSimpleColouring,
    AboutNakedQuad,
    AboutWXYZWing,
    AboutJellyfish,
    AboutHiddenQuad,
    AboutAlsXz,
    AboutXChain,
    AboutGroupedXChain,
    AboutXYChain,
    AboutNiceLoop,
    AboutForcingChain,
    AboutDynamicForcingChain,
    // Why each of the ladder's pattern rungs removes what it does.
    HintSaySkyscraper,    // {u} {v} the two lines
    HintSayKite,          // {u} the row, {v} the column
    HintSayTurbot,        // {u} {v} the units of the two pairs
    HintSayWWing,         // {u} the unit of the pair that joins the two cells
    HintSayRectangle1,    // {d} the digits removed from the fourth corner
    HintSayRectangle2,
    HintSayRectangle4,
    HintSayFinnedFish,    // {u} base lines, {v} cover lines, {b} the fins' box
    HintSayColourTrap,
    HintSayColourWrap,
    HintSayWXYZWing,
    HintSayAlsXz,
    // The switch of the hint's question rung.
    HintAskSwitch,
    UITextMAX,   // the number of texts
};

}  // namespace tess
