#pragma once
// The seven colour roles every coloured widget belongs to.
#include <cstdint>

namespace tess {

enum class ColorTypeEnum : int32_t {
    DefaultNumColor = 0,  // given digits, error markers, statistics and about texts
    NumColor = 1,         // entered digits, selection frames, picker background
    PanelColor = 2,       // the background panel
    HighLightColor = 3,   // highlights of cells and pad buttons
    ZoneColor = 4,        // zones, game-info line, picker labels, statistics/about backgrounds
    MenuColor = 5,        // menu backgrounds
    UITextColor = 6,      // interface icons and labels
};

}  // namespace tess
