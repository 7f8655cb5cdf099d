#pragma once
// The undo store on "GameMaster": every player action on the board becomes one
// step (a group of records, one per changed cell); undoing a step builds the
// matching redo step and back. The history lives for one scene only.
#include <vector>

#include "board/UndoData.h"
#include "platform/Scene.h"

namespace tess {

class DoubleNumMenu;

class UndoRedo : public Component {
public:
    using Group = std::vector<UndoData>;

    DoubleNumMenu* doubleNumMenu = nullptr;  // set by the board at start
    std::vector<Group> undoStack;            // newest at the back
    std::vector<Group> redoStack;
    Group undosList;    // the pending group of the player action in progress
    Group InUndosList;  // collected while a redo runs
    Group InRedosList;  // collected while an undo runs
    int UndoCount = 0, RedoCount = 0;  // stack sizes, copied every frame

    bool CanUndo() const { return !undoStack.empty(); }
    bool CanRedo() const { return !redoStack.empty(); }

    void InitData();
    void SetUndo(NumButton* nbt, int num);
    void SetUndo(NumButton* nbt, const TagFlags& tags);
    void PushUndo();
    // Drops the pending group unrecorded (the entry that won the game).
    void DiscardPending() { undosList.clear(); }
    void SetNewUndo(NumButton* nbt, int num);
    void SetNewUndo(NumButton* nbt, const TagFlags& tags);
    void InSetUndo(NumButton* nbt, int num);
    void InSetUndo(NumButton* nbt, const TagFlags& tags);
    void InSetRedo(NumButton* nbt, int num);
    void InSetRedo(NumButton* nbt, const TagFlags& tags);
    void InPushUndo();
    void InPushRedo();
    // Undo or redo the newest step; the step's cell when it held exactly one record.
    NumButton* Undo();
    NumButton* Redo();
    void UpdateBtnImg();

    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    void PushNewStep(Group group);
};

}  // namespace tess
