#pragma once
// The main loop around the scene, shared by the window, the headless script
// runner and the play harness. It owns the pointer routing and does one
// frame in a fixed order:
//   0. a slice of the background work (BackgroundWork), so whatever waits
//      on it sees it finished in the same frame
//   1. pending OnStart steps
//   2. OnFrame of every active, enabled component (tree order)
//   3. tweens, then delayed calls, then the audio backend's clock
//   4. enter/exit re-evaluated for pressed pointers (an object appearing
//      under a still finger is entered)
//   5. queued destroys, then a pending scene load
// Input (pointers, keys) arrives between frames.
//
// Each input event, each frame and each scene load is one step of the
// preference store: its writes are committed together or not at all. An event
// that asks for a scene load (a new game, a restart of the app's data) stays
// open until that load has run at the end of the next frame, so the new
// scene's first writes belong to the same step.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/PreferenceStore.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"

namespace tess {

class Runtime {
public:
    Runtime();
    ~Runtime();

    void SetWindowSize(int widthPx, int heightPx);  // also Screen::width/height
    int WidthPx() const { return width_; }
    int HeightPx() const { return height_; }
    CanvasMapping Mapping() const;

    void LoadScene(const std::string& name);  // at once (start-up)
    void Frame(float dt);
    void Render(RenderBackend& backend);
    Color clearColor{0, 0, 0, 1};  // behind the scene

    // Each frame's share of the sliced background work: a fixed number of
    // steps keeps fixed-step runs repeatable; a real-time loop also sets a
    // time budget.
    int workStepsPerFrame = 4;
    double workBudgetMs = 1e9;

    // Pointers in window pixels.
    void PointerDown(int id, float px, float py);
    void PointerMove(int id, float px, float py);
    void PointerUp(int id, float px, float py);
    // Pointers in canvas world units (tests and scripts).
    void PointerDownAt(int id, Vec2 world);
    void PointerMoveAt(int id, Vec2 world);
    void PointerUpAt(int id, Vec2 world);
    void Key(const KeyEvent& e);

    // What a pointer at a world position would hit (topmost receiver), for scripts and tests.
    SceneObject* HitTest(Vec2 world) const;

    // Driving helpers used by the script runner and the play harness.
    void Tap(SceneObject* o);             // down on its centre, one frame, up
    void Press(SceneObject* o);           // down on its centre, keeps it down
    void MoveTo(SceneObject* o);          // moves the held pointer to its centre
    void Release();                       // up where the held pointer is
    void RunFor(float seconds, float step = 1.0f / 60.0f);
    void RunFrames(int frames, float step = 1.0f / 60.0f);

private:
    struct PointerState;
    void Event(int id, Vec2 world, int kind);
    void Route(int id, Vec2 world, int kind);
    void UpdateHover(int id, Vec2 world);
    void HoldStepForLoad();
    std::unique_ptr<PreferenceStore::Transaction> loadStep_;  // open from an event to its scene load
    int width_ = 540, height_ = 960;
    std::vector<std::unique_ptr<PointerState>> pointers_;
    Vec2 heldAt_;
};

}  // namespace tess
