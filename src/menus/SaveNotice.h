#pragma once
// The notice that progress cannot be saved, on "SaveNotice": pops up over the
// top of the screen once each time saving starts to fail, stays a few seconds
// and leaves by itself. It says why: no room, storage refused (a read-only
// file, a browser that blocks storage), the game open in another window, or
// a plain write failure. It speaks the
// player's language through the text table; until a save succeeds again it
// does not come back, not even in the next scene.
#include "platform/Scene.h"

namespace tess {

class SaveNotice : public Component {
public:
    SceneObject* panel = nullptr;  // the pill with the icon and the text, inactive until shown

    static constexpr float ShowTime = 5.0f;  // seconds on screen

    void OnStart() override;
    void OnFrame(float dt) override;

    void Show();
    void Hide();
    static void ResetShown() { shownFailure = 0; }

private:
    static inline int shownFailure = 0;  // process-wide: the failure last told
    float left_ = 0;
};

}  // namespace tess
