/*
 * Takes a snapshot of one board cell and turns it into text. `Of` copies the values out of the
 * board, so a snapshot does not follow later moves; `Field` formats one value and `Line` joins the
 * fields through it, which keeps single values and whole lines in the same form.
 */
#include "board/CellState.h"

#include "board/NumButton.h"
#include "board/SudokuGrid.h"
#include "engine/Rules.h"

namespace tess {

CellState CellState::Of(const SudokuGrid& board, int r, int c) {
    CellState s;
    s.row = r;
    s.column = c;
    // The range test comes before the indexing. A position off the board or an empty slot gives a
    // state with its row and column set and the rest at defaults.
    const NumButton* nb = (r >= 0 && r < 9 && c >= 0 && c < 9) ? board.numBtn[size_t(r)][size_t(c)] : nullptr;
    if (!nb) return s;
    s.number = nb->Num();
    s.tags = ToFlags(nb->ShownMarks());
    s.given = nb->IsGiven();
    s.error = board.model && board.model->IsConflict(r, c);
    s.highlight = nb->IsHighLight();
    s.selected = board.TheSelectNum() == nb;
    return s;
}

std::string CellState::TagString() const {
    std::string out;
    for (int f : tags) out += f ? '1' : '0';
    return out;
}

std::optional<std::string> CellState::Field(std::string_view name) const {
    auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
    if (name == "number") return std::to_string(number);
    if (name == "tags") return TagString();
    if (name == "given") return flag(given);
    if (name == "error") return flag(error);
    if (name == "highlight") return flag(highlight);
    if (name == "selected") return flag(selected);
    return std::nullopt;
}

std::string CellState::Line() const {
    std::string line = std::to_string(row) + " " + std::to_string(column);
    // These names must be ones `Field` knows, because its result is dereferenced unchecked.
    for (const char* name : {"number", "tags", "given", "error", "highlight", "selected"})
        line += std::string(" ") + name + "=" + *Field(name);
    return line;
}

std::string CellPath(int r, int c) {
    return "Game/SudokuPanel/SudokuGrid/Zone" + std::to_string(Rules::ZoneOf(r, c)) + "/base/Cell" +
           std::to_string(r) + std::to_string(c);
}

}  // namespace tess
