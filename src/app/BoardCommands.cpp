// Script commands for the board: tap, press, print and check a cell by row
// and column (cells have predictable paths too, but rows and columns are what
// a script author thinks in); print the next-step hint, its steps and the rung
// shown, the record of techniques found and taught, whether the hint asks
// for the cell; start a given puzzle.
#include <ostream>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "board/CellState.h"
#include "board/HintGuide.h"
#include "board/SudokuGrid.h"
#include "engine/Grid.h"
#include "engine/SudokuCore.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "platform/Lookup.h"
#include "platform/Scene.h"
#include "state/TechniqueRecord.h"

namespace tess {

namespace {

using Args = std::vector<std::string>;

// Looked up afresh on each call instead of being kept in a static, because load-puzzle makes the
// scene reload and a kept pointer would outlive its board. The result can be null, in a scene
// without a board for instance.
SudokuGrid* Board() {
    return Lookup<SudokuGrid>("Game/SudokuPanel/SudokuGrid", "BoardCommands");
}

// Can be null as well, so each hint command that uses it tests the pointer first and answers
// Broken when there is no guide.
HintGuide* Guide() { return Lookup<HintGuide>("Game/SudokuPanel/HintBand", "BoardCommands"); }

// Row and column from the first two arguments, or the malformed result.
ScriptResult ReadCell(const Args& a, int& r, int& c) {
    // There is no length check here: the caller must pass at least two arguments.
    auto row = ScriptContext::ParseInt(a[0]);
    auto col = ScriptContext::ParseInt(a[1]);
    // Rows and columns count from 0, so "0 8" is the last cell of the first row and "9 0" is
    // malformed. The null tests have to come before the dereferences. On this path r and c keep
    // the caller's values.
    if (!row || !col || *row < 0 || *row > 8 || *col < 0 || *col > 8)
        return ScriptResult::Malformed("a cell is a row and a column from 0 to 8, got '" + a[0] + " " + a[1] + "'");
    r = *row;
    c = *col;
    // Testing the board here is what lets print-cell and expect-cell dereference Board() without a
    // check of their own. r and c are already written by now, so callers must go by the status and
    // not by the values.
    if (!Board()) return ScriptResult::Broken("there is no board in this scene");
    return ScriptResult::Ok();
}

// The shared body of cell and down-cell: keepDown picks Press instead of Tap, and the rest is the
// same for both.
ScriptResult PointerOnCell(ScriptContext& s, const Args& a, bool keepDown) {
    int r = 0, c = 0;
    if (auto res = ReadCell(a, r, c); res.status != ScriptStatus::Ok) return res;
    // The pointer acts on the scene object found by the cell's path, not on the board. The board
    // being there does not prove that this object is, hence the second test.
    SceneObject* cell = s.Find(CellPath(r, c));
    if (!cell) return ScriptContext::UnknownPath(CellPath(r, c));
    if (keepDown) s.GetRuntime().Press(cell);
    else s.GetRuntime().Tap(cell);
    // One frame runs before the command returns, so a print-cell on the next script line reads the
    // board after that frame.
    s.GetRuntime().RunFrames(1);
    return ScriptResult::Ok();
}

// The constant exists to run this lambda while the program's static data is initialised, so the
// commands add themselves without a call from elsewhere.
const bool registered = [] {
    bool ok = ScriptRunner::RegisterCommand(
        "cell", {2, 2, false, "cell R C", [](ScriptContext& s, const Args& a) { return PointerOnCell(s, a, false); }});
    // &= and not &&, which would skip the remaining registrations after the first one that failed.
    ok &= ScriptRunner::RegisterCommand(
        "down-cell",
        {2, 2, false, "down-cell R C", [](ScriptContext& s, const Args& a) { return PointerOnCell(s, a, true); }});
    ok &= ScriptRunner::RegisterCommand(
        "print-cell", {2, 2, false, "print-cell R C", [](ScriptContext& s, const Args& a) {
                           int r = 0, c = 0;
                           if (auto res = ReadCell(a, r, c); res.status != ScriptStatus::Ok) return res;
                           s.Out() << CellState::Of(*Board(), r, c).Line() << '\n';
                           return ScriptResult::Ok();
                       }});
    ok &= ScriptRunner::RegisterCommand(
        "expect-cell", {4, 4, false, "expect-cell R C FIELD VALUE", [](ScriptContext&, const Args& a) {
                            int r = 0, c = 0;
                            if (auto res = ReadCell(a, r, c); res.status != ScriptStatus::Ok) return res;
                            // Taken once, so the value compared and the full line in the failure
                            // message describe the same moment.
                            const CellState state = CellState::Of(*Board(), r, c);
                            auto value = state.Field(a[2]);
                            // A field name that does not exist is a mistake in the script and so
                            // Malformed; Fail is kept for a known field with another value.
                            if (!value)
                                return ScriptResult::Malformed(
                                    "unknown cell field '" + a[2] +
                                    "' (number, tags, given, error, highlight, selected)");
                            // Compared as text, so the script must spell the value exactly as
                            // Field does: "05" does not match "5". With 4 in the cell,
                            // "expect-cell 0 3 number 5" reports "expected cell 0 3 number=5, got
                            // 4" and then the whole cell line.
                            if (*value != a[3])
                                return ScriptResult::Fail("expected cell " + a[0] + " " + a[1] + " " + a[2] + "=" +
                                                          a[3] + ", got " + *value + " (" + state.Line() + ")");
                            return ScriptResult::Ok();
                        }});
    ok &= ScriptRunner::RegisterCommand(
        "print-game", {0, 0, false, "print-game", [](ScriptContext& s, const Args&) {
                           GameController* controller = Lookup<GameController>("Game", "BoardCommands");
                           if (!controller) return ScriptResult::Broken("there is no game in this scene");
                           const GameModel& m = controller->Model();
                           s.Out() << "game won=" << m.Won() << " full=" << m.Full() << " undo=" << m.UndoCount()
                                   << " redo=" << m.RedoCount() << " seconds=" << m.WholeSeconds() << '\n';
                           return ScriptResult::Ok();
                       }});
    ok &= ScriptRunner::RegisterCommand(
        "print-hint", {0, 0, false, "print-hint", [](ScriptContext& s, const Args&) {
                           HintGuide* guide = Guide();
                           if (!guide) return ScriptResult::Broken("there is no hint in this scene");
                           s.Out() << Hints::Describe(guide->Current()) << '\n';
                           return ScriptResult::Ok();
                       }});
    ok &= ScriptRunner::RegisterCommand(
        "print-hint-steps", {0, 0, false, "print-hint-steps", [](ScriptContext& s, const Args&) {
                                 HintGuide* guide = Guide();
                                 if (!guide) return ScriptResult::Broken("there is no hint in this scene");
                                 const auto lines = Hints::DescribeSteps(guide->Current());
                                 // Without steps a line is still printed, so a script's output
                                 // shows that the command ran.
                                 if (lines.empty()) s.Out() << "hint none\n";
                                 for (const std::string& line : lines) s.Out() << line << '\n';
                                 return ScriptResult::Ok();
                             }});
    ok &= ScriptRunner::RegisterCommand(
        "print-hint-rung", {0, 0, false, "print-hint-rung", [](ScriptContext& s, const Args&) {
                                HintGuide* guide = Guide();
                                if (!guide) return ScriptResult::Broken("there is no hint in this scene");
                                s.Out() << guide->RungLine() << '\n';
                                return ScriptResult::Ok();
                            }});
    ok &= ScriptRunner::RegisterCommand(
        "print-techniques", {0, 0, false, "print-techniques", [](ScriptContext& s, const Args&) {
                                 // Reads the record directly and looks nothing up in the scene, so
                                 // it needs neither board nor guide. Techniques with zero counts
                                 // are printed too.
                                 for (HintTechnique t : TechniqueRecord::Techniques()) {
                                     const TechniqueRecord::Counts c = TechniqueRecord::Of(t);
                                     s.Out() << "technique " << Hints::Name(t) << " found=" << c.found
                                             << " taught=" << c.taught << '\n';
                                 }
                                 return ScriptResult::Ok();
                             }});
    ok &= ScriptRunner::RegisterCommand(
        "hint-ask", {1, 1, false, "hint-ask on|off", [](ScriptContext&, const Args& a) {
                         if (a[0] != "on" && a[0] != "off") return ScriptResult::Malformed("hint-ask takes on or off");
                         // Past the test above, anything but "on" can only be "off". The setting
                         // is static, so it can be changed in a scene without a guide.
                         HintGuide::SetAsks(a[0] == "on");
                         return ScriptResult::Ok();
                     }});
    // A developer's way to a known position: the puzzle starts as a generated
    // game, as if the generator had made it.
    ok &= ScriptRunner::RegisterCommand(
        "load-puzzle", {1, 1, false, "load-puzzle PUZZLE", [](ScriptContext& s, const Args& a) {
                            const auto puzzle = grid::Parse(a[0]);
                            if (!puzzle)
                                return ScriptResult::Malformed("a puzzle is 81 characters, 1-9 for a given and . or 0 "
                                                               "for an empty cell");
                            SudokuCore core;
                            // Counting to 2 is enough to tell the cases apart: 0 is unsolvable, 1
                            // is accepted, 2 is ambiguous.
                            if (core.CountSolutions(*puzzle, 2) != 1)
                                return ScriptResult::Malformed("the puzzle does not have exactly one solution");
                            GameController* controller = Lookup<GameController>("Game", "BoardCommands");
                            if (!controller) return ScriptResult::Broken("there is no game in this scene");
                            // Set only after every check has passed, so a refused puzzle leaves
                            // the earlier value alone, and before the start below, which is to use
                            // it. The level is whatever GameData::generateLevel holds; it is not
                            // worked out from the puzzle.
                            GameController::nextPuzzle = *puzzle;
                            // One step with the new scene's first board, as from the new-game menu.
                            s.GetRuntime().AsStep(
                                [controller] { controller->StartNewGenerateGame(GameData::generateLevel); });
                            // The scene reloads at the end of the frame.
                            s.GetRuntime().RunFrames(2);
                            // controller belongs to the scene from before the reload, so it must
                            // not be used after these frames; look it up again if more is added
                            // here.
                            return ScriptResult::Ok();
                        }});
    // True only if every registration above returned true.
    return ok;
}();

}  // namespace

}  // namespace tess
