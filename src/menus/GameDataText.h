#pragma once
// The game-info line on "GameDataTxt": mode, level and puzzle number. Fades
// in and out at the start of each game.
#include <string>

#include "platform/Scene.h"
#include "state/GameTypes.h"

namespace tess {

class Text;

class GameDataText : public Component {
public:
    Text* dataTxt = nullptr;  // set in the scene

    static constexpr float FadeTime = 1.5f;

    void OnStart() override;

    // What the line names: the game data's mode, levels and puzzle number.
    struct Played {
        GameMode mode = GameMode::Standard;
        StandardLevel standardLevel = StandardLevel::Easy;
        GenerateLevel generateLevel = GenerateLevel::G42;
        int bankIndex = 0;
        static Played Now();
    };
    // Mode, level and puzzle number as the language says them ("Standard · 1 star · Level 12").
    static std::string Describe(const Played& played = Played::Now());
    static std::string DescribeTravel(GameMode mode);

    void UpdateText();
    void DrawStandard();
    void DrawGenerate();
    void DrawTravel();
    void Draw();     // fade to full opacity
    void DisDraw();  // fade to transparent
};

}  // namespace tess
