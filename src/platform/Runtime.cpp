/*
 * Advances the scene one frame at a time, routes pointer and key input to its components, and
 * draws only the parts of the window whose commands changed. Frame steps the scene. NeedsRedraw
 * then records the draw commands into frame_ and compares their signature with the last drawn.
 * Render replays that recording, re-recording it when it no longer fits, and swaps it into drawn_
 * for the next comparison. Input goes through Event or Key, which drop the recording and make the
 * next frame due at once. Frame figures stay open after Frame returns, so that NeedsRedraw and
 * Render can add their CPU time to the same frame.
 */
#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Audio.h"
#include "platform/BackgroundWork.h"
#include "platform/InvokeScheduler.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace tess {

// One entry per pointer id. A finger's entry goes when it lifts, while the mouse (id 0) normally
// keeps its entry because it hovers without a press. The entries sit behind unique_ptr, so their
// addresses hold when pointers_ grows.
struct Runtime::PointerState {
    int id = 0;
    bool pressed = false;
    bool ignored = false;  // a second finger while multi-touch is off
    Vec2 at;
    // Read through Get() each time and tested, since the object may be gone before the up arrives.
    ObjectRef target;                // the receiver that got the down
    std::vector<ObjectRef> hovered;  // outermost first
};

namespace {

enum RouteKind { kDown, kMove, kUp };

// Blocking and receiving are separate: an object that only blocks still stops the pointer from
// reaching what lies beneath it, and ReceiverAbove then looks for a receiver among its parents.
bool Blocks(const SceneObject* o) {
    for (auto& c : o->Components())
        if (c->BlocksPointer() && c->ActiveAndEnabled()) return true;
    return false;
}

bool Receives(const SceneObject* o) {
    for (auto& c : o->Components())
        if (c->ReceivesPointer() && c->ActiveAndEnabled()) return true;
    return false;
}

// A rectangle with a zero or negative side holds no point, whatever Contains would say about its
// edges.
bool Inside(const Rect& r, Vec2 p) { return r.size.x > 0 && r.size.y > 0 && r.Contains(p); }

// The topmost (last drawn) active object under p that blocks pointers.
SceneObject* TopmostAt(SceneObject* o, Vec2 p) {
    // An inactive or destroyed object takes its whole subtree out of the search.
    if (!o->ActiveSelf() || o->IsDestroyed()) return nullptr;
    const Rect r = o->WorldRect();
    // Only a clipping parent limits its children; without clipping, a child that reaches outside
    // its parent can still be hit there.
    if (o->clipChildren && !Inside(r, p)) return nullptr;
    // Children are drawn over their parent and later ones over earlier ones, so the search runs
    // from the last child back and tries the object itself last.
    for (size_t i = o->ChildCount(); i-- > 0;)
        if (SceneObject* hit = TopmostAt(o->ChildAt(i), p)) return hit;
    return Inside(r, p) && Blocks(o) ? o : nullptr;
}

SceneObject* TopmostAt(const Scene* scene, Vec2 p) {
    if (!scene) return nullptr;
    const auto& roots = scene->Roots();
    for (size_t i = roots.size(); i-- > 0;)
        if (SceneObject* hit = TopmostAt(roots[i].get(), p)) return hit;
    return nullptr;
}

// The nearest receiver, starting with o itself, so a press on a blocking child counts for the
// receiving parent around it.
SceneObject* ReceiverAbove(SceneObject* o) {
    for (; o; o = o->Parent())
        if (Receives(o)) return o;
    return nullptr;
}

// Calls fn on the receivers of o, over a snapshot (a handler may add components).
template <class Fn> void ToReceivers(SceneObject* o, Fn fn) {
    if (!o) return;
    std::vector<Component*> list;
    for (auto& c : o->Components())
        if (c->ReceivesPointer() && c->ActiveAndEnabled()) list.push_back(c.get());
    // Tested again because an earlier handler may have switched this component off. The list holds
    // plain pointers, so the components must stay allocated until the loop ends.
    for (Component* c : list)
        if (c->ActiveAndEnabled()) fn(c);
}

// Like ToReceivers but without asking ReceivesPointer: enter and exit go to every active component
// of the object.
template <class Fn> void ToComponents(SceneObject* o, Fn fn) {
    if (!o) return;
    std::vector<Component*> list;
    for (auto& c : o->Components()) list.push_back(c.get());
    for (Component* c : list)
        if (c->ActiveAndEnabled()) fn(c);
}

}  // namespace

