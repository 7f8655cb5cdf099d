/*
 * Gives tests a component whose callbacks append to a journal owned by the test. Several recorders
 * can share one journal, told apart by their tags, so the order of calls across objects shows up
 * in a single sequence.
 */
#pragma once
// A component that writes every step it receives into a shared journal, as
// "tag:step", so tests can compare whole sequences.
#include <string>
#include <vector>

#include "platform/Scene.h"

namespace tess::testing {

using Journal = std::vector<std::string>;

// The journal is not owned and must outlive the component, since OnDestroy still writes to it.
class Recorder : public Component {
public:
    Recorder(Journal* journal, std::string tag, bool receives = false)
        : journal_(journal), tag_(std::move(tag)), receives_(receives) {}

    bool ReceivesPointer() const override { return receives_; }
    void OnCreate() override { Note("create"); }
    void OnShown() override { Note("shown"); }
    void OnHidden() override { Note("hidden"); }
    void OnStart() override { Note("start"); }
    void OnFrame(float) override {
        if (recordFrames) Note("frame");
    }
    void OnDestroy() override { Note("destroy"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerDrag(const PointerEvent&) override { Note("drag"); }
    // The key is noted whether or not it is consumed; consumesKeys only sets the answer given to
    // the caller.
    bool OnKey(const KeyEvent&) override {
        Note("key");
        return consumesKeys;
    }

    // Off by default, so that frames do not crowd the other steps out of the journal.
    bool recordFrames = false;
    bool consumesKeys = false;

private:
    void Note(const char* step) { journal_->push_back(tag_ + ":" + step); }
    Journal* journal_;
    std::string tag_;
    bool receives_;
};

}  // namespace tess::testing
