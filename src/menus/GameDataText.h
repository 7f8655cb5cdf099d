#pragma once
// The game-info line on "GameDataTxt": mode, level and puzzle number. Fades
// in and out at the start of each game.
#include <string>

#include "platform/Scene.h"

namespace tess {

class Text;

class GameDataText : public Component {
public:
    Text* dataTxt = nullptr;  // set in the scene

    static constexpr float FadeTime = 1.5f;

    void OnStart() override;

    // Mode, level and puzzle number as the language says them ("Standard · 1 star · Level 12").
    static std::string Describe();
    static std::string DescribeTravel();

    void UpdateText();
    void DrawStandard();
    void DrawGenerate();
    void DrawTravel();
    void Draw();     // fade to full opacity
    void DisDraw();  // fade to transparent
};

}  // namespace tess