Runtime::Runtime() {
    Screen::width = width_;
    Screen::height = height_;
}

Runtime::~Runtime() = default;

void Runtime::SetWindowSize(int widthPx, int heightPx) {
    // At least one pixel each way, so a minimised window reported as 0 by 600 becomes 1 by 600 and
    // later divisions by the area stay defined.
    widthPx = std::max(1, widthPx);
    heightPx = std::max(1, heightPx);
    // Compared before the new size is stored; a call with the same size drops the recording but
    // does not force a full redraw.
    if (widthPx != width_ || heightPx != height_) invalid_ = true;
    recorded_ = false;
    width_ = widthPx;
    height_ = heightPx;
    Screen::width = width_;
    Screen::height = height_;
}

CanvasMapping Runtime::Mapping() const { return CanvasMapping::For(SceneManager::Current(), width_, height_); }

void Runtime::LoadScene(const std::string& name) {
    PreferenceStore::Transaction step;
    recorded_ = false;
    SceneManager::LoadSceneNow(name);
}

void Runtime::AsStep(const std::function<void()>& change) {
    PreferenceStore::Transaction step;
    SceneManager::Busy busy;
    recorded_ = false;
    change();
    // Runs while step is still open, so that the store's step passes on to loadStep_ without a
    // gap.
    HoldStepForLoad();
}

// Keeps one step open however many events ask for a load before it runs; Frame closes it after the
// load.
void Runtime::HoldStepForLoad() {
    if (SceneManager::HasPendingLoad() && !loadStep_) loadStep_ = std::make_unique<PreferenceStore::Transaction>();
}

void Runtime::Frame(float dt) {
    // The previous frame's figures can only be closed here, since its drawing happened after Frame
    // returned.
    CloseFrameRecord();
    const double start = FrameStats::ThreadCpuMs();
    frameOpen_ = true;
    frameDrawn_ = false;
    frameScreens_ = 1;
    frameCpuMs_ = 0;
    inputSinceFrame_ = false;
    recorded_ = false;
    // Cleared before the components run, so a request for a frame lasts for one frame and has to
    // be renewed.
    Time::requestedIn = -1;
    PreferenceStore::Transaction step;
    Time::deltaTime = dt;
    Time::time += dt;
    Time::realtime = clock_ ? clock_() : Time::realtime + dt;
    ++Time::frameCount;
    BackgroundWork::RunSlices(workStepsPerFrame, workBudgetMs);
    {
    // The braces end Busy before ProcessPendingLoad, so a load asked for by a component waits
    // until no scene code is running.
    SceneManager::Busy busy;
    if (Scene* s = SceneManager::Current()) {
        s->RunPendingStarts();
        s->RunFrame(dt);
    }
    Tween::Advance(dt);
    // The current scene is fetched anew for each stage instead of being kept across calls into
    // handlers.
    if (Scene* s = SceneManager::Current()) s->RunInvokes(dt);
    Audio::Backend().Advance(dt);
    // A pressed pointer that stands still still enters what appears under it.
    eventTime_ = Time::realtime;
    // Goes by index and rereads the size, because enter and exit handlers run inside the loop and
    // could change pointers_.
    for (size_t i = 0; i < pointers_.size(); ++i)
        if (pointers_[i]->pressed && !pointers_[i]->ignored) UpdateHover(pointers_[i]->id, pointers_[i]->at);
    if (Scene* s = SceneManager::Current()) s->FlushDestroyed();
    }
    SceneManager::ProcessPendingLoad();
    // Released only after the load, so the new scene's first writes fall within the step of the
    // event that asked for it.
    loadStep_.reset();
    frameCpuMs_ += FrameStats::ThreadCpuMs() - start;
}

namespace {
// Without a scene the window is still cleared, by an empty frame.
void DrawCurrent(RenderBackend& backend, int width, int height, Color clear) {
    if (Scene* s = SceneManager::Current()) {
        DrawScene(*s, backend, width, height, clear);
        return;
    }
    backend.Begin(width, height, clear);
    backend.End();
}
}  // namespace

