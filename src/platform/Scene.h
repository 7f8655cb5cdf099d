#pragma once
// The scene graph: named objects in a tree, each with components.
//
// Ownership: a Scene owns its root objects; an object owns its children and
// its components. Destroy() is queued and done at the end of the frame, so a
// tree walk never sees an object vanish under it.
//
// Coordinates are canvas units (the reference canvas is 1080 x 1920, see
// CanvasScaler), y grows upward. An object's rectangle is centred on its
// position. `anchor` picks the point of the parent's rectangle (-0.5..0.5 on
// each axis, 0 = centre) that `position` is measured from; for a root object
// the parent rectangle is the visible canvas. With `fillParent` the size is
// the parent's size plus `size` (a full-screen mask, a panel background).
//
// Steps of a component, written once here and in Scene.cpp:
//  - OnCreate: at scene load for every component of the built tree in tree
//    order (depth first, parents before children, components in the order
//    added), active or not; for objects made later by Instantiate, right
//    after the template has built the subtree; for a component added later
//    with Add<T>() outside a build, at once.
//  - OnShown: after OnCreate when the object is active in the hierarchy, and
//    each time it becomes active in the hierarchy (SetActive on it or on a
//    parent), in tree order over the newly visible subtree. While creation
//    steps run (scene load, Instantiate), activations wait: the shown steps
//    follow once every new component has been created.
//  - OnHidden: each time it stops being active in the hierarchy (deactivated
//    or destroyed while active), in tree order.
//  - OnStart: once, before the component's first frame, when it is active in
//    the hierarchy and enabled. At scene load: every OnCreate, then the
//    OnShown steps of active objects, then every OnStart, then frames.
//  - OnFrame(dt): every frame while active and enabled.
//  - OnDestroy: when the object is destroyed (end of frame) or the scene unloads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/Math.h"

namespace tess {

class Component;
class InvokeScheduler;
class Scene;
class SceneObject;

// A template builds a subtree under a parent and returns its root.
using Template = std::function<SceneObject*(SceneObject* parent)>;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;  // canvas units, world space
    double time = 0;  // when it happened, on Time::realtime's clock
};

enum class Key {
    Unknown, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Up, Down, Left, Right, Backspace, Delete, Escape, Return, Z, Y, H,
    R, C, B, N,  // with Alt: read the row, column, box, digit counts aloud
    V            // with Ctrl: paste
};

struct KeyEvent {
    Key key = Key::Unknown;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

class Component {
public:
    virtual ~Component();  // drops its delayed calls
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject* Object() const { return object_; }
    template <class T> T* Get() const;  // a component of the same object

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);  // a disabled component gets no frames and no pointer events
    bool ActiveAndEnabled() const;

    // What the renderer makes of it, set by the kinds it draws or asks (Image,
    // Text, Shadow, Button): a frame's walk reads it instead of casting.
    enum class DrawRole : unsigned char { None, Image, Text, Shadow, Button };
    DrawRole GetDrawRole() const { return drawRole_; }

    // Creation and start steps run in tree order, except that lower orders run
    // first (stable). The scene uses it where a step needs another's to have
    // run although it sits above it in the tree (the controller after the board).
    int executionOrder = 0;

    virtual void OnCreate() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void OnStart() {}
    virtual void OnFrame(float /*dt*/) {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}  // also when the app goes to the background

    // Pointer events. An object takes pointer events when one of its components
    // answers ReceivesPointer() (or it has a Graphic with raycastTarget, which
    // blocks without receiving). Down goes to the nearest receiver at or above
    // the topmost hit object; up to the receiver that got the down; click when
    // up lands on that same receiver. Enter and exit are hierarchical.
    virtual bool ReceivesPointer() const { return false; }
    virtual bool BlocksPointer() const { return ReceivesPointer(); }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}  // pointer moved while pressed on this receiver

    // Keys go to active, enabled components in tree order until one returns true.
    virtual bool OnKey(const KeyEvent&) { return false; }

    // Delayed calls by name; they die with the component (and never fire once
    // its object is queued for destruction). Like timers, they also fire while
    // the object is inactive.
    void Invoke(std::string name, float delaySeconds, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();  // all of this component's
    bool IsInvoking(std::string_view name) const;

protected:
    DrawRole drawRole_ = DrawRole::None;

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool shown_ = false;  // OnShown ran and OnHidden has not since
};

// A weak reference to a scene object: Get() is nullptr once the object has
// been deleted. Tweens and pointers hold their objects this way.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(SceneObject* object);  // NOLINT: implicit on purpose
    SceneObject* Get() const { return alive_.expired() ? nullptr : object_; }
    bool operator==(const ObjectRef& o) const { return Get() == o.Get(); }

private:
    SceneObject* object_ = nullptr;
    std::weak_ptr<const int> alive_;
};

class SceneObject {
public:
    explicit SceneObject(std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string Path() const;  // "Game/SudokuPanel/SudokuGrid"

    SceneObject* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    SceneObject* AddChild(std::string name);  // appended as the last child
    SceneObject* Child(std::string_view path) const;  // "SelectImg/SelectTxt"; nullptr when missing
    size_t ChildCount() const { return children_.size(); }
    SceneObject* ChildAt(size_t index) const;
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // drawing order among siblings
    void SetParent(SceneObject* parent);  // keeps world position

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Layout (see the file comment).
    Vec2 position;
    Vec2 scale{1, 1};
    Vec2 size{100, 100};
    Vec2 anchor{0, 0};
    bool fillParent = false;
    bool clipChildren = false;  // children are drawn and hit only inside this rectangle

    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);
    Vec2 WorldScale() const;
    Vec2 EffectiveSize() const;  // size after fillParent
    Rect WorldRect() const;      // for drawing and hit testing

