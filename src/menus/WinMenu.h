#pragma once
// The win panel: the next game at once, or a choice of mode and level.
// Everything is looked up when the panel is shown and forgotten when hidden.
#include "platform/Scene.h"

namespace tess {

class Button;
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
    int gameModeHandle_ = 0;
    int nextGameHandle_ = 0;
};

}  // namespace tess
