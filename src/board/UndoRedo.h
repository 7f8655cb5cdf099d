#pragma once
// Undo and redo on "GameMaster", a view of the game model's history: the
// pad's undo and redo buttons follow it, and its Undo and Redo take back or
// replay one whole move, then select the move's cell when it changed one
// cell only.
#include "model/GameModel.h"
#include "platform/Scene.h"

namespace tess {

class DoubleNumMenu;
class SudokuGrid;

class UndoRedo : public Component {
public:
    DoubleNumMenu* doubleNumMenu = nullptr;  // set in the scene
    SudokuGrid* board = nullptr;             // set in the scene
    int UndoCount = 0, RedoCount = 0;        // the history's sizes, as last told

    bool CanUndo() const { return model_ && model_->CanUndo(); }
    bool CanRedo() const { return model_ && model_->CanRedo(); }

    // Follows this game's history from now on.
    void Follow(GameModel& model);
    void Undo();
    void Redo();
    void UpdateBtnImg();

private:
    void Step(bool redo);

    GameModel* model_ = nullptr;
    GameModel::Subscription subscription_;
};

}  // namespace tess
