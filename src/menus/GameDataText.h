#pragma once
// The game-info line on "GameDataTxt": mode, level and puzzle number. Fades
// in and out at the start of each game.
#include "platform/Scene.h"

namespace tess {

class Text;

class GameDataText : public Component {
public:
    Text* dataTxt = nullptr;  // set in the scene

    static constexpr float FadeTime = 1.5f;

    void OnStart() override;

    void UpdateText();
    void DrawStandard();
    void DrawGenerate();
    void DrawTravel();
    void Draw();     // fade to full opacity
    void DisDraw();  // fade to transparent
};

}  // namespace tess
