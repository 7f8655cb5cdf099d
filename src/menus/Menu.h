#pragma once
// The menu stack on "Game/SudokuPanel/NewMenu": one panel shown at a time,
// the number pad always at the bottom. Pushes and pops slide the container up
// into place; every menu and input sound is played from here.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Scene.h"
#include "state/ColorTypeEnum.h"
#include "state/MenuStack.h"

namespace tess {

class GameDataText;
class SoundEffectManager;

class Menu : public MenuStack {
public:
    GameDataText* dataText = nullptr;
    std::vector<SceneObject*> menuStack;  // back() is the shown panel

    static constexpr float AnimTime = 0.5f;
    static constexpr float AnimDistance = 15.0f;
    Vec2 startPos;
    SoundEffectManager* sound = nullptr;

    void OnCreate() override;

    void PushMenu(SceneObject* obj, bool sound) override;
    // The colour editor for one role: the role is set before it is shown; always with sound.
    void PushMenu(SceneObject* obj, ColorTypeEnum colorType) override;
    void PopMenu(SceneObject* _menu) override;
    void DrawMenu(SceneObject* obj) override;
    void DisDrawMenu(SceneObject* _menu) override;
    void PushAnim() override;
    void Creating(bool isCreat, const std::string& txt) override;
    void Win() override;
    void ShowGameInfo(bool shown) override;
    SceneObject* Top() const override { return menuStack.empty() ? nullptr : menuStack.back(); }

    void ButtonSound() override;
    void menuChangeInSound() override;
    void menuChangeOutSound() override;
    void TagAllSound() override;
    void SelectNumSound() override;
    void SendNumSound() override;

private:
    void Slide();
    bool PopTop(SceneObject* _menu);
};

}  // namespace tess
