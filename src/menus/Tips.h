#pragma once
// The first-run tips panel: pops up, waits and leaves by itself. Its look is
// the child "Card", which steps aside while a menu or the win card is open
// on the menu stack (the tip would cover them); the timing goes on.
#include "platform/Scene.h"

namespace tess {

class Menu;

class Tips : public Component {
public:
    void OnShown() override;
    void OnFrame(float dt) override;

    void DrawTips();
    void ExitTips();

private:
    Menu* menu_ = nullptr;
    SceneObject* card_ = nullptr;  // a child: lives as long as this component
};

}  // namespace tess