    template <class T, class... Args> T* Add(Args&&... args);
    template <class T> T* Get() const;
    template <class T> T* FindAbove() const;  // nearest at or above this object
    template <class T> std::vector<T*> GetAllBelow(bool includeInactive = true) const;  // this object and its subtree, tree order
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    void Destroy();  // queued to the end of the frame; Find and Child skip it from now on
    bool IsDestroyed() const { return destroyed_; }

private:
    friend class Scene;
    friend class Component;
    friend class ObjectRef;
    std::vector<std::unique_ptr<SceneObject>>& Siblings();
    Component* AddComponent(std::unique_ptr<Component> c);
    void CollectBelow(const std::type_info* type, bool includeInactive, std::vector<Component*>& out,
                      bool (*match)(Component*)) const;

    std::string name_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyed_ = false;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// Runs the template and then the creation (and shown) steps of the new subtree.
SceneObject* Instantiate(const Template& tmpl, SceneObject* parent);

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();  // destroys every object (OnHidden of active ones, then OnDestroy)
    const std::string& Name() const { return name_; }

    SceneObject* AddRoot(std::string name);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    // "Game/SudokuPanel/SudokuGrid": the first segment names a root object.
    SceneObject* Find(std::string_view path) const;

    // Lifecycle, driven by the Runtime.
    void RunStartUp();           // OnCreate of all, OnShown of active, OnStart of active
    void RunPendingStarts();     // OnStart of components that became active since
    void RunFrame(float dt);     // OnFrame of active, enabled components in tree order
    void RunInvokes(float dt);   // due delayed calls
    void FlushDestroyed();
    bool IsBuilding() const { return building_; }
    // Seconds until the next delayed call is due, or < 0 when none is waiting.
    float NextInvokeDue() const;

private:
    // The bookkeeping of creation, showing and destruction, for the scene's
    // own objects, their components, Instantiate and the scene manager.
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;
    friend SceneObject* Instantiate(const Template& tmpl, SceneObject* parent);

    void QueueCreate(Component* c);
    void FlushCreated();
    void QueueDestroy(SceneObject* o);
    void SetBuilding(bool building) { building_ = building; }
    void DestroyAll();           // OnHidden of shown components, OnDestroy of all, then frees the tree
    InvokeScheduler& Invokes() { return *invokes_; }

    void CreatePending(SceneObject* subtree);  // OnCreate of not-yet-created components (nullptr: the whole scene)
    static void SortByExecutionOrder(std::vector<Component*>& list);
    void ShowVisible(SceneObject* subtree);    // OnShown where active in the hierarchy and not shown
    void HideInvisible(SceneObject* subtree);  // OnHidden where shown and no longer active
    bool DefersShown() const { return deferShown_ > 0; }

    void Collect(SceneObject* subtree, std::vector<Component*>& out) const;  // tree order, all components
    std::string name_;
    std::unique_ptr<InvokeScheduler> invokes_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> pendingCreate_;
    std::vector<SceneObject*> pendingDestroy_;
    bool building_ = false;
    int deferShown_ = 0;        // > 0 while creation steps run: shown steps wait for them
    bool showRequested_ = false;  // something became visible while shown steps waited
    // Something may have become ready to start (created, shown, enabled):
    // without it a frame's RunPendingStarts has nothing to do and skips its walk.
    bool startsDue_ = true;
    // Every component in tree order, as RunFrame walks them, kept until the
    // tree changes (an object or component added, moved or freed).
    void TreeChanged() { frameListValid_ = false; }
    std::vector<Component*> frameList_;
    bool frameListValid_ = false;
    int instantiating_ = 0;     // > 0 while a template runs: Instantiate creates its components
};

// Find in the current scene (nullptr when there is none or no such object).
SceneObject* Find(std::string_view path);

// Scene loading by name. LoadScene is carried out at the end of the current
// frame: the old scene is destroyed, the builder runs, start-up runs.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(const std::string& name, Builder builder);
    static void LoadScene(const std::string& name);  // deferred
    // At once, between frames. Asked from inside a step (a frame, an event, a
    // creation step) it waits for the end of the frame like LoadScene, since
    // the scene must not be destroyed under the step that is running.
    static void LoadSceneNow(const std::string& name);
    // LoadSceneNow for the scene shown, read again from the store (another
    // window of the game saved it meanwhile): it comes back as it was, and
    // ReadingAgain() is true during its creation steps so that no opening
    // animation runs (and no cover takes the player's next touch).
    static void LoadSceneAgain(const std::string& name);
    static bool ReadingAgain();
    static Scene* Current();
    static void ProcessPendingLoad();  // the Runtime calls it at the end of a frame
    static bool HasPendingLoad();
    static void Unload();

    // Marks the scene's steps as running while it lives (the Runtime holds one
    // around each frame's steps and each input event).
    class Busy {
    public:
        Busy();
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };
    static bool IsBusy();
};

// Process-wide state: every class with static members registers how to reset
// them, so tests can simulate a fresh process.
//   static const bool registered = tess::OnProcessReset([] { Foo::counter = 0; });
bool OnProcessReset(std::function<void()> reset);
void ResetProcessState();  // runs every registered reset

// ---- templates -----------------------------------------------------------

template <class T> T* Component::Get() const { return object_ ? object_->Get<T>() : nullptr; }

template <class T, class... Args> T* SceneObject::Add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AddComponent(std::move(c));
    return raw;
}

template <class T> T* SceneObject::Get() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> T* SceneObject::FindAbove() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (T* t = o->Get<T>()) return t;
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetAllBelow(bool includeInactive) const {
    std::vector<Component*> found;
    CollectBelow(&typeid(T), includeInactive, found, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    std::vector<T*> out;
    out.reserve(found.size());
    for (auto* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
}

}  // namespace tess
