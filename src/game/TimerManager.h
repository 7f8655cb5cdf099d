#pragma once
// The play clock: each frame's time goes to the game model's play time
// (GameSave writes it to "Timer" every ten seconds, so a resumed game loses at
// most ten seconds). Also the time's words in the chosen language.
#include <string>

#include "model/GameModel.h"
#include "platform/Scene.h"

namespace tess {

class TimerManager : public Component {
public:
    // The longest time kept, in seconds: a stored or running time past it stays there.
    static constexpr int MaxSeconds = GameModel::MaxSeconds;

    GameModel* model = nullptr;  // set by the scene builder

    // Hours, minutes and seconds in the current language ("1时2分5秒",
    // "1:2'5\""), leaving out zero hours and, below an hour, zero minutes.
    static std::string FormatSeconds(int seconds);

    void OnFrame(float dt) override;
};

}  // namespace tess
