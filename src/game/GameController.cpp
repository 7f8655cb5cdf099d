#include "game/GameController.h"

#include <algorithm>
#include <string>

#include "board/DoubleNumMenu.h"
#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "engine/Levels.h"
#include "game/Bank.h"
#include "game/GameData.h"
#include "game/GameSave.h"
#include "game/PuzzleSupply.h"
#include "game/StatisticData.h"
#include "game/Travel.h"
#include "state/SaveLoad.h"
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
    GameController::nextPosition.reset();
});

constexpr float kMaskFadeTime = 0.3f;
constexpr float kShowAllTagDelay = 0.1f;  // a resumed game's marks follow its digits (a new one has none)

int LevelNumber(GenerateLevel level) {
    const int v = static_cast<int>(level);
    return v >= 0 && v <= 3 ? v + 1 : 2;
}
}  // namespace

GameController::GameController() = default;
GameController::GameController(Image* mask_, SudokuGrid* sudokuGrid_, DoubleNumMenu* pad_)
    : mask(mask_), sudokuGrid(sudokuGrid_), pad(pad_) {}
GameController::~GameController() = default;

void GameController::OnCreate() {
    if (!sudokuGrid || !menu || !winMask) Log::Error("GameController: no board, menu stack or win cover");
    // The game read again as it was (another window saved it): shown at once, ready for the next touch.
    readAgain_ = SceneManager::ReadingAgain();
    if (pad) pad->slideIn = gameNum > 0 && !readAgain_;

    if (mask) {
        if (gameNum != 0 || readAgain_) mask->Object()->SetActive(false);
        else mask->color = Color(0, 0, 0, 1);
    }

    levelMaker_ = std::make_unique<LevelMaker>();
    save_ = std::make_unique<GameSave>(model_);
    subscription_ = model_.Subscribe([this](const ModelChange& c) { OnModelChange(c); });

    switch (PreferenceStore::GetInt(SaveLoad::FontSizeLevelKey, 2)) {
        case 1: NumButton::fontSize = NumButton::fontSize1; break;
        case 3: NumButton::fontSize = NumButton::fontSize3; break;
        default: NumButton::fontSize = NumButton::fontSize2; break;
    }

    LoadData();
}

void GameController::OnStart() {
    if (!mask) return;
    if (gameNum != 0 || readAgain_) {
        mask->Object()->SetActive(false);
        return;
    }
    Image* m = mask;
    Tween::Fade(m, 0, kMaskFadeTime).OnComplete([m] { m->Object()->SetActive(false); });
}

void GameController::LoadData() {
    GameData::LoadData();
    if (sudokuGrid) {
        sudokuGrid->InitUI(model_, gameNum == 0 && !readAgain_);
        sudokuGrid->HoldMarks(kShowAllTagDelay);
    }
    const GameSave::RestoreResult saved = save_->Restore();
    if (saved.restored) {
        if (saved.repaired > 0)
            Log::Error("GameController: " + std::to_string(saved.repaired) +
                       " given cells of the saved board differ from the puzzle; restored from the puzzle");
        if (GameData::mode == GameMode::Generate) PuzzleSupply::Prepare(GameData::GenerateLevelToInt());
        return;
    }
    if (saved.boardWithoutGivens)
        Log::Error("GameController: \"DrawSudoku\" without \"Sudoku\"; starting a new puzzle");
    // An opened or daily game lives only as its saved board: once won, play goes on with the bank.
    if (Travel::IsTravelMode(GameData::mode) && !nextPosition) GameData::mode = GameMode::Standard;

    const bool waits = GameData::mode == GameMode::Generate && !nextPuzzle && !nextPosition;
    if (waits && !PuzzleSupply::Ready(GameData::GenerateLevelToInt())) {
        WaitForPuzzle();
        return;
    }
    ShowNewPuzzle();
}

