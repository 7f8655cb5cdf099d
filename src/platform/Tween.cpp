/*
 * Animates object properties and plain values over time from one list of entries. The factory
 * functions append an entry and return a handle, through which TweenRef looks the entry up again
 * to configure it. Advance then counts down the delay, fixes the start value, writes the eased
 * value and finally runs the completion callback. Stopping only marks an entry dead; Advance
 * sweeps dead entries after its loop, so callbacks may stop or start tweens while the list is
 * being walked.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cstdint>  // Debian's tweeny headers need it first
#include <tweeny/easing.h>
#include <vector>

#include "platform/Scene.h"
#include "platform/Widgets.h"

namespace tess {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear: return E::linear.run(t, 0.0f, 1.0f);
        case Ease::InQuad: return E::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad: return E::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::OutCubic: return E::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::OutBack: return E::backOut.run(t, 0.0f, 1.0f);
        // The curve 1 - 2^(-10t) gives only about 0.999 at t = 1, so the end is pinned to land
        // exactly on the target. InExpo has the same gap at t = 0.
        case Ease::OutExpo: return t >= 1 ? 1.0f : E::exponentialOut.run(t, 0.0f, 1.0f);
        case Ease::InExpo: return t <= 0 ? 0.0f : E::exponentialIn.run(t, 0.0f, 1.0f);
        case Ease::OutElastic: return E::elasticOut.run(t, 0.0f, 1.0f);
        case Ease::OutBounce: return E::bounceOut.run(t, 0.0f, 1.0f);
    }
    return t;
}

namespace {

enum class Kind { Move, MoveY, MoveLocal, Scale, Fade, Value };

// Frame steps are floats: a 0.3 s tween must end on the 18th frame of 1/60 s.
constexpr float kEndEpsilon = 1e-5f;

// One tween. Kinds that animate a single number (MoveY, Fade, Value) keep it in the x of `from`
// and `to`, even when that number is a y coordinate.
struct Entry {
    int handle = 0;
    Kind kind = Kind::Value;
    ObjectRef target;        // weak: the tween ends silently with its object
    bool bound = false;      // false for a Value tween without an owner
    Graphic* graphic = nullptr;  // Fade; lives as long as `target`
    Vec2 from, to;
    bool hasFrom = false;    // From() given; otherwise read when the delay is over
    bool started = false;
    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = kDefaultEase;
    std::string id;
    std::function<void()> onComplete;
    std::function<void(float)> apply;
    bool dead = false;
};

struct Manager {
    std::vector<std::unique_ptr<Entry>> entries;
    int next = 1;
};

Manager& M() {
    static Manager m;
    return m;
}

// Handles count up and are not reused, even after Clear, so a TweenRef kept past the end of its
// tween finds nothing and its calls do nothing.
Entry* FindEntry(int handle) {
    for (auto& e : M().entries)
        if (e->handle == handle && !e->dead) return e.get();
    return nullptr;
}

// The live object of a tween, or nullptr when it has gone (or is going).
SceneObject* Alive(const Entry& e) {
    SceneObject* o = e.target.Get();
    return o && !o->IsDestroyed() ? o : nullptr;
}

Vec2 Read(const Entry& e, SceneObject* o) {
    switch (e.kind) {
        case Kind::Move: return o->WorldPosition();
        case Kind::MoveY: return {o->WorldPosition().y, 0};
        case Kind::MoveLocal: return o->position;
        case Kind::Scale: return o->scale;
        case Kind::Fade: return {e.graphic->color.a, 0};
        case Kind::Value: return e.from;
    }
    return {};
}

void Write(Entry& e, SceneObject* o, Vec2 v) {
    switch (e.kind) {
        case Kind::Move: o->SetWorldPosition(v); break;
        // The current x is read again at each write, so something else may move the object
        // sideways during the tween.
        case Kind::MoveY: {
            Vec2 w = o->WorldPosition();
            w.y = v.x;
            o->SetWorldPosition(w);
            break;
        }
        case Kind::MoveLocal: o->position = v; break;
        case Kind::Scale: o->scale = v; break;
        case Kind::Fade: e.graphic->color.a = v.x; break;
        case Kind::Value:
            if (e.apply) e.apply(v.x);
            break;
    }
}

// A system setting, not scene state: it survives scene loads.
bool gReducedMotion = false;

// Appends the entry at the back of the list, where Fade and Value pick it up to fill in their own
// fields. The duration is settled here, so a later change of the reduced motion setting leaves
// existing tweens as they are.
TweenRef Make(Kind kind, SceneObject* target, Vec2 to, float duration) {
    auto e = std::make_unique<Entry>();
    e->handle = M().next++;
    e->kind = kind;
    e->target = target;
    e->bound = target != nullptr;
    e->to = to;
    e->duration = kind != Kind::Value && gReducedMotion ? 0.0f : std::max(0.0f, duration);
    TweenRef ref(e->handle);
    // The dead entry is still appended: callers read back() right after this, and the returned
    // handle must be harmless to configure.
    if (kind != Kind::Value && !target) e->dead = true;  // nothing to animate
    M().entries.push_back(std::move(e));
    return ref;
}

}  // namespace

void Tween::SetReducedMotion(bool on) { gReducedMotion = on; }
namespace {
const bool registeredReset = OnProcessReset([] { gReducedMotion = false; });
}  // namespace
bool Tween::ReducedMotion() { return gReducedMotion; }

TweenRef Tween::Move(SceneObject* target, Vec2 to, float duration) { return Make(Kind::Move, target, to, duration); }

TweenRef Tween::MoveY(SceneObject* target, float toY, float duration) {
    return Make(Kind::MoveY, target, {toY, 0}, duration);
}

TweenRef Tween::MoveLocal(SceneObject* target, Vec2 to, float duration) {
    return Make(Kind::MoveLocal, target, to, duration);
}

TweenRef Tween::Scale(SceneObject* target, Vec2 to, float duration) { return Make(Kind::Scale, target, to, duration); }

TweenRef Tween::Scale(SceneObject* target, float to, float duration) {
    return Make(Kind::Scale, target, {to, to}, duration);
}

TweenRef Tween::Fade(Graphic* target, float toAlpha, float duration) {
    TweenRef ref = Make(Kind::Fade, target ? target->Object() : nullptr, {toAlpha, 0}, duration);
    // The graphic must be set before the ref is returned, because From() writes through it at
    // once. A null target gave a dead entry, which is left without one.
    if (Entry* e = M().entries.back().get(); !e->dead) e->graphic = target;
    return ref;
}

TweenRef Tween::Value(SceneObject* owner, float from, float to, float duration, std::function<void(float)> apply) {
    TweenRef ref = Make(Kind::Value, owner, {to, 0}, duration);
    Entry* e = M().entries.back().get();
    e->from = {from, 0};
    e->hasFrom = true;
    e->apply = std::move(apply);
    return ref;
}

void Tween::Stop(std::string_view id) {
    for (auto& e : M().entries)
        if (e->id == id) e->dead = true;
}

void Tween::StopAll(SceneObject* target) {
    // The `bound` test spares Value tweens without an owner when `target` is null.
    for (auto& e : M().entries)
        if (e->bound && e->target.Get() == target) e->dead = true;
}

bool Tween::IsRunning(std::string_view id) {
    // A tween whose object has gone stays in the list until the next Advance, so it is ruled out
    // here. One that is waiting out its delay counts as running.
    for (auto& e : M().entries)
        if (!e->dead && e->id == id && (!e->bound || Alive(*e))) return true;
    return false;
}

int Tween::RunningCount() {
    int n = 0;
    for (auto& e : M().entries)
        if (!e->dead && (!e->bound || Alive(*e))) ++n;
    return n;
}

// Takes the earliest moment over the live tweens. With one waiting 0.5 s and another holding its
// value for 0.2 s more, the result is 0.2; one that is moving makes it 0 at once.
double Tween::NextDue() {
    double due = -1;
    auto sooner = [&](double d) { due = due < 0 ? d : std::min(due, d); };
    for (auto& e : M().entries) {
        if (e->dead || (e->bound && !Alive(*e))) continue;
        // A tween that has not started falls through to 0 even if it will hold still, since its
        // start value may not have been read yet.
        if (e->delay > kEndEpsilon) sooner(e->delay);
        else if (e->started && e->from == e->to) sooner(std::max(0.0f, e->duration - e->elapsed));
        else return 0;
    }
    return due;
}

void Tween::Advance(float dt) {
    auto& entries = M().entries;
    const size_t n = entries.size();  // tweens started by callbacks run from the next frame
    for (size_t i = 0; i < n && i < entries.size(); ++i) {  // a callback may clear them all
        // The entry lives on the heap behind its pointer, so it stays put when a callback appends
        // tweens and the vector grows.
        Entry* e = entries[i].get();
        if (e->dead) continue;
        SceneObject* o = Alive(*e);
        if (e->bound && !o) {
            e->dead = true;
            continue;
        }
        float step = dt;
        if (e->delay > 0) {
            e->delay -= step;
            if (e->delay > kEndEpsilon) continue;
            // With 0.010 s of delay left and a frame of 0.016 s, the delay becomes -0.006 and the
            // tween starts 0.006 s in. A remainder within the epsilon gives a step of 0.
            step = std::max(0.0f, -e->delay);  // the rest of the frame counts
            e->delay = 0;
        }
        if (!e->started) {
            e->started = true;
            // Reading this late lets a delayed tween start from wherever an earlier one has left
            // the object.
            if (!e->hasFrom) e->from = Read(*e, o);
        }
        e->elapsed += step;
        const bool done = e->elapsed >= e->duration - kEndEpsilon;
        // A duration of 0 is done on the first step, so the division is not reached with a zero
        // divisor.
        const float t = done ? 1.0f : e->elapsed / e->duration;
        const float k = Evaluate(e->ease, t);
        Write(*e, o, e->from + (e->to - e->from) * k);
        if (!done) continue;
        // Marked before the callback, so IsRunning no longer counts this tween when the callback
        // asks.
        e->dead = true;
        // The callback is moved to a local because it may call Clear, which destroys the entry.
        // Nothing after this call may touch `e`.
        if (auto fn = std::move(e->onComplete)) fn();  // may start or stop tweens
    }
    std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

// Frees the entries at once and calls no completion callbacks, unlike Stop, which leaves the sweep
// to Advance.
void Tween::Clear() { M().entries.clear(); }

TweenRef& TweenRef::From(Vec2 from) {
    if (Entry* e = FindEntry(handle_)) {
        e->from = from;
        e->hasFrom = true;
        // The start value shows at once, also while the delay runs.
        if (SceneObject* o = Alive(*e); o || !e->bound) Write(*e, o, from);
    }
    return *this;
}

// Scale needs both axes, so From(0.5) becomes {0.5, 0.5}. The single-number kinds read only x.
TweenRef& TweenRef::From(float from) {
    if (Entry* e = FindEntry(handle_)) {
        if (e->kind == Kind::Scale) return From(Vec2{from, from});
        return From(Vec2{from, 0});
    }
    return *this;
}

TweenRef& TweenRef::SetEase(Ease ease) {
    if (Entry* e = FindEntry(handle_)) e->ease = ease;
    return *this;
}

// On a tween that has already started this is a pause: `elapsed` is kept, and the motion goes on
// from there when the delay is over.
TweenRef& TweenRef::SetDelay(float seconds) {
    if (Entry* e = FindEntry(handle_)) e->delay = std::max(0.0f, seconds);
    return *this;
}

TweenRef& TweenRef::SetId(std::string id) {
    if (Entry* e = FindEntry(handle_)) e->id = std::move(id);
    return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> fn) {
    if (Entry* e = FindEntry(handle_)) e->onComplete = std::move(fn);
    return *this;
}

}  // namespace tess