// With fromCache set, a text not measured before can leave the recording incomplete; Render checks
// Incomplete() and then records again with the real backend. The flag is put back so it covers
// this walk alone.
void Runtime::Record(bool fromCache) {
    frame_.SetMeasureFromCache(fromCache);
    DrawCurrent(frame_, width_, height_, clearColor);
    frame_.SetMeasureFromCache(false);
    recorded_ = true;
}

void Runtime::Render(RenderBackend& backend) {
    const double start = FrameStats::ThreadCpuMs();
    lastDrawnPixels_ = double(width_) * double(height_);
    // The frame NeedsRedraw recorded is drawn as it is when nothing could have
    // changed since and its texts were measured by this backend.
    if (!recorded_ || frame_.Incomplete() || frame_.Measurer() != &backend || frame_.WidthPx() != width_ ||
        frame_.HeightPx() != height_ || !(frame_.Clear() == clearColor)) {
        // Set before recording, because the walk measures its texts through this backend.
        frame_.SetMeasurer(&backend);
        Record(false);
    }
    // Drawing by area needs the old picture to be in this very backend; after a resize, an
    // Invalidate or a change of backend the whole frame is replayed.
    if (backend.KeepsPicture() && !invalid_ && drawnTo_ == &backend) {
        // Each area is drawn afresh from the clear up, so areas that
        // overlap still give the same picture.
        lastDrawnPixels_ = 0;
        // Zeroed before Backdrop runs, since making a backdrop adds a full screen to the count.
        const auto areas = DrawList::Damage(drawn_, frame_);
        const size_t backdrop = areas.empty() ? 0 : Backdrop(backend);
        for (const PixelRect& area : areas) {
            frame_.Replay(backend, &area, backdrop);
            lastDrawnPixels_ += double(area.w) * double(area.h);
        }
    } else {
        frame_.Replay(backend);
    }
    // Comes after Damage and Backdrop, which need the old frame and the new one side by side.
    drawn_.SwapFrame(frame_);
    drawnTo_ = backend.KeepsPicture() ? &backend : nullptr;
    drawnSignature_ = drawn_.Signature();
    recorded_ = false;
    invalid_ = false;
    if (frameOpen_) {
        frameDrawn_ = true;
        // For a 540 by 960 window, one area of 270 by 480 gives 0.25. Overlapping areas count
        // separately and a new backdrop adds a screen, so the share can exceed 1.
        frameScreens_ = lastDrawnPixels_ / std::max(1.0, double(width_) * double(height_));
        frameCpuMs_ += FrameStats::ThreadCpuMs() - start;
    }
}

size_t Runtime::Backdrop(RenderBackend& backend) {
    // Fewer layers than this cost less to draw than to keep.
    constexpr size_t kFewest = 3;
    const auto& now = frame_.Commands();
    const auto& before = drawn_.Commands();
    const bool kept = backdropOn_ == &backend && backdropW_ == frame_.WidthPx() && backdropH_ == frame_.HeightPx() &&
                      backdropClear_ == frame_.Clear();
    // The backdrop still serves when its commands are exactly the first ones of this frame. The
    // size test comes first so that equal does not read past the end of now.
    if (kept && backdrop_.size() <= now.size() && std::equal(backdrop_.begin(), backdrop_.end(), now.begin())) {
        backdropMadeLast_ = false;
        return backdrop_.size();
    }
    // What this frame and the one before begin with stays, likely, while
    // what follows changes; no further than the backdrop before reached, so
    // that one that moves back and forth settles on what never changes.
    size_t limit = std::min(now.size(), before.size());
    if (kept) limit = std::min(limit, backdrop_.size());
    size_t n = 0, open = 0, depth = 0;
    // Counts the shared first commands, while open remembers the last point with all clips closed.
    // Three rectangles, a PushClip and a sprite in common give n = 5 but open = 3, so the backdrop
    // holds the three rectangles.
    for (; n < limit && now[n] == before[n] && (!kept || now[n] == backdrop_[n]); ++n) {
        if (now[n].kind == DrawCommand::Kind::PushClip) ++depth;
        if (now[n].kind == DrawCommand::Kind::PopClip && depth > 0) --depth;
        if (depth == 0) open = n + 1;  // the backdrop leaves no clip open
    }
    n = open;
    // Forgotten before a new one is tried, so a refusal below leaves no record of a backdrop that
    // no longer matches. The next attempt is then not bound by the old length.
    backdrop_.clear();
    backdropOn_ = nullptr;
    // Not two frames running: a picture whose first layers change frame
    // after frame (an animation) would pay a screen each frame.
    const bool madeLast = std::exchange(backdropMadeLast_, false);
    // DrawBackdropOf stands last because it does the drawing; the cheaper tests must pass first.
    if (n < kFewest || madeLast || !frame_.DrawBackdropOf(backend, n)) return 0;
    backdropMadeLast_ = true;
    backdrop_.assign(now.begin(), now.begin() + long(n));
    backdropOn_ = &backend;
    backdropW_ = frame_.WidthPx();
    backdropH_ = frame_.HeightPx();
    backdropClear_ = frame_.Clear();
    lastDrawnPixels_ += double(width_) * double(height_);
    return n;
}

