/*
 * Holds which mode, level and bank puzzle are in play and moves them between static fields and the
 * preference store. LoadData fills the fields at a scene start; SaveData writes them back. The
 * store keeps a pair of bank indexes for each standard level, but memory holds one pair, which has
 * to belong to standardLevel. So after a change of level, UpdateData must run before SaveData, as
 * GameController::NewGame does. Levels are stored as their enum value plus 1, the mode as its
 * plain value.
 */
#include "game/GameData.h"

#include <algorithm>

#include "game/Bank.h"
#include "game/GameController.h"
#include "state/SaveLoad.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "state/UILanguage.h"

namespace tess {

namespace {

// The variable exists so that the reset is registered during static initialisation. LoadData later
// overwrites all five fields.
const bool registered = OnProcessReset([] {
    GameData::mode = GameMode::Standard;
    GameData::standardLevel = StandardLevel::Easy;
    GameData::generateLevel = GenerateLevel::G42;
    GameData::maxBankIndex = 0;
    GameData::currentBankIndex = 0;
});

bool IsStandardLevel(StandardLevel level) {
    const int v = static_cast<int>(level);
    return v >= 0 && v <= 4;
}

std::string IndexKey(std::string_view prefix, int levelNumber) {
    return std::string(prefix) + std::to_string(levelNumber);
}

// A bank index inside the level's list: a damaged store plays the nearest
// real puzzle (the last one for an index past the end), never an empty board.
int ReadIndex(std::string_view prefix, StandardLevel level) {
    // The max keeps the range valid for an empty list: length 0 gives last = 0 instead of -1,
    // while length 100 gives 99.
    const int last = std::max(0, Bank::GetLength(level) - 1);
    return PreferenceStore::GetIntIn(IndexKey(prefix, GameData::StandardToInt(level)), 0, 0, last);
}

}  // namespace

void GameData::LoadData() {
    // Saves from before the custom modes hold 0 or 1; any other unknown value reads as generate, as it did.
    const int storedMode = PreferenceStore::GetInt(SaveLoad::ModeKey, 0);
    // Practice is the upper bound here, so a mode numbered above it loads as Generate unless this
    // check changes too.
    mode = storedMode >= 0 && storedMode <= static_cast<int>(GameMode::Practice) ? static_cast<GameMode>(storedMode)
                                                                             : GameMode::Generate;

    const int standard = PreferenceStore::GetInt(SaveLoad::StandardLevelKey, 1);
    // Stored 3 becomes enum value 2; 1 and anything outside 2 to 5 become Easy.
    standardLevel = (standard >= 2 && standard <= 5) ? static_cast<StandardLevel>(standard - 1) : StandardLevel::Easy;

    const int generate = PreferenceStore::GetInt(SaveLoad::GenerateLevelKey, 2);
    generateLevel = (generate >= 1 && generate <= 4) ? static_cast<GenerateLevel>(generate - 1) : GenerateLevel::G36;

    // The slowest level is not generated at the very first start of the app.
    if (!PreferenceStore::HasKey(SaveLoad::DrawSudokuKey) && GameController::gameNum == 0 &&
        generateLevel == GenerateLevel::G26)
        generateLevel = GenerateLevel::G30;

    // Has to follow the choice of standardLevel, which picks the keys to read.
    GetIndex(standardLevel);
}

void GameData::SaveData() {
    PreferenceStore::SetInt(SaveLoad::ModeKey, static_cast<int>(mode));
    PreferenceStore::SetInt(SaveLoad::StandardLevelKey, StandardLevelToInt());
    PreferenceStore::SetInt(SaveLoad::GenerateLevelKey, GenerateLevelToInt());
    SaveIndex(standardLevel);
    Log::Debug("存档最大关卡：" + std::to_string(maxBankIndex) + " 当前关卡：" + std::to_string(currentBankIndex) +
              " 难度:" + StandardName(standardLevel));
}

void GameData::GetIndex(StandardLevel level) {
    maxBankIndex = ReadIndex(SaveLoad::MaxBankIndexKey, level);
    currentBankIndex = ReadIndex(SaveLoad::CurrentBankIndexKey, level);
}

// Reads the store, not currentBankIndex, so a change in memory shows here only after SaveData.
int GameData::GetCurrentIndexInLevel(StandardLevel level) { return ReadIndex(SaveLoad::CurrentBankIndexKey, level); }

void GameData::SaveIndex(StandardLevel level) {
    const int n = StandardToInt(level);
    PreferenceStore::SetInt(IndexKey(SaveLoad::MaxBankIndexKey, n), maxBankIndex);
    PreferenceStore::SetInt(IndexKey(SaveLoad::CurrentBankIndexKey, n), currentBankIndex);
}

// Rereads only the maximum, because currentBankIndex may already hold the puzzle chosen for the
// new game. Without this, SaveData would write the previous level's maximum under the new level's
// key.
void GameData::UpdateData() {
    maxBankIndex = ReadIndex(SaveLoad::MaxBankIndexKey, IsStandardLevel(standardLevel) ? standardLevel : StandardLevel::Easy);
}

int GameData::GetAlreadyPlayGameCountInLevel(StandardLevel level) { return ReadIndex(SaveLoad::MaxBankIndexKey, level); }

int GameData::GetAlreadyPlayGameCount() {
    int sum = 0;
    // Each index is limited to its level's list, so one damaged entry cannot inflate the sum
    // beyond that list.
    for (int v = 0; v <= 4; ++v) sum += GetAlreadyPlayGameCountInLevel(static_cast<StandardLevel>(v));
    Log::Debug("已完成关卡:" + std::to_string(sum));
    return sum;
}

// Gives 1 to 5 for the store keys; an invalid level is logged and shares the keys of number 1.
int GameData::StandardToInt(StandardLevel level) {
    if (!IsStandardLevel(level)) {
        Log::Error("输入的level有误");
        return 1;
    }
    return static_cast<int>(level) + 1;
}

int GameData::StandardLevelToInt() {
    return IsStandardLevel(standardLevel) ? static_cast<int>(standardLevel) + 1 : 1;
}

int GameData::GenerateLevelToInt() {
    const int v = static_cast<int>(generateLevel);
    return (v >= 0 && v <= 3) ? v + 1 : 2;
}

std::string GameData::StandardToString(StandardLevel level) {
    if (!IsStandardLevel(level)) return {};
    // Needs the five level texts to follow Star1 in enum order: value 2 reads Star1 + 2.
    return UILanguage::GetText(static_cast<UITextIndex>(static_cast<int>(UITextIndex::Star1) + static_cast<int>(level)));
}

std::string GameData::GenerateToString(GenerateLevel level) {
    const int v = static_cast<int>(level);
    if (v < 0 || v > 3) return {};
    // The four generate levels share the first four of those texts.
    return UILanguage::GetText(static_cast<UITextIndex>(static_cast<int>(UITextIndex::Star1) + v));
}

std::string GameData::StandardName(StandardLevel level) {
    switch (level) {
        case StandardLevel::Easy: return "Easy";
        case StandardLevel::Medium: return "Medium";
        case StandardLevel::Hard: return "Hard";
        case StandardLevel::Unfair: return "Unfair";
        case StandardLevel::Extreme: return "Extreme";
    }
    return std::to_string(static_cast<int>(level));  // an undefined value names itself by number
}

}  // namespace tess
