#pragma once
// The built-in colour styles of the scene "Main". The first one is the
// scene's own colours (a stored style 0 applies nothing at start); from the
// fourth on each has a wallpaper painted by code, and one plays the jungle
// music.
#include <vector>

#include "style/ColorData.h"

namespace tess {

// The same list on every call; wallpapers are shared sprites painted on first draw.
const std::vector<ColorData>& BuiltInStyles();

}  // namespace tess
