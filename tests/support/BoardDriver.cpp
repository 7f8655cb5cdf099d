/*
 * Turns cell positions and digits into widget paths for the play harness, and reads the results
 * back from the scene and the game model. Objects are looked up on each call and only the harness
 * reference is kept, so a driver still works after a restart. Taps, slides and lifts run one frame
 * afterwards so that their effect can be read; a bare press does not. Without a board or game,
 * lookups give null, a default state or an empty grid.
 */
#include "support/BoardDriver.h"

#include <gtest/gtest.h>

#include "board/LPGrid.h"
#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "board/UndoRedo.h"
#include "engine/Rules.h"
#include "game/GameController.h"

namespace tess {

namespace {
// Has to outlive the calls, because DrawArr and Givens return a reference to it when there is no
// game.
const Grid kEmpty{};
const std::string kPad = "Game/SudokuPanel/NewMenu/DoubleNumMenu/";
}  // namespace

std::map<std::string, StoreValue> BoardDriver::SavedGame(std::string_view givens, std::string_view current,
                                                        const std::map<std::string, std::string>& tags) {
    std::map<std::string, StoreValue> store;
    store["Sudoku"] = std::string(givens);
    // An empty current board means that nothing has been entered yet, so the givens stand in for
    // it.
    store["DrawSudoku"] = std::string(current.empty() ? givens : current);
    store["FirstGame"] = 1;  // no first-run tips over the board
    for (const auto& [key, flags] : tags) store[key] = flags;
    return store;
}

std::string BoardDriver::SolvedBut(const std::vector<CellPos>& open) {
    std::string board(kSolution);
    // Cells are stored row by row: (0, 2) is character 2 and (8, 8) is character 80. '0' marks an
    // empty cell.
    for (const CellPos& p : open) board[size_t(9 * p.row + p.col)] = '0';
    return board;
}

SudokuGrid* BoardDriver::Board() const { return play_.Get<SudokuGrid>("Game/SudokuPanel/SudokuGrid"); }
GameController* BoardDriver::Game() const { return play_.Get<GameController>("Game"); }
UndoRedo* BoardDriver::Undo() const { return play_.Get<UndoRedo>("GameMaster"); }

// Null without a board; r and c must be 0 to 8, as they are not checked.
NumButton* BoardDriver::Cell(int r, int c) const {
    SudokuGrid* b = Board();
    return b ? b->numBtn[size_t(r)][size_t(c)] : nullptr;
}

CellState BoardDriver::State(int r, int c) const {
    SudokuGrid* b = Board();
    return b ? CellState::Of(*b, r, c) : CellState{};
}

void BoardDriver::TapCell(int r, int c) {
    play_.Tap(CellPath(r, c));
    play_.RunFrames(1);
}

void BoardDriver::PressCell(int r, int c) { play_.Press(CellPath(r, c)); }

void BoardDriver::LongPressCell(int r, int c) {
    PressCell(r, c);
    play_.RunFor(float(NumButton::kLongPressSeconds) + 0.3f);  // to the long press, then 0.2 s of opening
    SudokuGrid* b = Board();
    // Tests the pointers first, so a missing board or picker is reported as a failure. The pointer
    // is still down afterwards, ready for SlideTo and Lift.
    EXPECT_TRUE(b && b->lpgrid && b->lpgrid->canSendNum) << "the picker did not open over cell " << r << " " << c;
}

void BoardDriver::SlideTo(const std::string& path) {
    play_.MoveTo(path);
    play_.RunFrames(1);
}

void BoardDriver::SlideToPickerDigit(int digit) { SlideTo("Game/SudokuPanel/LPParent/LPGrid/" + std::to_string(digit)); }

void BoardDriver::Lift() {
    play_.Release();
    play_.RunFrames(1);
}

void BoardDriver::PadDigit(int digit) { play_.Click(kPad + "Nums/" + std::to_string(digit)); }
void BoardDriver::PadTag(int digit) { play_.Click(kPad + "Tags/" + std::to_string(digit)); }
void BoardDriver::PadButton(const std::string& name) { play_.Click(kPad + "Buttons/" + name); }

GameModel* BoardDriver::Model() const {
    GameController* g = Game();
    return g ? &g->Model() : nullptr;
}

const Grid& BoardDriver::DrawArr() const {
    GameModel* m = Model();
    return m ? m->Board() : kEmpty;
}

const Grid& BoardDriver::Givens() const {
    GameModel* m = Model();
    return m ? m->Givens() : kEmpty;
}

std::vector<CellPos> BoardDriver::EmptyCells() const {
    std::vector<CellPos> out;
    const Grid& g = DrawArr();
    // Row by row from the top left, so FirstEmpty and a fixed index into the list are repeatable
    // for the same board.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (g[size_t(r)][size_t(c)] == 0) out.push_back({r, c});
    return out;
}

CellPos BoardDriver::FirstEmpty() const {
    auto cells = EmptyCells();
    EXPECT_FALSE(cells.empty()) << "the board has no empty cell";
    // The failure is already recorded; (0, 0) just lets the caller go on with a valid position.
    return cells.empty() ? CellPos{0, 0} : cells.front();
}

CellPos BoardDriver::FirstGiven() const {
    // Uses the givens and not the current board, so a digit the player entered is never returned.
    const Grid& g = Givens();
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (g[size_t(r)][size_t(c)] != 0) return {r, c};
    ADD_FAILURE() << "the puzzle has no given";
    return {0, 0};
}

int BoardDriver::FreeDigit(int r, int c) const {
    // Flag d - 1 belongs to digit d, and the lowest match wins. At (0, 2) of kPuzzle the related
    // cells hold 3, 5, 6, 7, 8 and 9, so this returns 1 and ConflictingDigit returns 3.
    const auto flags = Rules::Candidates(DrawArr(), r, c);
    for (int d = 1; d <= 9; ++d)
        if (flags[size_t(d - 1)]) return d;
    return 0;
}

int BoardDriver::ConflictingDigit(int r, int c) const {
    const auto flags = Rules::Candidates(DrawArr(), r, c);
    for (int d = 1; d <= 9; ++d)
        if (!flags[size_t(d - 1)]) return d;
    // Reached when the related cells hold no digit at all, so nothing can conflict.
    return 0;
}

int BoardDriver::HighlightCount() const {
    int n = 0;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) n += State(r, c).highlight;
    return n;
}

}  // namespace tess
