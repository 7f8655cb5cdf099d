#pragma once
// Which kind of game is played and where the player stands in the bank:
// process-wide, loaded from the store at every scene start (the store is the
// truth) and saved at every win and every new game.
#include <string>
#include <string_view>

#include "state/GameTypes.h"

namespace tess {

class GameData {
public:
    static inline GameMode mode = GameMode::Standard;
    static inline StandardLevel standardLevel = StandardLevel::Easy;
    static inline GenerateLevel generateLevel = GenerateLevel::G42;
    static inline int maxBankIndex = 0;      // furthest puzzle reached in standardLevel's bank
    static inline int currentBankIndex = 0;  // puzzle played, or next to play

    static void LoadData();
    static void SaveData();
    static void GetIndex(StandardLevel level);
    static void SaveIndex(StandardLevel level);
    // Refreshes maxBankIndex for standardLevel; currentBankIndex keeps its value.
    static void UpdateData();

    static int GetAlreadyPlayGameCountInLevel(StandardLevel level);
    // The stored "CurrentBankIndex" + n of that level, inside its bank.
    static int GetCurrentIndexInLevel(StandardLevel level);
    // Sum over the five levels; generate mode opens at 50.
    static int GetAlreadyPlayGameCount();

    static int StandardToInt(StandardLevel level);  // 1..5; 1 with an error line when out of range
    static int StandardLevelToInt();                // of standardLevel; 1 when out of range
    static int GenerateLevelToInt();                // of generateLevel, 1..4; 2 when out of range
    static std::string StandardToString(StandardLevel level);  // "Star1".."Star5" texts
    static std::string GenerateToString(GenerateLevel level);  // "Star1".."Star4" texts

    // The name of a level for log lines ("Easy").
    static std::string StandardName(StandardLevel level);
};

}  // namespace tess
