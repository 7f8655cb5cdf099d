#pragma once
// The menu stack as the rest of the game sees it: one panel shown at a time
// over the number pad, pushed and popped with their sounds. The menus
// implement it (menus/Menu on "Game/SudokuPanel/NewMenu"); the board, the
// controller, the style and text menus reach it through this interface
// (Get<MenuStack>() / FindAbove<MenuStack>()) and never include the menus.
#include <string>

#include "platform/Scene.h"
#include "state/ColorTypeEnum.h"

namespace tess {

class MenuStack : public Component {
public:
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

    // Shows obj on top (the container slides into place).
    virtual void PushMenu(SceneObject* obj, bool sound) = 0;
    // The colour editor for one role: the role is set before it is shown; always with sound.
    virtual void PushMenu(SceneObject* obj, ColorTypeEnum colorType) = 0;
    // Hides obj when it is the top; the pad is never popped.
    virtual void PopMenu(SceneObject* menu) = 0;
    // Push and pop without the slide or a sound.
    virtual void DrawMenu(SceneObject* obj) = 0;
    virtual void DisDrawMenu(SceneObject* menu) = 0;
    virtual SceneObject* Top() const = 0;
    // The container slides into place (without changing the stack).
    virtual void PushAnim() = 0;
    // Shows (or hides) the "creating" panel with that text while a new game is made.
    virtual void Creating(bool isCreat, const std::string& txt) = 0;
    // The game is won: the win panel goes on top.
    virtual void Win() = 0;
    // The game-info line fades in (shown) or out.
    virtual void ShowGameInfo(bool shown) = 0;

    virtual void ButtonSound() = 0;
    virtual void menuChangeInSound() = 0;
    virtual void menuChangeOutSound() = 0;
    virtual void TagAllSound() = 0;
    virtual void SelectNumSound() = 0;
    virtual void SendNumSound() = 0;
};

}  // namespace tess