void GameController::ShowNewPuzzle() {
    if (nextPosition) {
        model_.Load(nextPosition->givens, nextPosition->board, nextPosition->marks);
        nextPosition.reset();
    } else {
        const Grid puzzle = GameData::mode == GameMode::Generate ? CreateSudoku() : BankSudoku();
        model_.Load(puzzle, puzzle);
    }
    model_.SetSeconds(0);
    save_->WriteNewGame();
    // While this one is played, the next of its level is made.
    if (GameData::mode == GameMode::Generate) PuzzleSupply::Prepare(GameData::GenerateLevelToInt());
}

// A start in generate mode with no puzzle ready (the first scene of a run):
// the board is built empty and waits, covered, under the creating panel.
void GameController::WaitForPuzzle() {
    const GenerateLevel level = GameData::generateLevel;
    PuzzleSupply::Prepare(GameData::GenerateLevelToInt());
    waitingForPuzzle_ = true;
    if (winMask) winMask->SetActive(true);
    if (menu)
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
        if (winMask) winMask->SetActive(false);
        if (menu) menu->Creating(false, "");
        ShowNewPuzzle();
    }
}

Grid GameController::BankSudoku() const {
    const auto g = Bank::GetSodoku(GameData::standardLevel, GameData::currentBankIndex);
    return g ? *g : Grid{};
}

Grid GameController::CreateSudoku() {
    const int level = GameData::GenerateLevelToInt();
    if (nextPuzzle) {
        const Grid puzzle = *nextPuzzle;
        nextPuzzle.reset();
        return puzzle;
    }
    if (auto made = PuzzleSupply::Take(level)) return *made;
    // Nothing made ahead: the puzzle is made here, in one go.
    return levelMaker_->Make(level);
}

void GameController::OnModelChange(const ModelChange& change) {
    if (change.won) {
        Win();
        return;
    }
    const bool digits = change.move && std::any_of(change.move->changes.begin(), change.move->changes.end(),
                                                   [](const CellChange& c) { return c.DigitChanged(); });
    if (digits && model_.Full()) Log::Debug("Error");  // full, yet some rule is broken
}

void GameController::Win() {
    winTime = model_.WholeSeconds();
    // A whole grid typed in is no win: the entry band offers it as the puzzle.
    if (GameData::mode == GameMode::Entry) return;
    // The one place the selection ends on a win.
    if (sudokuGrid) sudokuGrid->EndPlay();
    Log::Debug("Cool");

    if (menu) menu->Win();
    if (music) music->WinAudio();
    if (winMask) winMask->SetActive(true);

    if (GameData::mode == GameMode::Standard) {
        StatisticData::RecordedData(winTime, GameData::standardLevel);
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
        Travel::RecordCustomWin(winTime);
    } else if (GameData::mode == GameMode::Daily) {
        Travel::RecordDailyWin(winTime);
    }
    GameData::SaveData();
}

void GameController::StartPositionGame(GameMode mode, const Grid& givens, const Grid& board, const BoardMarks& marks) {
    if (MakingPuzzle()) return;  // one new game at a time
    GameData::mode = mode;
    nextPosition = OpenedPosition{givens, board, marks};
    NewGame();
    ReloadScene();
}

void GameController::ReplaceWholeSave(const std::function<void()>& write) {
    if (MakingPuzzle()) return;
    NewGame();
    write();
    ReloadScene();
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
    save_->Forget();
    CoverScreen();
    if (music) music->StopAudio();
    gameNum += 1;
}

// The mask, clear and in front of everything: seen by no one, it takes every touch.
void GameController::CoverScreen() {
    if (!mask) return;
    mask->color = Color(0, 0, 0, 0);
    mask->Object()->SetActive(true);
}

void GameController::RestartGame() {
    if (sudokuGrid) sudokuGrid->SetTheSelectNum(nullptr);
    model_.Restart();
}

void GameController::ReloadScene() { SaveLoad::LoadScene(); }

}  // namespace tess
