#pragma once
// One built-in style: seven colours, an optional wallpaper and the jungle flag.
// Filled in with the scene, never written by code.
#include <string>

#include "platform/Math.h"
#include "platform/Sprite.h"

namespace tess {

struct ColorData {
    std::string styleName;  // for people reading the scene; no code reads it
    Color defaultNumColor;
    Color numColor;
    Color panelColor;
    Color highLightColor;
    Color zoneColor;
    Color menuColor;
    Color UITextColor;
    bool hasWallpaper = false;
    SpriteRef wallpaper;
    bool isJungle = false;
};

}  // namespace tess
