#pragma once
// The panels of puzzles that travel (menus/TravelMenus.h): the share, travel
// and message panels of the menu container (made by the scene, filled here)
// and the entry band over the board. Static labels go into `labels`.
#include <vector>

#include "platform/Scene.h"

namespace tess {

class Text;

void BuildShareMenu(SceneObject* panel);  // its captions change with its state: set by the panel
void BuildTravelMenu(SceneObject* panel, std::vector<Text*>& labels);
void BuildAskMenu(SceneObject* panel);
// At the hint band's place, which has nothing to say while a puzzle is typed in.
void BuildEntryBand(SceneObject* sudokuPanel, float y, Vec2 size, std::vector<Text*>& labels);

}  // namespace tess
