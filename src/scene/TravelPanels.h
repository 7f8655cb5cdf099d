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
// In the top area (the layout puts it where the hint band goes), over the
// status line, which it hides while a puzzle is typed in.
void BuildEntryBand(SceneObject* sudokuPanel, SceneObject* statusLine, std::vector<Text*>& labels);

}  // namespace tess
