#pragma once
// The win panel: the next game at once, or a choice of mode and level.
// Everything is looked up when the panel is shown and forgotten when hidden.
#include "platform/Scene.h"
#include "platform/Widgets.h"

namespace tess {

class GameController;
class Menu;

class WinMenu : public Component {
public:
    Menu* menu = nullptr;
    GameController* game = nullptr;
    Button* gameModeBtn = nullptr;
    Button* nextGameBtn = nullptr;

    void OnShown() override;
    void OnHidden() override;

    void AddLisener();
    void RemoveLisener();
    void GameModeOnClick();
    void NextGame();

private:
    Subscriptions subscriptions_;
};

}  // namespace tess
