#pragma once
// The new-game menu: steps through the five standard levels and the puzzles
// reached in each, or starts a generated puzzle of 42, 36, 30 or 26 givens
// (under a mask until 50 standard puzzles are finished). The selection lives
// only while the panel is shown.
//
// A level's picture is an icon glyph string (a row of stars) drawn by the
// Text of "StandardSelect/LevelImg/LevelIndexImg".
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "state/GameTypes.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"

namespace tess {

class GameController;
class Menu;

class NewGameMenu : public Component {
public:
    std::array<std::string, 5> levelSprites;  // scene data, index = StandardLevel

    Menu* menu = nullptr;
    GameController* game = nullptr;
    Button* generate42Btn = nullptr;
    Button* generate36Btn = nullptr;
    Button* generate30Btn = nullptr;
    Button* generate26Btn = nullptr;
    Button* backBtn = nullptr;
    StandardLevel selectLevel = StandardLevel::Easy;
    int selectIndex = 0;
    int selectMaxIndex = 0;
    SceneObject* generateMask = nullptr;
    Text* levelImg = nullptr;
    Text* indexTxt = nullptr;
    Button* lastLevelBtn = nullptr;
    Button* nextLevelBtn = nullptr;
    Button* lastIndexBtn = nullptr;
    Button* nextIndexBtn = nullptr;
    Button* startBtn = nullptr;

    void OnShown() override;
    void OnHidden() override;

    void AddLisener();
    void RemoveLisener();

    void InitData();
    void UpdateUI();
    void LoadData();
    void SetIndexTxt();
    void LastLevel();
    void NextLevel();
    void LastIndex();
    void NextIndex();
    void StartStandard();
    void StartNewStandard(StandardLevel level, int index);
    void StartGenerate(GenerateLevel level);
    void Back();
    static bool Check50Games();

private:
    void ShowLevel();
    Subscriptions subscriptions_;
};

}  // namespace tess
