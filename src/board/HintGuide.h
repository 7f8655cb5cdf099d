#pragma once
// The next-step hint: the pad's bulb button and the key H. Each press climbs
// one rung of a ladder: where to look, then why (the technique with its
// pattern drawn in candidates), one pair of rungs for each elimination step,
// then the single it leads to, then the digit entered as the player's own
// entry (one undo step). A long press on the bulb or Shift+H goes straight to
// the entry. For a wrong entry: the unit, the cell, then an offer to go back
// to before the first wrong entry; for a cell whose pencil marks lost its
// digit: the cell, the digit, then an offer to put the mark back. Before
// what follows from the steps it may ask which cell the player can fill: a
// tap on it enters the digit, a tap elsewhere shows the why again. A change to the board ends the ladder;
// selecting a cell or a menu does not. Sits on the band object.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Grid.h"
#include "engine/Hint.h"
#include "model/GameModel.h"
#include "platform/Scene.h"
#include "state/UITextIndex.h"

namespace tess {

class DoubleNumMenu;
class Image;
class SudokuGrid;
class Text;

// One press of the ladder and what the band says on it.
struct HintRung {
    // Ask: "which cell can you fill now?" before Follows; LostCell, LostDigit
    // and Offer, then Restore (the mark put back) for a lost pencil mark.
    enum class Kind { Look, Why, Ask, Follows, Place, MistakeUnit, MistakeCell, Offer, Rewind, LostCell, LostDigit, Restore };
    Kind kind = Kind::Look;
    int step = -1;  // Look and Why of an elimination step: its index; -1 the single
    std::string text;
};

class HintGuide : public Component {
public:
    static constexpr float FadeTime = 0.35f;

    // Scene data.
    Text* bandTxt = nullptr;  // the explanation
    Text* info = nullptr;     // the game-info line ("GameDataTxt"), whose place the band takes
    SudokuGrid* sudokuGrid = nullptr;
    DoubleNumMenu* pad = nullptr;
    SceneObject* links = nullptr;  // the chain's link dots, over the board

    // The button's and the key's action; `toPlace` climbs straight to the
    // entry (for a wrong entry, to the offer).
    void NextStep(bool toPlace = false);
    // The hint of the position on the board now, without showing it.
    Hint Current();
    // The rungs of a hint in the chosen language; `canRewind`: the undo
    // history reaches back to before the first wrong entry; `ask`: the
    // question before what follows from the steps.
    static std::vector<HintRung> Ladder(const Hint& hint, bool canRewind = true, bool ask = false);
    // Whether the ladder asks for the cell before it shows it (a setting, on unless turned off).
    static bool Asks();
    static void SetAsks(bool on);

    // The text that names a technique (a trial has none of its own: its sentence).
    static UITextIndex NameText(HintTechnique t);
    bool Showing() const { return rung_ >= 0; }
    // "rung 2 of 4: TEXT", or "rung none".
    std::string RungLine() const;
    // Fades the explanation and the drawing out (nothing when none is shown).
    void Dismiss();

    // The colour of the outline and strokes of cells losing candidates: red,
    // dark or light, whichever reads against the board's zone colour.
    static Color LossColor();

    void OnStart() override;
    void OnFrame(float dt) override;

private:
    // The board as the player changes it: digits and pencil marks. A change
    // ends the ladder.
    struct Picture {
        Grid digits{};
        BoardMarks marks{};
        bool operator==(const Picture&) const = default;
    };
    // What a rung draws on the board.
    struct Drawing {
        std::vector<int> highlight;            // units' and proof cells
        std::vector<int> pattern;              // filled
        std::vector<int> second;               // the pattern's other part, filled apart and hatched
        std::vector<HintCandidate> uses;       // candidates drawn in the pattern
        std::vector<HintCandidate> struck;     // candidates drawn struck through
        std::vector<int> losing;               // outlined
        std::vector<HintLink> chain;           // link dots
        int target = -1, targetDigit = 0;      // the disc, with the digit when known
        bool besideMarks = false;              // the player's marks stay, the candidates drawn among them
    };

    // The board's state, read and written here only.
    Picture BoardNow() const;
    const GameModel* Game() const;
    const Grid& Solution();
    void SelectCell(int cell);
    void PlaceDigit(int cell, int digit);
    // The number of moves left to undo when the board is back to no wrong
    // entry, if the history reaches that far.
    std::optional<std::size_t> MovesBeforeFirstWrong();
    void UndoTo(std::size_t moves);
    void ClearWrongEntries();

    void ShowRung();
    Drawing DrawingOf(const HintRung& rung) const;
    static void SplitPattern(const HintStep& step, Drawing& d);
    void Draw(const Drawing& d);
    void ClearDrawing();
    void Show(const std::string& text);

    // The cell the player picked on the ask rung: on to the digit, or the why again.
    void Answer(int cell);
    void Teach();
    // Follows the model's moves for the record: the hardest technique of a
    // position where the player placed a right digit without the hint since
    // the last placement counts as found; a ladder's techniques count as
    // taught once, when it first shows why.
    void Follow();

    Hint hint_;
    std::vector<HintRung> ladder_;
    int language_ = -1;   // the language the ladder was said in
    bool taught_ = false;  // this ladder's techniques counted as taught
    bool pressed_ = false;  // the hint pressed since the last placement
    GameModel* followed_ = nullptr;
    GameModel::Subscription subscription_;
    int rung_ = -1;  // the rung shown, -1 none
    Picture picture_;
    bool pausedAway_ = false;  // the band hidden under the pause cover
    std::vector<int> hiddenTags_;  // cells whose marks give way to the hint's candidates
    std::optional<Grid> solution_;
    Grid solvedFor_{};
};

}  // namespace tess
