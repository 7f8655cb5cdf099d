// Script commands for puzzles that travel: what the share screen would share,
// opening a code or link as a paste does, the daily puzzle of a date by the
// fixed rule, the mode of the game in play, and a practice game by technique.
#include <ostream>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "engine/Daily.h"
#include "engine/PuzzleShare.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/Travel.h"
#include "platform/Scene.h"
#include "platform/Random.h"
#include "platform/Transfer.h"

namespace tess {

namespace {

using Args = std::vector<std::string>;

// expect-mode accepts these same six words, so a new mode has to be added in both places. A value
// outside the enum falls through to "unknown", a word expect-mode refuses, so it can never count
// as a match.
const char* ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Standard: return "standard";
        case GameMode::Generate: return "generate";
        case GameMode::Custom: return "custom";
        case GameMode::Daily: return "daily";
        case GameMode::Entry: return "entry";
        case GameMode::Practice: return "practice";
    }
    return "unknown";
}

// Null both when nothing sits at "Game" and when that object carries no controller. Commands look
// it up afresh each time instead of keeping the pointer, since a started game reloads the scene.
GameController* Controller(ScriptContext& s) {
    SceneObject* game = s.Find("Game");
    return game ? game->Get<GameController>() : nullptr;
}

// Runs once, during static initialisation; the constant exists only to trigger it. The results are
// joined with &=, which does not short-circuit, so a name that is already taken does not stop the
// later commands from registering.
const bool registered = [] {
    bool ok = ScriptRunner::RegisterCommand(
        "print-share", {0, 1, false, "print-share [position]", [](ScriptContext& s, const Args& a) {
                            // The 0 and 1 above bound only the number of arguments, so the word
                            // itself has to be checked here.
                            if (!a.empty() && a[0] != "position")
                                return ScriptResult::Malformed("print-share takes nothing or 'position'");
                            GameController* game = Controller(s);
                            if (!game) return ScriptResult::Broken("there is no game in this scene");
                            // Without an argument only the puzzle's givens are encoded; with
                            // "position" it is what Travel::Current takes from the game in play.
                            const std::string code = a.empty() ? share::PuzzleCode(game->Model().Givens())
                                                               : share::PositionCode(Travel::Current(*game));
                            s.Out() << "share code=" << code << " link=" << share::Link(Transfer::ShareBase(), code)
                                    << '\n';
                            return ScriptResult::Ok();
                        }});
    // As a paste: a refused text shows its message, a game in progress asks first.
    ok &= ScriptRunner::RegisterCommand(
        "open", {1, 1, true, "open CODE", [](ScriptContext& s, const Args& a) {
                     // Checked before the text is delivered, so that without a game nothing is
                     // handed over.
                     if (!Controller(s)) return ScriptResult::Broken("there is no game in this scene");
                     // The command takes the rest of the line, so a[0] may contain spaces. A text
                     // the game refuses still ends in Ok here: the refusal appears on the screen,
                     // not in the exit code.
                     Transfer::Deliver(a[0]);
                     // A started game reloads the scene at the end of the frame.
                     s.GetRuntime().RunFrames(2);
                     return ScriptResult::Ok();
                 }});
    ok &= ScriptRunner::RegisterCommand(
        "print-daily", {1, 1, false, "print-daily YYYY-MM-DD", [](ScriptContext& s, const Args& a) {
                            const auto date = daily::ParseDate(a[0]);
                            if (!date) return ScriptResult::Malformed("a date is YYYY-MM-DD, got '" + a[0] + "'");
                            // Needs no controller, so unlike print-share this also works in a
                            // scene without a game.
                            const daily::Puzzle p = daily::Make(*date);
                            s.Out() << "daily " << daily::ToString(*date) << " puzzle=" << share::PuzzleCode(p.givens)
                                    << " level=" << p.level << '\n';
                            return ScriptResult::Ok();
                        }});
    ok &= ScriptRunner::RegisterCommand(
        "expect-mode", {1, 1, false, "expect-mode standard|generate|custom|daily|entry|practice",
                        [](ScriptContext&, const Args& a) {
                            // The mode is a static of GameData, so no game object is needed to
                            // read it.
                            const std::string now = ModeName(GameData::mode);
                            // Tells a misspelt word from a failed expectation: "dayly" is
                            // malformed (exit 2), while "daily" during a standard game is a
                            // failure (exit 1).
                            if (a[0] != "standard" && a[0] != "generate" && a[0] != "custom" && a[0] != "daily" &&
                                a[0] != "entry" && a[0] != "practice")
                                return ScriptResult::Malformed("unknown mode '" + a[0] +
                                                               "' (standard, generate, custom, daily, entry, practice)");
                            if (now != a[0]) return ScriptResult::Fail("expected mode " + a[0] + ", it is " + now);
                            return ScriptResult::Ok();
                        }});
    // As the practice panel's choice: a new practice game on a position whose
    // next hint teaches the technique (names as print-hint-steps gives them).
    ok &= ScriptRunner::RegisterCommand(
        "practice", {1, 1, false, "practice TECHNIQUE", [](ScriptContext& s, const Args& a) {
                         GameController* game = Controller(s);
                         if (!game) return ScriptResult::Broken("there is no game in this scene");
                         // Finds the technique by comparing names. The loop stops before Trial, so
                         // Trial's own name is answered as unknown.
                         for (int t = 0; t < static_cast<int>(HintTechnique::Trial); ++t) {
                             const auto technique = static_cast<HintTechnique>(t);
                             if (Hints::Name(technique) != a[0]) continue;
                             bool made = false;
                             // The lambda writes to a local by reference and the result is read on
                             // the next line, so this relies on AsStep running it before
                             // returning.
                             s.GetRuntime().AsStep([&] { made = Travel::StartPractice(*game, technique, Random::Engine()()); });
                             if (!made) return ScriptResult::Fail("the practice table has no position for " + a[0]);
                             // Two frames, as for "open", so that the next line of the script
                             // meets the new game.
                             s.GetRuntime().RunFrames(2);
                             return ScriptResult::Ok();
                         }
                         // Reached only when no name matched, because a match returns from inside
                         // the loop.
                         return ScriptResult::Malformed("unknown technique '" + a[0] + "' (as print-hint-steps names them)");
                     }});
    return ok;
}();

}  // namespace

}  // namespace tess
