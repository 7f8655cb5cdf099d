#pragma once
// App-level settings applied at scene start: one touch, 60 frames a second,
// the interface scaling for wide screens, the first-run tips, no screen sleep;
// the store is written to disk when the app quits.
#include "platform/Scene.h"

namespace tess {

class SettingManager : public Component {
public:
    SceneObject* tips = nullptr;  // set in the scene, hidden there

    // Below this height / width the interface follows the screen height.
    static constexpr float kTallRatio = 1.65f;

    void OnCreate() override;
    void OnShown() override;
    void OnStart() override;
    void OnApplicationQuit() override;

    // Deletes every stored key and reloads the scene "Main".
    void DeleteAll();
};

}  // namespace tess
