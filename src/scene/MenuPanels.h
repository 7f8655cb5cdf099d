#pragma once
// Content of the main, new-game and language panels of the menu container.
// Each builder fills a panel that the scene has already made (card, shadow,
// hidden) and adds its component. Labels that show a text of the text table
// go into `labels` at their UITextIndex, unless that place is already taken.
#include <vector>

#include "platform/Scene.h"

namespace tess {

class Text;

SceneObject* BuildMainMenu(SceneObject* panel, std::vector<Text*>& labels);
SceneObject* BuildNewGameMenu(SceneObject* panel, std::vector<Text*>& labels);
// The practice panel: the techniques a page at a time.
void BuildPracticeMenu(SceneObject* panel, std::vector<Text*>& labels);
SceneObject* BuildLanguageMenu(SceneObject* panel);

}  // namespace tess
