#pragma once
// The game's icon, drawn by code: a 3 x 3 board of rounded tiles on the
// default style's panel colour, the centre tile highlighted with a dot of the
// digit colour. One drawing gives the window icon, the installed hicolor
// icons (PNG and SVG) and the web app's icons (tools/icon).
#include <cstdint>
#include <string>
#include <vector>

namespace tess::app_icon {

enum class Shape {
    Rounded,   // a rounded square with a transparent margin (desktop icons, the window)
    Maskable,  // the background fills the square; the board stays inside the
               // central circle of 80 % that launchers may crop to
};

// size x size pixels, 0xAARRGGBB with straight alpha, row by row from the top.
std::vector<uint32_t> Pixels(int size, Shape shape = Shape::Rounded);
// The same drawing as an SVG document.
std::string Svg(Shape shape = Shape::Rounded);

}  // namespace tess::app_icon
