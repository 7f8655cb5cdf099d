#pragma once
// Puzzles that come from outside the bank and the generator: a code, link or
// file opened or pasted, a puzzle typed in from paper, the day's puzzle; and
// the whole save as one file. Process-wide and stateless between calls: the
// store holds everything, so a scene reload or a new process picks it up.
#include <optional>
#include <string>
#include <string_view>

#include <cstdint>

#include "engine/Daily.h"
#include "engine/Hint.h"
#include "engine/PuzzleShare.h"
#include "state/GameTypes.h"

namespace tess {

class GameController;

class Travel {
public:
    // The day the daily puzzle is for, instead of the local date (tests, scripts).
    static inline std::optional<daily::Date> todayOverride;

    // The custom, daily, entry and practice modes: nothing of the bank's.
    static bool IsTravelMode(GameMode mode);

    // The position in play: the controller's grids, the stored marks of its empty cells.
    static share::Position Current(const GameController& game);
    // Entries or marks that starting another game would throw away.
    static bool InProgress(const GameController& game);
    // The one way a position becomes the game: a new game of `mode` on it
    // (time 0, `stars` for the info line), loaded whole into the game model.
    static void Start(GameController& game, const share::Position& position, GameMode mode, int stars);

    // The stars of the custom or daily game in play, 1..5 (0 when unknown).
    static int Stars();
    static void RecordCustomWin(int seconds);

    // ---- the daily puzzle ---------------------------------------------------
    static daily::Date Today();
    // The day's puzzle: from the cache when it holds that day under this rule,
    // else made now and cached.
    static daily::Puzzle DailyPuzzle(const daily::Date& date);
    static bool DailyDone(const daily::Date& date);
    static void StartDaily(GameController& game, const daily::Date& date);
    // A won daily: its day becomes the last done, the streak grows when it
    // follows the previous one (else starts at 1), the day's time is kept.
    static void RecordDailyWin(int seconds);

    // ---- practice by technique ------------------------------------------------
    // A new practice game on a position whose next hint teaches `t`, one of
    // the practice table's redrawn from `seed`; false (nothing changed) when
    // the table has none.
    static bool StartPractice(GameController& game, HintTechnique t, std::uint64_t seed);
    // The technique of the practice game in play.
    static HintTechnique PracticeTechnique();

    // ---- the whole save as one file -----------------------------------------
    // Every stored value the catalogue admits (SaveLoad::Admits); what it
    // does not (a colour that is no number, a key of another version) is
    // left out with a line each, counted in *leftOut.
    static std::string ExportSave(int* leftOut = nullptr);
    enum class SaveFile {
        Good,
        TooLarge,  // over share::kMaxText
        NotOne,    // not the backup format at all
        Damaged,   // the backup format, cut short or broken
        Foreign,   // reads, but holds what no save of this game holds (or lacks what every save has)
    };
    // What the text is, with the reason for the log in *why.
    static SaveFile CheckSaveFile(std::string_view text, std::string* why = nullptr);
    // Replaces every stored key with the file's; false (nothing changed) for
    // a file that is not a save of this game. The game in play must be given
    // up first (GameController::ReplaceWholeSave), or it writes over the file.
    static bool ImportSave(std::string_view text);
};

}  // namespace tess
