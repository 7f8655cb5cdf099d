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
    HintFirst,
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
    UITextMAX,   // the number of texts
};

}  // namespace tess
