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
// Drawing only when something changed. A loop that owns a real display (the
// window; the browser's animation frame) runs like this:
//
//   wait until NextFrameDue() seconds after the last Frame, or input arrives
//   deliver the input; Frame(dt)
//   if (NeedsRedraw()) { Render(backend); present }
//
// NeedsRedraw records what the scene would draw (every sprite, rectangle,
// text, colour, position and clip) and compares its signature with what
// Render drew last (Render then draws that recording: one walk a frame), so any change of the picture asks for a draw however it was made,
// and Invalidate() forces one (the window was exposed; a resize does it by
// itself). NextFrameDue is 0 while something moves: input just arrived, a
// tween changes its value, an Animation runs, a pointer is held, the last
// frame changed the picture, a scene load waits, sliced background work waits
// for frames, or Time::RequestFrame(0) was asked. Otherwise it is the time to
// the next delayed call, RequestFrame or tween that ends its delay or its
// hold (Tween::NextDue), and at most kIdleWakeSeconds: what counts time at
// rest asks for its own frames (the running clock once a second), so a game at
// rest with nothing running wakes only that often. Fixed-step runs (RunFor/RunFrames: tests, headless scripts) step
// every frame as before.
//
// Each input event, each frame and each scene load is one step of the
// preference store: its writes are committed together or not at all. An event
// that asks for a scene load (a new game, a restart of the app's data) stays
// open until that load has run at the end of the next frame, so the new
// scene's first writes belong to the same step.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/FrameStats.h"
#include "platform/PreferenceStore.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace tess {

class Runtime {
public:
    Runtime();
    ~Runtime();

    void SetWindowSize(int widthPx, int heightPx);  // also Screen::width/height
    int WidthPx() const { return width_; }
    int HeightPx() const { return height_; }
    CanvasMapping Mapping() const;

    // The host's monotonic clock in seconds (the window's); without one
    // Time::realtime is the sum of frame times (fixed-step runs).
    void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }
    double Now() const { return clock_ ? clock_() : Time::realtime; }

    void LoadScene(const std::string& name);  // at once (start-up)
    void Frame(float dt);
    // Draws and remembers what it drew. A backend that keeps its picture gets
    // only the area where this frame's draw commands differ from the last
    // it drew (the whole frame after Invalidate()), and nothing when they
    // are the same.
    void Render(RenderBackend& backend);
    // Window pixels the last Render drew (the whole window, its changed area, or 0).
    double LastDrawnPixels() const { return lastDrawnPixels_; }
    Color clearColor{0, 0, 0, 1};  // behind the scene

    // Frame pacing (see the top of this file).
    static constexpr double kIdleWakeSeconds = 5.0;
    bool NeedsRedraw();
    void Invalidate() { invalid_ = true; }
    double NextFrameDue() const;  // seconds after the end of the last Frame
    // The last frame changed the picture and nothing else asks for a frame
    // soon: the frame that follows only looks for what follows from that
    // change. A host that pays for each wake-up (the browser) runs it at
    // once, as a frame of no time, instead of at the next display frame.
    bool ChangedAtRest() const;
    // Fixed-step runs count a frame that needs drawing as drawn, and the step
    // of one that does not as idle time: the figures a window would show. Off
    // by default (it walks the scene once more per frame).
    void SetCountDrawsWhileStepping(bool on) { countDraws_ = on; }

    // Frame figures: frames, drawn frames, idle time, CPU time of update +
    // draw per frame. The loop that sleeps adds its idle time.
    void AddIdleTime(double ms);
    // The FrameStats line of the whole run, or of the frames since the last
    // call with sinceLastCall (which starts a new period).
    std::string FrameStatsLine(bool sinceLastCall);

    // Each frame's share of the sliced background work: a fixed number of
    // steps keeps fixed-step runs repeatable; a real-time loop also sets a
    // time budget.
    int workStepsPerFrame = 4;
    double workBudgetMs = 1e9;

    // Pointers in window pixels; `time` is when the event happened on the
    // clock (< 0: now).
    void PointerDown(int id, float px, float py, double time = -1);
    void PointerMove(int id, float px, float py, double time = -1);
    void PointerUp(int id, float px, float py, double time = -1);
    // Pointers in canvas world units (tests and scripts).
    void PointerDownAt(int id, Vec2 world);
    void PointerMoveAt(int id, Vec2 world);
    void PointerUpAt(int id, Vec2 world);
    void Key(const KeyEvent& e);
    // A change made from outside any event (a script's developer command) as
    // one step of the store, like an event: held open until the scene load it
    // asks for has run.
    void AsStep(const std::function<void()>& change);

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
    void Event(int id, Vec2 world, int kind, double time = -1);
    void Route(int id, Vec2 world, int kind);
    void UpdateHover(int id, Vec2 world);
    // Records the frame into frame_; fromCache: measuring only what the
    // backend drawn to measured before (DrawList::SetMeasureFromCache).
    void Record(bool fromCache);
    // How many of frame_'s first commands the backend's backdrop holds, made
    // anew when those both this frame and the one drawn last begin with
    // changed; 0 for none.
    size_t Backdrop(RenderBackend& backend);
    double DueUnlessChanged() const;  // NextFrameDue as if the picture had not changed
    // Sooner than this, the next frame due is run at its time anyway.
    static constexpr double kSettleAtOnceSeconds = 0.1;
    void CloseFrameRecord();
    void HoldStepForLoad();
    std::function<double()> clock_;
    double eventTime_ = 0;  // of the event being routed
    std::unique_ptr<PreferenceStore::Transaction> loadStep_;  // open from an event to its scene load
    int width_ = 540, height_ = 960;
    // Pacing.
    uint64_t drawnSignature_ = 0;
    bool invalid_ = true;          // nothing drawn yet, or exposed/resized since
    bool pictureChanged_ = false;  // the last NeedsRedraw found a change
    bool inputSinceFrame_ = false;
    bool countDraws_ = false;
    uint64_t lastSignature_ = 0;   // of the last NeedsRedraw
    // This frame's commands (recorded by NeedsRedraw, drawn by Render while
    // recorded_: no frame, input or resize since) and those drawn last, into
    // drawnTo_ when it keeps its picture.
    DrawList frame_, drawn_;
    bool recorded_ = false;
    const RenderBackend* drawnTo_ = nullptr;
    std::vector<DrawCommand> backdrop_;  // the commands in backdropOn_'s backdrop
    const RenderBackend* backdropOn_ = nullptr;
    int backdropW_ = 0, backdropH_ = 0;
    Color backdropClear_;
    bool backdropMadeLast_ = false;  // by the frame drawn last
    double lastDrawnPixels_ = 0;
    // Figures: the frame being measured, the whole run, the current period.
    bool frameOpen_ = false, frameDrawn_ = false;
    double frameCpuMs_ = 0;
    double frameScreens_ = 1;  // the share of the screen the frame drew
    FrameStats total_, period_;
    std::vector<std::unique_ptr<PointerState>> pointers_;
    Vec2 heldAt_;
};

}  // namespace tess
