#pragma once
// Marks the widget of its object as drawn in a colour role's colour, so the
// style manager recolours it with that role. The role is set where the widget
// is built, never guessed from the colour it happens to have.
#include "platform/Scene.h"
#include "state/ColorTypeEnum.h"

namespace tess {

class ColorRole : public Component {
public:
    ColorRole(ColorTypeEnum role, bool keepAlpha) : role(role), keepAlpha(keepAlpha) {}

    ColorTypeEnum role;
    // Built translucent: recolouring keeps the widget's own alpha. Opaque
    // widgets in the interface colour join the interface icons and labels.
    bool keepAlpha;
};

}  // namespace tess
