#pragma once
// The menu stack on "Game/SudokuPanel/NewMenu": one panel shown at a time,
// the number pad always at the bottom. Pushes and pops slide the container up
// into place; every menu and input sound is played from here.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Scene.h"
#include "style/ColorTypeEnum.h"

namespace tess {

class GameDataText;
class SoundEffectManager;

class Menu : public Component {
public:
    GameDataText* dataText = nullptr;
    std::vector<SceneObject*> menuStack;  // back() is the shown panel

    // Panels, set in the scene; all but the pad start hidden.
    SceneObject* DoubleNumMenu = nullptr;
    SceneObject* MainMenu = nullptr;
    SceneObject* NewGameMenu = nullptr;
    SceneObject* LanguageMenu = nullptr;
    SceneObject* StyleMenu = nullptr;
    SceneObject* CustomMenu = nullptr;
    SceneObject* ColorMenu = nullptr;
    SceneObject* WinMenu = nullptr;
    SceneObject* creatingField = nullptr;
    SceneObject* clearNumField = nullptr;

    static constexpr float AnimTime = 0.5f;
    static constexpr float AnimDistance = 15.0f;
    Vec2 startPos;
    SoundEffectManager* sound = nullptr;

    void OnCreate() override;

    void PushMenu(SceneObject* obj, bool sound);
    // The colour editor for one role: the role is set before it is shown; always with sound.
    void PushMenu(SceneObject* obj, ColorTypeEnum colorType);
    void PopMenu(SceneObject* _menu);
    void DrawMenu(SceneObject* obj);
    void DisDrawMenu(SceneObject* _menu);
    void PushAnim();
    void PopAnim();
    void Creating(bool isCreat, const std::string& txt);
    void Win();
    SceneObject* Top() const { return menuStack.empty() ? nullptr : menuStack.back(); }

    void ButtonSound();
    void menuChangeInSound();
    void menuChangeOutSound();
    void TagAllSound();
    void SelectNumSound();
    void SendNumSound();

private:
    void Slide();
    bool PopTop(SceneObject* _menu);
};

}  // namespace tess
