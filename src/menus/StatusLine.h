#pragma once
// The quiet line above the board while playing: mode, level and the running
// time, and the pause button. Paused, a cover hides the board and the timer
// stands still until the player taps the cover or the button again.
#include <string>

#include "menus/GameDataText.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace tess {

class Button;
class Text;
class TimerManager;

class StatusLine : public Component {
public:
    // Set by the scene.
    Text* statusTxt = nullptr;   // "StatusTxt"
    Button* pauseBtn = nullptr;  // "PauseBtn"
    Text* pauseIcon = nullptr;   // the button's glyph
    SceneObject* pauseMask = nullptr;  // over the board, with a Button
    TimerManager* clock = nullptr;  // the play clock: switched off while paused
    std::string pauseGlyph, resumeGlyph;
    // A label shown in this line's place (the game-info line on a short
    // screen): the status text fades out as far as that one shows.
    const Text* givesWayTo = nullptr;
    // The game-info line below this one, and the hint band beside it: while
    // either shows, this line says only the time (they say the rest); beside
    // the band it keeps to its corner (`asideAt`, `asideSize`), clear of it.
    const Text* infoBelow = nullptr;
    const Text* band = nullptr;
    Vec2 textAt, textSize, asideAt, asideSize;
    static constexpr float TextAlpha = 0.92f;

    bool Paused() const { return paused_; }
    void Pause();
    void Resume();
    // "Standard · 1 star · Level 12 · 3'5\"".
    std::string Compose() const;

    void OnStart() override;
    void OnFrame(float dt) override;

private:
    bool paused_ = false;
    // The game on the board and its time: a win moves the game data on to the
    // next one, and the line names the won game at its time until the next starts.
    GameDataText::Played played_ = GameDataText::Played::Now();
    int seconds_ = 0;
};

}  // namespace tess
