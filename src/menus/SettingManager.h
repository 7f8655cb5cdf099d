#pragma once
// App-level settings applied at scene start: one touch, 60 frames a second,
// the interface scaling that shows the whole layout on every screen shape, the
// first-run tips, no screen sleep;
// the store is written to disk when the app quits.
#include "platform/Scene.h"

namespace tess {

class SettingManager : public Component {
public:
    SceneObject* tips = nullptr;  // set in the scene, hidden there

    void OnCreate() override;
    void OnShown() override;
    void OnStart() override;
    void OnApplicationQuit() override;

    // Deletes every stored key and reloads the scene "Main".
    void DeleteAll();
};

}  // namespace tess
