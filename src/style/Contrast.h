#pragma once
// Whether a set of style colours can be read: the contrast ratio (the WCAG
// formula over relative luminance, 1 to 21) of what the board and the
// game-info line draw against what they are drawn on. Digits, pencil marks
// and the info line need 4.5:1; conflict markers and the selection frame 3:1.
// The built-in styles are tested against it and the custom editor's random
// colours are drawn again until they pass.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "style/ColorData.h"
#include "state/ColorTypeEnum.h"

namespace tess {

class Contrast {
public:
    static constexpr float Text = 4.5f;
    static constexpr float Marks = 3.0f;

    struct Check {
        std::string what;
        float ratio = 0;
        float minimum = 0;
        bool Passes() const { return ratio >= minimum; }
    };

    // `infoBackdrop`: what the game-info line is drawn on (the panel colour, or
    // the wallpaper behind it).
    static std::vector<Check> Checks(const ColorData& style, Color infoBackdrop);
    static bool Readable(const ColorData& style, Color infoBackdrop);
    // The smallest ratio over its minimum (>= 1 when everything passes).
    static float Margin(const ColorData& style, Color infoBackdrop);
    // The custom style (no wallpaper: the line is drawn on the panel).
    static float Margin(const ColorData& custom) { return Margin(custom, custom.panelColor); }
    // The current colours as a style, and one of its roles.
    static ColorData Current();
    static Color& Role(ColorData& style, ColorTypeEnum role);

    // Random colours are drawn again until they pass, at most this many times
    // (the best draw is kept if none does).
    static constexpr int MaxDraws = 20000;

    static float Luminance(Color c);
    static float Ratio(Color a, Color b);
    // `top` at its alpha over the opaque `bottom`.
    static Color Over(Color top, Color bottom);
    // The average colour of a sprite's pixels in a band of its picture
    // (fractions of its width and height from the top left), painted at w x h.
    static Color Average(const Sprite& sprite, float x0, float y0, float x1, float y1, int w = 216, int h = 384);

    // The wash under a conflicting cell's digit (over the zone or the highlight).
    static constexpr Color ErrorWash = Color::Bytes(222, 44, 44, 31);
    // Where the game-info line sits on the screen, as fractions from the top left.
    static constexpr float InfoTop = 0.034f, InfoBottom = 0.081f, InfoLeft = 0.04f, InfoRight = 0.96f;
};

}  // namespace tess