bool Runtime::NeedsRedraw() {
    const double start = FrameStats::ThreadCpuMs();
    // One walk: the recording is the signature, and Render draws it.
    Record(true);
    lastSignature_ = frame_.Signature();
    // An invalidated picture counts as changed even when the signatures agree.
    pictureChanged_ = invalid_ || lastSignature_ != drawnSignature_;
    if (frameOpen_) frameCpuMs_ += FrameStats::ThreadCpuMs() - start;
    return pictureChanged_;
}

double Runtime::NextFrameDue() const { return pictureChanged_ ? 0 : DueUnlessChanged(); }

bool Runtime::ChangedAtRest() const { return pictureChanged_ && DueUnlessChanged() >= kSettleAtOnceSeconds; }

// Returns 0 when something needs the next frame now, otherwise the nearest of the known times. A
// request in 1 s, a tween in 0.4 s and a delayed call in 2 s give 0.4; with none of them it is
// kIdleWakeSeconds.
double Runtime::DueUnlessChanged() const {
    if (inputSinceFrame_ || invalid_ || SceneManager::HasPendingLoad() || Tween::NextDue() == 0 ||
        BackgroundWork::HasSlicedWork())
        return 0;
    for (auto& p : pointers_)
        if (p->pressed && !p->ignored) return 0;
    double due = kIdleWakeSeconds;
    // A negative value means nothing was requested; the tween and delayed-call times below are
    // screened in the same way.
    if (Time::requestedIn >= 0) due = std::min(due, Time::requestedIn);
    if (const double tween = Tween::NextDue(); tween > 0) due = std::min(due, tween);
    if (Scene* s = SceneManager::Current())
        if (const float next = s->NextInvokeDue(); next >= 0) due = std::min(due, double(next));
    return due;
}

// Does nothing when no frame is open, so a frame is added once even if both FrameStatsLine and the
// next Frame call this.
void Runtime::CloseFrameRecord() {
    if (!frameOpen_) return;
    frameOpen_ = false;
    total_.AddFrame(frameCpuMs_, frameDrawn_, frameScreens_);
    period_.AddFrame(frameCpuMs_, frameDrawn_, frameScreens_);
}

void Runtime::AddIdleTime(double ms) {
    total_.AddIdle(ms);
    period_.AddIdle(ms);
}

std::string Runtime::FrameStatsLine(bool sinceLastCall) {
    // Closes the open frame first, so drawing done after this call is no longer counted for it.
    CloseFrameRecord();
    if (!sinceLastCall) return total_.Line();
    std::string line = period_.Line();
    period_.Reset();
    return line;
}

void Runtime::PointerDown(int id, float px, float py, double time) { Event(id, Mapping().ToCanvas(px, py), kDown, time); }
void Runtime::PointerMove(int id, float px, float py, double time) { Event(id, Mapping().ToCanvas(px, py), kMove, time); }
void Runtime::PointerUp(int id, float px, float py, double time) { Event(id, Mapping().ToCanvas(px, py), kUp, time); }
void Runtime::PointerDownAt(int id, Vec2 world) { Event(id, world, kDown); }
void Runtime::PointerMoveAt(int id, Vec2 world) { Event(id, world, kMove); }
void Runtime::PointerUpAt(int id, Vec2 world) { Event(id, world, kUp); }

