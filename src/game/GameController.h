#pragma once
// Runs one game, from the scene start to the next scene load. Sits on "Game".
// Owns the game model and its save: it puts the saved game or a new puzzle
// (bank or generator) on the model, has the board built over it, and answers
// the model's win with the win's consequences (menu, music, statistics, bank
// progress). New games and the restart start here.
#include <functional>
#include <memory>
#include <optional>

#include "engine/Grid.h"
#include "model/GameModel.h"
#include "state/GameTypes.h"
#include "platform/Scene.h"

class LevelMaker;

namespace tess {

class AudioManager;
class DoubleNumMenu;
class GameSave;
class Image;
class MenuStack;
class SudokuGrid;

class GameController : public tess::Component {
public:
    GameController();
    GameController(Image* mask, SudokuGrid* sudokuGrid, DoubleNumMenu* pad);
    ~GameController() override;

    // Counts the new games of this process: 0 during its first scene load.
    // Never stored and not reset by a scene load.
    static int gameNum;
    // The puzzle the next generated game starts with instead of a new one
    // (a developer's command); used once.
    static inline std::optional<Grid> nextPuzzle;
    // The position the next scene starts with (an opened, typed-in or daily
    // puzzle, see game/Travel); used once.
    struct OpenedPosition {
        Grid givens{}, board{};
        BoardMarks marks{};
    };
    static inline std::optional<OpenedPosition> nextPosition;

    // Scene data, set by the scene builder.
    tess::Image* mask = nullptr;         // full-screen cover
    SudokuGrid* sudokuGrid = nullptr;    // the board
    DoubleNumMenu* pad = nullptr;        // the number pad
    MenuStack* menu = nullptr;           // "Game/SudokuPanel/NewMenu"
    SceneObject* winMask = nullptr;      // "Game/SudokuPanel/WinMask": over the board once it is solved
    AudioManager* music = nullptr;       // on "AudioMaster"

    GameModel& Model() { return model_; }
    const GameModel& Model() const { return model_; }
    bool IsWon() const { return model_.Won(); }
    int winTime = 0;  // the play time in seconds when the game was won

    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;

    // A puzzle of the generate mode is being made (BackgroundWork) and the
    // game waits for it: the screen takes no input meanwhile.
    bool MakingPuzzle() const { return waitingLevel_.has_value() || waitingForPuzzle_; }

    bool StartNewStandardGame(StandardLevel level, int currentIndex);
    // The game in play is given up (nothing more of it is written), `write`
    // puts another whole save in the store, and the scene starts over from it.
    void ReplaceWholeSave(const std::function<void()>& write);
    // A new game of `mode` on that position (givens, givens plus entries, marks), time 0.
    void StartPositionGame(GameMode mode, const Grid& givens, const Grid& board, const BoardMarks& marks);
    bool StartNewGenerateGame(GenerateLevel level);
    // Every entry and mark of this puzzle gone, the time back to 0.
    void RestartGame();

private:
    bool readAgain_ = false;  // this scene reads the game shown before again (SceneManager::ReadingAgain)
    void LoadData();
    Grid BankSudoku() const;
    Grid CreateSudoku();
    void OnModelChange(const ModelChange& change);
    void Win();
    void NewGame();
    void ReloadScene();
    void StartGenerateGameNow(GenerateLevel level);
    void ShowNewPuzzle();
    void WaitForPuzzle();
    void CoverScreen();

    GameModel model_;
    std::unique_ptr<GameSave> save_;
    GameModel::Subscription subscription_;
    std::unique_ptr<LevelMaker> levelMaker_;
    // A new game asked for while its puzzle was not made yet.
    std::optional<GenerateLevel> waitingLevel_;
    // This scene's own puzzle is being made (a start in generate mode with
    // nothing ready); the board waits empty under the creating panel.
    bool waitingForPuzzle_ = false;
};

}  // namespace tess
