#pragma once
// The next-step hint: the pad's bulb button and the key H. The first press
// explains the next step in the band above the board and marks the cells it
// speaks of; the second applies it (the digit entered as the player's own, one
// undo step) or, for a wrong entry, marks the wrong cell. The explanation
// fades as soon as the player does anything else. Sits on the band object.
#include <array>
#include <optional>
#include <string>

#include "engine/Grid.h"
#include "engine/Hint.h"
#include "model/GameModel.h"
#include "platform/Scene.h"

namespace tess {

class DoubleNumMenu;
class Image;
class SudokuGrid;
class Text;

class HintGuide : public Component {
public:
    static constexpr float FadeTime = 0.35f;

    // Scene data.
    Text* bandTxt = nullptr;  // the explanation
    Text* info = nullptr;     // the game-info line ("GameDataTxt"), whose place the band takes
    SudokuGrid* sudokuGrid = nullptr;
    DoubleNumMenu* pad = nullptr;

    // The button's and the key's action.
    void NextStep();
    // The hint of the position on the board now, without showing it.
    Hint Current();
    // The explanation of a hint in the chosen language; `marked` is the
    // second stage of a mistake (the wrong cell shown).
    static std::string Explain(const Hint& hint, bool marked = false);
    bool Showing() const { return stage_ != Stage::None; }
    // Fades the explanation and the marks out (nothing when none is shown).
    void Dismiss();

    void OnStart() override;
    void OnFrame(float dt) override;

private:
    enum class Stage { None, Explained, MistakeMarked };
    // Everything a player can change on the board; a difference from the
    // picture taken when the hint was shown means they did something else.
    struct Picture {
        Grid digits{};
        BoardMarks marks{};
        std::array<bool, 81> highlight{};
        const void* selected = nullptr;
        bool padShown = false;
        bool operator==(const Picture&) const = default;
    };

    const GameModel* Game() const;
    const Grid& Solution();
    void Show(const std::string& text);
    void Mark(int cell, float alpha, bool strong);
    void ClearMarks();
    void MarkHint(const Hint& hint);
    Picture TakePicture() const;
    Image* MarkOf(int cell) const;

    Stage stage_ = Stage::None;
    Hint hint_;
    Picture picture_;
    std::optional<Grid> solution_;
    Grid solvedFor_{};
};

}  // namespace tess