// A handler that loads a scene gets it at the end of the next frame.
void Runtime::Event(int id, Vec2 world, int kind, double time) {
    inputSinceFrame_ = true;
    recorded_ = false;
    // Set before routing, because Route and UpdateHover stamp their events with it.
    eventTime_ = time >= 0 ? time : Now();
    PreferenceStore::Transaction step;
    SceneManager::Busy busy;
    Route(id, world, kind);
    HoldStepForLoad();
}

SceneObject* Runtime::HitTest(Vec2 world) const { return ReceiverAbove(TopmostAt(SceneManager::Current(), world)); }

// Handles one pointer event in order: hover is brought up to date first, then down, drag, or up
// and click are sent. A target chosen at the down keeps receiving drags and the up wherever the
// pointer goes.
void Runtime::Route(int id, Vec2 world, int kind) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](auto& p) { return p->id == id; });
    PointerState* p = it == pointers_.end() ? nullptr : it->get();
    const PointerEvent ev{id, world, eventTime_};

    if (kind == kDown) {
        if (p && p->pressed && !p->ignored) {  // a lost up: finish the old press first
            Route(id, p->at, kUp);
            // Looked up again because the up above erases a finger's entry.
            it = std::find_if(pointers_.begin(), pointers_.end(), [&](auto& q) { return q->id == id; });
            p = it == pointers_.end() ? nullptr : it->get();
        }
        const bool othersPressed = std::any_of(pointers_.begin(), pointers_.end(), [&](auto& q) {
            return q->id != id && q->pressed && !q->ignored;
        });
        if (!p) {
            pointers_.push_back(std::make_unique<PointerState>());
            p = pointers_.back().get();
            p->id = id;
        }
        p->at = world;
        p->pressed = true;
        // Decided once, at the down: a second finger stays ignored until its own up, even if the
        // first lifts earlier.
        p->ignored = !InputSettings::multiTouchEnabled && othersPressed;
        if (p->ignored) return;
        UpdateHover(id, world);
        SceneObject* target = HitTest(world);
        // Stored even when null, so a press on empty space is still a press and its drags and up
        // go nowhere.
        p->target = target;
        ToReceivers(target, [&](Component* c) { c->OnPointerDown(ev); });
        return;
    }

    if (!p) {
        // Only the mouse moves without a press: it hovers.
        if (kind == kMove && id == 0) {
            pointers_.push_back(std::make_unique<PointerState>());
            p = pointers_.back().get();
            p->id = 0;
            p->at = world;
            UpdateHover(0, world);
        }
        return;
    }
    if (p->ignored) {
        if (kind == kUp) pointers_.erase(std::find_if(pointers_.begin(), pointers_.end(), [&](auto& q) { return q.get() == p; }));
        return;
    }
    p->at = world;
    if (kind == kMove) {
        UpdateHover(id, world);
        if (p->pressed) ToReceivers(p->target.Get(), [&](Component* c) { c->OnPointerDrag(ev); });
        return;
    }

    // Up: to the receiver that got the down; a click when it is still the one under the pointer.
    if (!p->pressed) return;
    // The press is cleared before any handler runs. Let go outside a button, the button gets exit,
    // then up, and no click.
    p->pressed = false;
    SceneObject* pressed = p->target.Get();
    p->target = nullptr;
    UpdateHover(id, world);
    ToReceivers(pressed, [&](Component* c) { c->OnPointerUp(ev); });
    if (pressed && HitTest(world) == pressed) ToReceivers(pressed, [&](Component* c) { c->OnPointerClick(ev); });
    if (id != 0) {
        // A lifted finger leaves everything; the mouse keeps hovering.
        auto& hovered = p->hovered;
        // Moved out first, so the entry already hovers over nothing while the exit handlers run.
        std::vector<ObjectRef> old = std::move(hovered);
        hovered.clear();
        for (size_t i = old.size(); i-- > 0;)
            ToComponents(old[i].Get(), [&](Component* c) { c->OnPointerExit(ev); });
        // Erased by id, not through the iterator found at the start, which handlers may have made
        // stale.
        std::erase_if(pointers_, [&](auto& q) { return q->id == id; });
    }
}

