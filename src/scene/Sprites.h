#pragma once
// The shared sprites of the scene "Main", painted by code once per process
// (white; the Image colour tints them). Board-only sprites live with the
// board templates.
#include "platform/Sprite.h"

namespace tess::sprites {

inline constexpr float kRoundButtonSize = 132;  // diameter of the round function buttons
inline constexpr float kCardRadius = 44;        // corners of Card(), e.g. for a shadow that follows a panel

SpriteRef Card();        // panels and menus: large rounded corners
SpriteRef Button();      // pad keys: medium rounded corners
SpriteRef Pill();        // wide buttons with text
SpriteRef Circle();      // discs
SpriteRef RoundButton(); // round function buttons (a rounded square, so shadows follow it)
SpriteRef TagOn();       // a pencil mark the selected cell holds: a filled dot
SpriteRef TagOff();      // one it does not hold: a ring
SpriteRef GroupLeft();   // background of the pad group on the left: outer corners rounder
SpriteRef GroupRight();  // and of the group on the right

}  // namespace tess::sprites
