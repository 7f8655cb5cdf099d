#pragma once
// Scene content of the appearance menus (style menu, custom-colour menu,
// colour editor) and of the style manager on "StyleMaster".
//
// The panel builders fill a panel the scene has already made (card, shadow,
// hidden) and add its component. Labels that show a text of the text table go
// into `labels` at their UITextIndex, unless that place is already taken.
#include <vector>

#include "platform/Scene.h"

namespace tess {

class StyleManager;
class Text;

SceneObject* BuildStyleMenu(SceneObject* panel, std::vector<Text*>& labels);
SceneObject* BuildCustomMenu(SceneObject* panel, std::vector<Text*>& labels);
SceneObject* BuildColorMenu(SceneObject* panel, std::vector<Text*>& labels);

// The root "StyleMaster" with its style manager, wired to what the scene holds
// so far below "Game": the background, a wallpaper (made here), the board's
// zones and shadow, a shadow under the menu container (made here), the menu
// panels, the long-press picker and every other widget drawn in a role's
// colour. Build it after "Game" is complete.
StyleManager* BuildStyleMaster(Scene& scene);

}  // namespace tess
