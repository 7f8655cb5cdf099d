#pragma once
// The current style: its number and the seven current colours. Process-wide
// state, read directly by every part that colours something as it draws, and
// surviving scene reloads. Only the style manager (style/StyleManager) changes
// it; everyone else reads it here.
#include <string_view>

#include "platform/Math.h"
#include "state/ColorTypeEnum.h"

namespace tess {

class StyleColors {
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
    // Also writes the style number to the store at once.
    static void SetIndex(int value);

    // The current colour of a role (DefaultNumColor for a value outside the roles).
    static Color CurrentColor(ColorTypeEnum role);
    // The store key of a role's custom colour (its name); empty outside the roles.
    static std::string_view ColorKey(ColorTypeEnum role);
};

}  // namespace tess
