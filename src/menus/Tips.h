#pragma once
// The first-run tips panel: pops up, waits and leaves by itself.
#include "platform/Scene.h"

namespace tess {

class Tips : public Component {
public:
    void OnShown() override;

    void DrawTips();
    void ExitTips();
};

}  // namespace tess
