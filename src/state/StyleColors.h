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
    // Entries and panel a little deeper than first planned, so that entries
    // and the game-info line can be read (style/Contrast.h).
    static constexpr Color InitialNumColor = Color::Bytes(39, 103, 105);
    static constexpr Color InitialPanelColor = Color::Bytes(0, 128, 156);
    static constexpr Color InitialHighLightColor{0.64705884f, 0.9843137f, 1, 1};
    static constexpr Color InitialZoneColor{1, 1, 1, 1};
    static constexpr Color InitialMenuColor{1, 1, 1, 1};
    static constexpr Color InitialUITextColor = Color::Bytes(95, 95, 95);

    // 0..n-1 a built-in style, -1 the custom style.
    static inline int index = 0;

    static inline Color DefaultNumColor = InitialDefaultNumColor;
    static inline Color NumColor = InitialNumColor;
    static inline Color PanelColor = InitialPanelColor;
    static inline Color HighLightColor = InitialHighLightColor;
    static inline Color ZoneColor = InitialZoneColor;
    static inline Color MenuColor = InitialMenuColor;
    static inline Color UITextColor = InitialUITextColor;

    // The pencil marks' colour: the interface text colour at 180 of 255, so
    // that marks stay readable on dark boards too.
    static constexpr float TagAlpha = 1.0f;  // marks are small: full ink to read at 4.5:1
    static Color TagColor() { return UITextColor.WithAlpha(TagAlpha); }

    static int Index() { return index; }
    // Also writes the style number to the store at once.
    static void SetIndex(int value);

    // The current colour of a role (DefaultNumColor for a value outside the roles).
    static Color CurrentColor(ColorTypeEnum role);
    // The store key of a role's custom colour (its name); empty outside the roles.
    static std::string_view ColorKey(ColorTypeEnum role);
};

}  // namespace tess
