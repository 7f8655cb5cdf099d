#include "game/GameController.h"

#include <string>

// board <-> game, the one two-way pair: the controller fills and clears the
// board it owns the grid of; the board hands each digit back (SudokuGrid.cpp).
#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "engine/Rules.h"
#include "engine/SudokuCore.h"
#include "game/Bank.h"
#include "game/GameData.h"
#include "game/PuzzleSupply.h"
#include "state/SaveLoad.h"
#include "game/StatisticData.h"
#include "game/TimerManager.h"
#include "game/Travel.h"
#include "state/MenuStack.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"
#include "sound/AudioManager.h"
#include "state/UILanguage.h"

namespace tess {

int GameController::gameNum = 0;

namespace {
const bool registered = OnProcessReset([] {
    GameController::gameNum = 0;
    GameController::nextPuzzle.reset();
});

constexpr float kShowAllTagDelay = 0.1f;
constexpr float kMaskFadeTime = 0.3f;

int LevelNumber(GenerateLevel level) {
    const int v = static_cast<int>(level);
    return v >= 0 && v <= 3 ? v + 1 : 2;
}

AudioManager* Music() {
    SceneObject* o = Find("AudioMaster");
    return o ? o->Get<AudioManager>() : nullptr;
}
}  // namespace

GameController::GameController() = default;
GameController::GameController(Image* mask_, SudokuGrid* sudokuGrid_) : mask(mask_), sudokuGrid(sudokuGrid_) {}
GameController::~GameController() = default;

void GameController::OnCreate() {
    if (sudokuGrid) sudokuGrid->game = this;
    else Log::Error("GameController: no board");

    if (mask) {
        if (gameNum != 0) mask->Object()->SetActive(false);
        else mask->color = Color(0, 0, 0, 1);
    }

    sudokuCore = std::make_unique<SudokuCore>();
    SudokuArr = Grid{};
    DrawArr = Grid{};

    switch (PreferenceStore::GetInt(SaveLoad::FontSizeLevelKey, 2)) {
        case 1: NumButton::fontSize = NumButton::fontSize1; break;
        case 3: NumButton::fontSize = NumButton::fontSize3; break;
        default: NumButton::fontSize = NumButton::fontSize2; break;
    }

    LoadData();
}

void GameController::OnStart() {
    if (!mask) return;
    if (gameNum != 0) {
        mask->Object()->SetActive(false);
        return;
    }
    Image* m = mask;
    Tween::Fade(m, 0, kMaskFadeTime).OnComplete([m] { m->Object()->SetActive(false); });
}

void GameController::LoadData() {
    GameData::LoadData();
    const auto saved = SaveLoad::LoadSudoku(SaveLoad::DrawSudokuKey);
    const auto givens = saved ? SaveLoad::LoadSudoku(SaveLoad::SudokuKey) : std::nullopt;
    if (saved && givens) {
        SudokuArr = *givens;
        DrawArr = *saved;
        RepairGivens();
        if (sudokuGrid) sudokuGrid->InitUI();
        ShowDrawSudoku();
        TimerManager::ContinueTimer();
        if (GameData::mode == GameMode::Generate) PuzzleSupply::Prepare(GameData::GenerateLevelToInt());
        return;
    }
    if (saved && !givens) Log::Error("GameController: \"DrawSudoku\" without \"Sudoku\"; starting a new puzzle");
    // An opened or daily game lives only as its saved board: once won, play goes on with the bank.
    if (Travel::IsTravelMode(GameData::mode)) GameData::mode = GameMode::Standard;

    const bool waits = GameData::mode == GameMode::Generate && !nextPuzzle;
    if (waits && !PuzzleSupply::Ready(GameData::GenerateLevelToInt())) {
        WaitForPuzzle();
        return;
    }
    if (sudokuGrid) sudokuGrid->InitUI();
    ShowNewPuzzle();
}

void GameController::ShowNewPuzzle() {
    if (GameData::mode == GameMode::Generate) CreateSudoku();
    else BankSudoku();
    SaveLoad::SaveSudoku(SaveLoad::SudokuKey, SudokuArr);
    SaveLoad::SaveSudoku(SaveLoad::DrawSudokuKey, DrawArr);
    ShowSudoku();
    TimerManager::StartTimer();
    // While this one is played, the next of its level is made.
    if (GameData::mode == GameMode::Generate) PuzzleSupply::Prepare(GameData::GenerateLevelToInt());
}

// A start in generate mode with no puzzle ready (the first scene of a run):
// the board is built empty and waits, covered, under the creating panel.
void GameController::WaitForPuzzle() {
    const GenerateLevel level = GameData::generateLevel;
    PuzzleSupply::Prepare(GameData::GenerateLevelToInt());
    waitingForPuzzle_ = true;
    if (sudokuGrid) sudokuGrid->InitUI();
    if (SceneObject* winMask = Object()->Child("SudokuPanel/WinMask")) winMask->SetActive(true);
    if (SceneObject* menuObj = Object()->Child("SudokuPanel/NewMenu"))
        if (MenuStack* menu = menuObj->Get<MenuStack>())
            menu->Creating(true, UILanguage::GetText(level == GenerateLevel::G26 ? UITextIndex::CreatingSlow
                                                                                   : UITextIndex::Creating));
}

void GameController::OnFrame(float) {
    // The puzzle shows in the frame after it is made.
    if (waitingLevel_ || waitingForPuzzle_) Time::RequestFrame();
    if (waitingLevel_ && PuzzleSupply::Ready(LevelNumber(*waitingLevel_))) {
        const GenerateLevel level = *waitingLevel_;
        waitingLevel_.reset();
        StartGenerateGameNow(level);
    }
    if (waitingForPuzzle_ && PuzzleSupply::Ready(GameData::GenerateLevelToInt())) {
        waitingForPuzzle_ = false;
        if (SceneObject* winMask = Object()->Child("SudokuPanel/WinMask")) winMask->SetActive(false);
        if (SceneObject* menuObj = Object()->Child("SudokuPanel/NewMenu"))
            if (MenuStack* menu = menuObj->Get<MenuStack>()) menu->Creating(false, "");
        ShowNewPuzzle();
    }
}

// A given the saved board lost or changed would show its digit yet count as
// empty, and the puzzle could never be won: the puzzle's givens hold.
void GameController::RepairGivens() {
    int repaired = 0;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (SudokuArr[r][c] != 0 && DrawArr[r][c] != SudokuArr[r][c]) {
                DrawArr[r][c] = SudokuArr[r][c];
                ++repaired;
            }
    if (repaired == 0) return;
    Log::Error("GameController: " + std::to_string(repaired) +
               " given cells of the saved board differ from the puzzle; restored from the puzzle");
    SaveDrawSodoku();
}

void GameController::BankSudoku() {
    const auto g = Bank::GetSodoku(GameData::standardLevel, GameData::currentBankIndex);
    SudokuArr = g ? *g : Grid{};
    DrawArr = SudokuArr;
}

void GameController::CreateSudoku() {
    const int level = GameData::GenerateLevelToInt();
    if (nextPuzzle) {
        SudokuArr = *nextPuzzle;
        nextPuzzle.reset();
    } else if (auto made = PuzzleSupply::Take(level)) {
        SudokuArr = *made;
    } else {
        // Nothing made ahead: the puzzle is made here, in one go.
        sudokuCore->init(level);
        SudokuArr = sudokuCore->getPuzGrid();
    }
    DrawArr = SudokuArr;
}

void GameController::NumChange(int num, int r, int c) {
    if (r < 0 || r > 8 || c < 0 || c > 8 || num < 0 || num > 9) {
        Log::Error("GameController: digit change out of range");
        return;
    }
    if (SudokuArr[r][c] != 0) Log::Debug("修改了默认数字");
    DrawArr[r][c] = num;
    SaveDrawSodoku();
    if (GameData::mode == GameMode::Entry) return;  // typing a puzzle in: its digits become givens, no win
    if (DetermineEnd()) {
        if (CheckWinWithNoAnswer()) Win();
        else Fail();
    }
}

void GameController::SaveDrawSodoku() { SaveLoad::SaveSudoku(SaveLoad::DrawSudokuKey, DrawArr); }

bool GameController::DetermineEnd() const {
    for (const auto& row : DrawArr)
        for (int v : row)
            if (v == 0) return false;
    return true;
}

bool GameController::CheckWinWithNoAnswer() const {
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (!CheckOneNum(r, c, DrawArr[r][c])) return false;
    return true;
}

bool GameController::CheckOneNum(int r, int c, int num) const { return Rules::CheckOneNum(DrawArr, r, c, num); }

void GameController::Win() {
    isWin = true;
    winTime = TimerManager::Timer();
    // The one place the selection ends on a win; the board does nothing more for the entry.
    if (sudokuGrid) sudokuGrid->EndPlay();
    Log::Debug("Cool");
    if (PreferenceStore::HasKey(SaveLoad::DrawSudokuKey)) PreferenceStore::DeleteKey(SaveLoad::DrawSudokuKey);

    SceneObject* self = Object();
    if (SceneObject* menuObj = self->Child("SudokuPanel/NewMenu"))
        if (MenuStack* menu = menuObj->Get<MenuStack>()) menu->Win();
    if (AudioManager* music = Music()) music->WinAudio();
    if (SceneObject* winMask = self->Child("SudokuPanel/WinMask")) winMask->SetActive(true);

    if (GameData::mode == GameMode::Standard) {
        StatisticData::RecordedData(TimerManager::Timer(), GameData::standardLevel);
        if (GameData::currentBankIndex < GameData::maxBankIndex) {
            GameData::currentBankIndex += 1;
        } else if (GameData::maxBankIndex + 1 < Bank::GetLength(GameData::standardLevel)) {
            GameData::maxBankIndex += 1;
            GameData::currentBankIndex = GameData::maxBankIndex;
        } else {
            GameData::mode = GameMode::Generate;
            GameData::generateLevel = GenerateLevel::G30;
        }
    } else if (GameData::mode == GameMode::Custom) {
        Travel::RecordCustomWin(TimerManager::Timer());
    } else if (GameData::mode == GameMode::Daily) {
        Travel::RecordDailyWin(TimerManager::Timer());
    }
    GameData::SaveData();
}

void GameController::Fail() { Log::Debug("Error"); }

void GameController::ShowSudoku() {
    if (sudokuGrid) sudokuGrid->ShowSudoku(SudokuArr);
}

void GameController::ShowDrawSudoku() {
    if (sudokuGrid) sudokuGrid->ShowDrawSudoku(SudokuArr, DrawArr);
    Invoke("ShowAllTag", kShowAllTagDelay, [this] { ShowAllTag(); });
}

void GameController::ShowAllTag() {
    if (sudokuGrid) sudokuGrid->ShowAllTag(DrawArr);
}

bool GameController::StartNewStandardGame(StandardLevel level, int currentIndex) {
    GameData::mode = GameMode::Standard;
    GameData::standardLevel = level;
    GameData::currentBankIndex = currentIndex;
    NewGame();
    ReloadScene();
    return true;
}

bool GameController::StartNewGenerateGame(GenerateLevel level) {
    if (MakingPuzzle()) return true;  // one new game at a time
    if (!nextPuzzle && !PuzzleSupply::Ready(LevelNumber(level))) {
        // The puzzle is made over the next frames while this game stays as it
        // is, covered against input; the new game starts in the frame the
        // puzzle is ready (OnFrame), all of its writes together.
        PuzzleSupply::Prepare(LevelNumber(level));
        waitingLevel_ = level;
        CoverScreen();
        return true;
    }
    StartGenerateGameNow(level);
    return true;
}

void GameController::StartGenerateGameNow(GenerateLevel level) {
    GameData::mode = GameMode::Generate;
    GameData::generateLevel = level;
    NewGame();
    ReloadScene();
}

void GameController::NewGame() {
    GameData::UpdateData();
    GameData::SaveData();
    if (PreferenceStore::HasKey(SaveLoad::DrawSudokuKey)) PreferenceStore::DeleteKey(SaveLoad::DrawSudokuKey);
    if (sudokuGrid) sudokuGrid->ClearAllTagData();
    CoverScreen();
    if (AudioManager* music = Music()) music->StopAudio();
    gameNum += 1;
}

// The mask, clear and in front of everything: seen by no one, it takes every touch.
void GameController::CoverScreen() {
    if (!mask) return;
    mask->color = Color(0, 0, 0, 0);
    mask->Object()->SetActive(true);
}

void GameController::RestartGame() {
    if (sudokuGrid) {
        sudokuGrid->SetTheSelectNum(nullptr);
        sudokuGrid->ClearAllTagData();
    }
    DrawArr = SudokuArr;
    SaveDrawSodoku();
    if (sudokuGrid) sudokuGrid->RestartGrid(DrawArr);
    TimerManager::StartTimer();
}

void GameController::ReloadScene() { SaveLoad::LoadScene(); }

void GameController::DebugSudokuTest(const Grid& arr, const std::string& txt) {
    std::string s = txt;
    for (const auto& row : arr) {
        for (int v : row) s += std::to_string(v);
        s += "--";
    }
    Log::Debug(s);
}

void GameController::DebugTest() {
    DebugSudokuTest(SudokuArr, "SudokuArr:");
    DebugSudokuTest(DrawArr, "DrawArr:");
}

void GameController::DebugWin() { Win(); }

}  // namespace tess
