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
    SaveFailed,  // 35: progress cannot be saved
    UITextMAX,   // 36, the number of texts
};

}  // namespace tess
