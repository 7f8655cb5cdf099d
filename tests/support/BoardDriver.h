#pragma once
// Board helpers for behaviour tests on top of the play harness: cells by row
// and column, pressing and tapping them through the real pointer routing, and
// reading what a cell shows.
//
//   PlayHarness play;
//   BoardDriver board(play);
//   board.TapCell(0, 2);
//   EXPECT_TRUE(board.State(0, 2).selected);
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/CellState.h"
#include "engine/Grid.h"
#include "engine/Rules.h"
#include "model/GameModel.h"
#include "support/PlayHarness.h"

namespace tess {

class GameController;
class NumButton;
class SudokuGrid;
class UndoRedo;

class BoardDriver {
public:
    explicit BoardDriver(PlayHarness& play) : play_(play) {}

    // A well-known puzzle with one solution, and that solution (grid strings).
    static constexpr std::string_view kPuzzle =
        "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
    static constexpr std::string_view kSolution =
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    // Store contents of a game in progress: the givens, the current board
    // (the givens when empty) and pencil marks by cell ("Tag02" -> "100100000").
    static std::map<std::string, StoreValue> SavedGame(std::string_view givens = kPuzzle,
                                                       std::string_view current = {},
                                                       const std::map<std::string, std::string>& tags = {});
    // The current board of kPuzzle with the solution filled in everywhere but the listed cells.
    static std::string SolvedBut(const std::vector<CellPos>& open);

    SudokuGrid* Board() const;
    GameController* Game() const;
    GameModel* Model() const;  // the game on the board
    UndoRedo* Undo() const;
    NumButton* Cell(int r, int c) const;
    CellState State(int r, int c) const;

    void TapCell(int r, int c);    // down, one frame, up, one frame
    void PressCell(int r, int c);  // down, kept down
    // A long press: down, then frames until the picker has opened.
    void LongPressCell(int r, int c);
    void SlideTo(const std::string& path);  // moves the held pointer, one frame
    void SlideToPickerDigit(int digit);
    void Lift();  // the held pointer goes up, one frame

    // The pad buttons by digit (1..9): "Game/SudokuPanel/NewMenu/DoubleNumMenu/Nums/5".
    void PadDigit(int digit);
    void PadTag(int digit);
    void PadButton(const std::string& name);  // "UndoBtn", "DeleteBtn", ...

    // Cells by what they hold in the current puzzle.
    std::vector<CellPos> EmptyCells() const;
    CellPos FirstEmpty() const;
    CellPos FirstGiven() const;
    // A digit that no related cell of (r, c) holds, 0 when none; and one that some related cell holds.
    int FreeDigit(int r, int c) const;
    int ConflictingDigit(int r, int c) const;
    int HighlightCount() const;
    const Grid& DrawArr() const;
    const Grid& Givens() const;

private:
    PlayHarness& play_;
};

}  // namespace tess