// The hovered chain is the topmost object and all its parents. Going from A, B, C to A, D sends
// exit to C, then B, then enter to D, and nothing to A, which is in both.
void Runtime::UpdateHover(int id, Vec2 world) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](auto& p) { return p->id == id; });
    if (it == pointers_.end()) return;
    PointerState* p = it->get();
    std::vector<ObjectRef> chain;
    for (SceneObject* o = TopmostAt(SceneManager::Current(), world); o; o = o->Parent()) chain.emplace_back(o);
    std::reverse(chain.begin(), chain.end());
    std::vector<ObjectRef> old = std::move(p->hovered);
    // Stored before the handlers run, so a nested update compares with the new chain and does not
    // repeat these events.
    p->hovered = chain;
    const PointerEvent ev{id, world, eventTime_};
    auto contains = [](const std::vector<ObjectRef>& list, SceneObject* o) {
        return std::any_of(list.begin(), list.end(), [&](const ObjectRef& r) { return r.Get() == o; });
    };
    for (size_t i = old.size(); i-- > 0;) {  // deepest first
        SceneObject* o = old[i].Get();
        if (o && !contains(chain, o)) ToComponents(o, [&](Component* c) { c->OnPointerExit(ev); });
    }
    for (auto& r : chain) {  // outermost first
        SceneObject* o = r.Get();
        if (o && !contains(old, o)) ToComponents(o, [&](Component* c) { c->OnPointerEnter(ev); });
    }
}

void Runtime::Key(const KeyEvent& e) {
    inputSinceFrame_ = true;
    recorded_ = false;
    PreferenceStore::Transaction step;
    SceneManager::Busy busy;
    Scene* s = SceneManager::Current();
    if (!s) return;
    // Gathered before any handler runs, since a handler may change the tree. The first component
    // whose OnKey returns true ends the search.
    std::vector<Component*> list;
    for (auto& root : s->Roots()) {
        auto below = root->GetAllBelow<Component>(false);
        list.insert(list.end(), below.begin(), below.end());
    }
    for (Component* c : list)
        if (c->ActiveAndEnabled() && !c->Object()->IsDestroyed() && c->OnKey(e)) break;
    HoldStepForLoad();
}

namespace {
SceneObject* Checked(SceneObject* o, const char* what) {
    if (!o) Log::Error(std::string("runtime: ") + what + " on a missing object");
    return o;
}
}  // namespace

void Runtime::Tap(SceneObject* o) {
    if (!Checked(o, "tap")) return;
    // Kept from before the frame, so the up lands where the down did even if the object moves
    // meanwhile; an object that moves away gets no click.
    const Vec2 at = o->WorldPosition();
    PointerDownAt(0, at);
    RunFrames(1);
    PointerUpAt(0, at);
}

void Runtime::Press(SceneObject* o) {
    if (!Checked(o, "press")) return;
    // Remembered for Release, which sends the up to this point and not to where the object has
    // moved since.
    heldAt_ = o->WorldPosition();
    PointerDownAt(0, heldAt_);
}

void Runtime::MoveTo(SceneObject* o) {
    if (!Checked(o, "move")) return;
    heldAt_ = o->WorldPosition();
    PointerMoveAt(0, heldAt_);
}

void Runtime::Release() { PointerUpAt(0, heldAt_); }

void Runtime::RunFor(float seconds, float step) {
    if (step <= 0) return;
    // Rounds up to whole frames, less a small margin so that rounding error in the division adds
    // no extra one: 1 s at 1/60 gives 60 frames, a ratio of 30.6 gives 31, and 0 s gives none.
    RunFrames(int(std::ceil(seconds / step - 1e-3f)), step);
}

void Runtime::RunFrames(int frames, float step) {
    for (int i = 0; i < frames; ++i) {
        Frame(step);
        if (!countDraws_) continue;
        if (NeedsRedraw()) {
            // What a window would have drawn now: a later frame compares with it.
            drawnSignature_ = lastSignature_;
            invalid_ = false;
            frameDrawn_ = true;
        } else {
            // The whole step counts as idle, in milliseconds: 1/60 s adds about 16.7.
            AddIdleTime(double(step) * 1000.0);
        }
    }
}

}  // namespace tess
