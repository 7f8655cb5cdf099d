#pragma once
// Runs one game, from the scene start to the next scene load. Sits on "Game".
// Owns the givens (SudokuArr) and the givens plus entries (DrawArr); every
// digit the board sends passes through NumChange, which keeps "DrawSudoku"
// equal to DrawArr and decides the win by the rules alone.
#include <memory>
#include <optional>
#include <string>

#include "engine/Grid.h"
#include "state/GameTypes.h"
#include "platform/Scene.h"

class SudokuCore;

namespace tess {

class Image;
class SudokuGrid;

class GameController : public tess::Component {
public:
    GameController();
    GameController(Image* mask, SudokuGrid* sudokuGrid);
    ~GameController() override;

    // Counts the new games of this process: 0 during its first scene load.
    // Never stored and not reset by a scene load.
    static int gameNum;
    // The puzzle the next generated game starts with instead of a new one
    // (a developer's command); used once.
    static inline std::optional<Grid> nextPuzzle;

    // Scene data, set by the scene builder.
    tess::Image* mask = nullptr;         // full-screen cover
    SudokuGrid* sudokuGrid = nullptr;    // the board

    std::unique_ptr<SudokuCore> sudokuCore;
    Grid SudokuArr{};  // givens; 0 = empty
    Grid DrawArr{};    // givens plus entries; 0 = empty
    bool isWin = false;
    int winTime = 0;  // the play time in seconds when the game was won

    const Grid& GetDrawArr() const { return DrawArr; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;

    // A puzzle of the generate mode is being made (BackgroundWork) and the
    // game waits for it: the screen takes no input meanwhile.
    bool MakingPuzzle() const { return waitingLevel_.has_value() || waitingForPuzzle_; }

    void LoadData();
    void RepairGivens();
    void BankSudoku();
    void CreateSudoku();
    void NumChange(int num, int r, int c);
    void SaveDrawSodoku();
    bool DetermineEnd() const;
    bool CheckWinWithNoAnswer() const;
    bool CheckOneNum(int r, int c, int num) const;
    void Win();
    void Fail();
    void ShowSudoku();
    void ShowDrawSudoku();
    void ShowAllTag();
    bool StartNewStandardGame(StandardLevel level, int currentIndex);
    bool StartNewGenerateGame(GenerateLevel level);
    void NewGame();
    void RestartGame();
    void ReloadScene();

    // Debug aids.
    void DebugTest();
    void DebugSudokuTest(const Grid& arr, const std::string& txt);
    void DebugWin();
    void LoadDataStandard() {}
    void LoadDataGenerate() {}

private:
    void StartGenerateGameNow(GenerateLevel level);
    void ShowNewPuzzle();
    void WaitForPuzzle();
    void CoverScreen();

    // A new game asked for while its puzzle was not made yet.
    std::optional<GenerateLevel> waitingLevel_;
    // This scene's own puzzle is being made (a start in generate mode with
    // nothing ready); the board waits empty under the creating panel.
    bool waitingForPuzzle_ = false;
};

}  // namespace tess
