#pragma once
// The style manager on "StyleMaster". This file holds its process-wide state:
// the current style number and the seven current colours, read directly by
// every part that colours something as it draws. Only the style manager
// changes the colours; they survive scene reloads.
#include "platform/Math.h"
#include "platform/Scene.h"
#include "style/ColorTypeEnum.h"

namespace tess {

class StyleManager : public Component {
public:
    // The initial colours, before any style has been applied.
    static constexpr Color InitialDefaultNumColor{0.27450982f, 0.27450982f, 0.27450982f, 1};
    static constexpr Color InitialNumColor{0.27450982f, 0.72156864f, 0.7372549f, 1};
    static constexpr Color InitialPanelColor{0, 0.5137255f, 0.62352943f, 1};
    static constexpr Color InitialHighLightColor{0.64705884f, 0.9843137f, 1, 1};
    static constexpr Color InitialZoneColor{1, 1, 1, 1};
    static constexpr Color InitialMenuColor{1, 1, 1, 1};
    static constexpr Color InitialUITextColor{0.39215687f, 0.39215687f, 0.39215687f, 1};

    // 0..n-1 a built-in style, -1 the custom style.
    static inline int index = 0;

    static inline Color DefaultNumColor = InitialDefaultNumColor;
    static inline Color NumColor = InitialNumColor;
    static inline Color PanelColor = InitialPanelColor;
    static inline Color HighLightColor = InitialHighLightColor;
    static inline Color ZoneColor = InitialZoneColor;
    static inline Color MenuColor = InitialMenuColor;
    static inline Color UITextColor = InitialUITextColor;

    // The pencil marks' colour; part of no style.
    static constexpr Color TagColor{0.39215687f, 0.39215687f, 0.39215687f, 0.7058824f};

    static int Index() { return index; }
    // Also writes "StyleIndex" at once.
    static void SetIndex(int value);

    // The current colour of a role (DefaultNumColor for a value outside the roles).
    static Color CurrentColor(ColorTypeEnum role);
};

}  // namespace tess
