/*
 * Steps a scene's components through creation, showing, start, frames and destruction, and swaps
 * one scene for another. Changes to the tree or to activation enter through SceneObject, which
 * calls into its Scene; the Scene gathers components in tree order and checks their created_,
 * shown_ and started_ flags before a step. The counters instantiating_ and deferShown_ hold steps
 * back until a whole subtree is ready. Destruction is queued for FlushDestroyed, so raw pointers
 * gathered for a walk stay valid while steps run. SceneManager owns the current scene and puts off
 * loads asked for during a step.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <utility>
#include <map>

#include "platform/InvokeScheduler.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/System.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace tess {

// ---- Component -------------------------------------------------------------

Component::~Component() {
    // Reads the scene through the owning object, so the scene's InvokeScheduler must outlive its
    // components; DestroyAll frees the tree first for that reason.
    if (object_ && object_->scene_) object_->scene_->Invokes().CancelAll(this);
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // A component that was disabled when the starts last ran was passed over; this makes the next
    // RunPendingStarts walk the tree again.
    if (enabled && object_ && object_->scene_) object_->scene_->startsDue_ = true;
}

bool Component::ActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> fn) {
    if (!object_ || !object_->scene_) {
        Log::Error("invoke: \"" + name + "\" asked of a component outside a scene; ignored");
        return;
    }
    object_->scene_->Invokes().Add(this, std::move(name), delaySeconds, std::move(fn));
}

void Component::CancelInvoke(std::string_view name) {
    if (object_ && object_->scene_) object_->scene_->Invokes().Cancel(this, name);
}

void Component::CancelInvoke() {
    if (object_ && object_->scene_) object_->scene_->Invokes().CancelAll(this);
}

bool Component::IsInvoking(std::string_view name) const {
    return object_ && object_->scene_ && object_->scene_->Invokes().IsPending(this, name);
}

ObjectRef::ObjectRef(SceneObject* object) : object_(object) {
    // Shares the object's alive_ token weakly: it expires when the object is freed, not when
    // Destroy() merely queues it.
    if (object) alive_ = object->alive_;
}

// ---- SceneObject -----------------------------------------------------------

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// Members go in reverse order of declaration: alive_ first, so every ObjectRef already reads null
// while the components and then the children are freed.
SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    std::string path = name_;
    for (const SceneObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
    return path;
}

// The child takes over this object's scene_ as it is now; below an object without a scene it has
// none either.
SceneObject* SceneObject::AddChild(std::string name) {
    auto child = std::make_unique<SceneObject>(std::move(name));
    child->parent_ = this;
    child->scene_ = scene_;
    SceneObject* raw = child.get();
    children_.push_back(std::move(child));
    if (scene_) scene_->TreeChanged();
    return raw;
}

namespace {
// Splits "a/b/c" and walks it from `start`; empty segments are ignored.
SceneObject* WalkPath(const std::vector<std::unique_ptr<SceneObject>>* level, SceneObject* start,
                      std::string_view path) {
    // With a null start the first segment is looked up in *level, later ones among the children of
    // the object found so far.
    SceneObject* at = start;
    // Tells a path without any real segment ("" or "/") from a match, so that it gives nullptr and
    // not the start object itself.
    bool any = false;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (segment.empty()) continue;
        any = true;
        const auto& candidates = at ? at->Children() : *level;
        SceneObject* next = nullptr;
        // The first living match wins and there is no backtracking: with two siblings "A", the
        // path "A/B" looks for B below the first one only.
        for (auto& c : candidates)
            if (!c->IsDestroyed() && c->Name() == segment) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return any ? at : nullptr;
}

bool IsZero(Vec2 v) { return v.x == 0 && v.y == 0; }
}  // namespace

SceneObject* SceneObject::Child(std::string_view path) const {
    // The null level is never read, because a non-null start supplies the candidates from the
    // first segment on.
    return WalkPath(nullptr, const_cast<SceneObject*>(this), path);
}

SceneObject* SceneObject::ChildAt(size_t index) const {
    // Objects queued for destruction still count here until they are freed, unlike in Child.
    return index < children_.size() ? children_[index].get() : nullptr;
}

// The list that owns this object. Needs a parent or a scene; without a parent it goes straight to
// scene_.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() {
    if (parent_) return parent_->children_;
    return scene_->roots_;
}

int SceneObject::SiblingIndex() const {
    if (!parent_ && !scene_) return 0;
    auto& list = const_cast<SceneObject*>(this)->Siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_ && !scene_) return;
    auto& list = Siblings();
    int from = SiblingIndex();
    // The object is in its own list, so the size is at least 1 and the upper bound is never below
    // 0.
    int to = std::clamp(index, 0, int(list.size()) - 1);
    if (from == to) return;
    auto self = std::move(list[size_t(from)]);
    // Removal comes before insertion, so the index is the final position. In A B C D, moving B to
    // 9 clamps to 3: removal leaves A C D, and inserting at 3 gives A C D B.
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
    if (scene_) scene_->TreeChanged();
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_) return;
    // Walks up from the new parent; meeting this object there would close a loop and cut the
    // subtree off from its root.
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::Error("scene: cannot move \"" + Path() + "\" below itself");
            return;
        }
    if (!parent && !scene_) return;
    // Both are taken before the move, since they depend on the old chain of parents.
    const Vec2 world = WorldPosition();
    const bool wasActive = ActiveInHierarchy();
    auto& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // Holds ownership between the two lists; erasing the entry while it still owned the object
    // would delete it in the middle of this call.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    if (scene_) scene_->TreeChanged();
    // Recomputes the local position against the new parent's place, scale and size, so it has to
    // follow the change of parent_.
    SetWorldPosition(world);
    const bool nowActive = ActiveInHierarchy();
    // Steps run only when the move changed visibility, for example from an active parent to an
    // inactive one.
    if (scene_ && wasActive != nowActive) {
        if (nowActive) scene_->ShowVisible(this);
        else scene_->HideInvisible(this);
    }
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (active_ == active) return;
    // Compares visibility in the hierarchy and not just the own flag: below an inactive parent the
    // flag changes but no step runs.
    const bool was = ActiveInHierarchy();
    active_ = active;
    const bool now = ActiveInHierarchy();
    if (!scene_ || was == now) return;
    if (now) scene_->ShowVisible(this);
    else scene_->HideInvisible(this);
}

namespace {
// The rectangle children are laid out in: the parent's, or the visible canvas for a root.
Vec2 ParentSize(const SceneObject* o) {
    if (o->Parent()) return o->Parent()->EffectiveSize();
    return CanvasMapping::For(o->GetScene(), Screen::width, Screen::height).VisibleSize();
}
}  // namespace

Vec2 SceneObject::EffectiveSize() const {
    if (!fillParent) return size;
    // `size` is an addition to the parent's size here: a parent of 1080 x 1920 and a size of (-40,
    // -40) give 1040 x 1880. Parents that fill too are resolved upward first.
    return ParentSize(this) + size;
}

Vec2 SceneObject::WorldScale() const {
    Vec2 s = scale;
    for (const SceneObject* o = parent_; o; o = o->parent_) s = s * o->scale;
    return s;
}

// Places the local offset, in the parent's units, into the world. With the parent at x 100, world
// scale 2 and width 200, an anchor of 0.5 and a position of 10 give 10 + 100 = 110 locally, then
// 100 + 220 = 320.
Vec2 SceneObject::WorldPosition() const {
    Vec2 local = position;
    if (!IsZero(anchor)) local = local + anchor * ParentSize(this);
    if (!parent_) return local;
    return parent_->WorldPosition() + local * parent_->WorldScale();
}

// Undoes WorldPosition where the parent's scale is not zero: x 320 from the example there becomes
// (320 - 100) / 2 = 110, less the anchor's 100, so position is 10.
void SceneObject::SetWorldPosition(Vec2 world) {
    Vec2 local = world;
    if (parent_) {
        const Vec2 ps = parent_->WorldScale();
        const Vec2 d = world - parent_->WorldPosition();
        local = {ps.x != 0 ? d.x / ps.x : position.x, ps.y != 0 ? d.y / ps.y : position.y};
    }
    if (!IsZero(anchor)) local = local - anchor * ParentSize(this);
    position = local;
}

Rect SceneObject::WorldRect() const {
    const Vec2 s = WorldScale();
    const Vec2 sz = EffectiveSize();
    // A negative scale mirrors the object; the absolute value keeps the rectangle's size from
    // going negative.
    return {WorldPosition(), {std::fabs(sz.x * s.x), std::fabs(sz.y * s.y)}};
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    if (scene_) scene_->TreeChanged();
    // During a build or a template the loader creates it in tree order; otherwise at once.
    if (scene_ && (scene_->IsBuilding() || scene_->instantiating_ > 0)) return raw;
    // Set before the call, so a CreatePending that runs inside OnCreate does not create this
    // component a second time.
    raw->created_ = true;
    if (scene_) scene_->startsDue_ = true;
    raw->OnCreate();
    // OnCreate may have switched the object off, or off and on again so that ShowVisible already
    // showed this component; hence both checks.
    if (ActiveInHierarchy() && !raw->shown_) {
        if (scene_ && scene_->DefersShown()) {
            // Creation steps are running further out; whoever holds deferShown_ shows this
            // component afterwards.
            scene_->showRequested_ = true;
        } else {
            raw->shown_ = true;
            raw->OnShown();
        }
    }
    return raw;
}

// Selection rests on `match` alone; the type argument is not used.
void SceneObject::CollectBelow(const std::type_info*, bool includeInactive, std::vector<Component*>& out,
                               bool (*match)(Component*)) const {
    // Rules out inactive ancestors once, so below this point each child's own active_ flag is
    // enough.
    if (!includeInactive && !ActiveInHierarchy()) return;
    // Iterative, in tree order: parents before children, components in order.
    std::vector<const SceneObject*> stack{this};
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_)
            if (match(c.get())) out.push_back(c.get());
        // Pushed last to first because the stack hands out the latest entry first: for children A
        // and B, A and its whole subtree come out before B.
        for (size_t i = o->children_.size(); i-- > 0;) {
            const SceneObject* ch = o->children_[i].get();
            if (includeInactive || ch->active_) stack.push_back(ch);
        }
    }
}

void SceneObject::Destroy() {
    if (destroyed_) return;
    // Marks the whole subtree at once, so lookups and steps skip it from now on, but queues only
    // its top. A later Destroy() on a marked descendant returns early.
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    if (scene_) scene_->QueueDestroy(this);
}

// ---- Instantiate -----------------------------------------------------------

SceneObject* Instantiate(const Template& tmpl, SceneObject* parent) {
    if (!tmpl) return nullptr;
    Scene* scene = parent ? parent->GetScene() : SceneManager::Current();
    // Objects without a scene have nothing to wait for: AddComponent runs their OnCreate while the
    // template is still building.
    if (!scene) return tmpl(parent);
    // While this is above zero, AddComponent only attaches components and leaves OnCreate to the
    // outermost Instantiate or to the scene's start-up.
    ++scene->instantiating_;
    SceneObject* root = nullptr;
    try {
        root = tmpl(parent);
    } catch (...) {
        // Without this a throwing template would leave the count raised, and components added
        // later would not get their OnCreate at once.
        --scene->instantiating_;
        throw;
    }
    --scene->instantiating_;
    // Inside a template or the scene build, the outer step creates everything in order.
    if (!root || scene->instantiating_ > 0 || scene->IsBuilding()) return root;
    // Read before the increment below, after which DefersShown() is true in any case.
    const bool outerDefers = scene->DefersShown();
    ++scene->deferShown_;
    scene->CreatePending(root);
    --scene->deferShown_;
    // Called from a creation step of an outer load or Instantiate: the subtree is created now, and
    // its OnShown steps are left to that outer caller.
    if (outerDefers) {
        scene->showRequested_ = true;
        return root;
    }
    // A creation step may have activated objects outside the new subtree, so every root is walked;
    // components already shown are skipped.
    if (scene->showRequested_) {
        scene->showRequested_ = false;
        for (size_t i = 0; i < scene->roots_.size(); ++i) scene->ShowVisible(scene->roots_[i].get());
    } else {
        scene->ShowVisible(root);
    }
    return root;
}

// ---- Scene -------------------------------------------------------------------

Scene::Scene(std::string name) : name_(std::move(name)), invokes_(std::make_unique<InvokeScheduler>()) {}

Scene::~Scene() { DestroyAll(); }

SceneObject* Scene::AddRoot(std::string name) {
    auto root = std::make_unique<SceneObject>(std::move(name));
    root->scene_ = this;
    SceneObject* raw = root.get();
    roots_.push_back(std::move(root));
    TreeChanged();
    return raw;
}

SceneObject* Scene::Find(std::string_view path) const { return WalkPath(&roots_, nullptr, path); }

float Scene::NextInvokeDue() const { return invokes_->NextDue(); }

// Takes in inactive and destroyed objects too; callers filter at the moment they run a step, since
// earlier steps can change the answer.
void Scene::Collect(SceneObject* subtree, std::vector<Component*>& out) const {
    std::vector<SceneObject*> stack{subtree};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_) out.push_back(c.get());
        for (size_t i = o->children_.size(); i-- > 0;) stack.push_back(o->children_[i].get());
    }
}

void Scene::CreatePending(SceneObject* subtree) {
    // A creation step may add objects or components; they are created at once
    // (outside a template) or by this loop's next pass.
    for (int pass = 0; pass < 8; ++pass) {
        std::vector<Component*> list;
        if (subtree) {
            Collect(subtree, list);
        } else {
            for (size_t i = 0; i < roots_.size(); ++i) Collect(roots_[i].get(), list);
        }
        // Sorted anew on each pass across everything gathered, so a low executionOrder deep in the
        // tree still goes before the objects above it.
        SortByExecutionOrder(list);
        bool any = false;
        for (Component* c : list) {
            // Already created components are passed over, which makes a repeated call harmless; a
            // pass that creates nothing ends the loop, and there are at most eight.
            if (c->created_ || !c->object_ || c->object_->IsDestroyed()) continue;
            c->created_ = true;
            any = true;
            startsDue_ = true;
            c->OnCreate();
        }
        if (!any) return;
    }
}

void Scene::ShowVisible(SceneObject* subtree) {
    startsDue_ = true;
    // While creation steps run, only the wish is noted; RunStartUp or the outermost Instantiate
    // carries it out.
    if (DefersShown()) {
        showRequested_ = true;
        return;
    }
    std::vector<Component*> list;
    Collect(subtree, list);
    for (Component* c : list) {
        // Earlier steps may have changed activation: check each one as it comes.
        if (!c->created_ || c->shown_ || c->object_->IsDestroyed() || !c->object_->ActiveInHierarchy()) continue;
        // Set before the call, so a nested ShowVisible set off by OnShown does not show this
        // component again.
        c->shown_ = true;
        c->OnShown();
    }
}

// Unlike ShowVisible this does not wait for creation steps. A component whose object an earlier
// OnHidden made active again keeps its shown_ flag and gets no call.
void Scene::HideInvisible(SceneObject* subtree) {
    std::vector<Component*> list;
    Collect(subtree, list);
    for (Component* c : list) {
        if (!c->shown_ || c->object_->ActiveInHierarchy()) continue;
        c->shown_ = false;
        c->OnHidden();
    }
}

void Scene::SortByExecutionOrder(std::vector<Component*>& list) {
    // Stability keeps tree order among equals: orders 0, -1, 0 run as second, first, third.
    std::stable_sort(list.begin(), list.end(),
                     [](const Component* a, const Component* b) { return a->executionOrder < b->executionOrder; });
}

void Scene::RunStartUp() {
    ++deferShown_;
    CreatePending(nullptr);
    --deferShown_;
    // The walk over all roots below answers any request made during creation.
    showRequested_ = false;
    for (size_t i = 0; i < roots_.size(); ++i) ShowVisible(roots_[i].get());
    RunPendingStarts();
}

void Scene::RunPendingStarts() {
    if (!startsDue_) return;
    // What becomes ready while these run (an OnStart showing a panel) sets it again.
    startsDue_ = false;
    std::vector<Component*> list;
    for (size_t i = 0; i < roots_.size(); ++i) Collect(roots_[i].get(), list);
    SortByExecutionOrder(list);
    for (Component* c : list) {
        // Components that are inactive or disabled stay unstarted; ShowVisible or SetEnabled(true)
        // sets startsDue_ again for them.
        if (c->started_ || !c->created_ || c->object_->IsDestroyed() || !c->ActiveAndEnabled()) continue;
        c->started_ = true;
        c->OnStart();
    }
}

void Scene::RunFrame(float dt) {
    // The gathered list is reused across frames until TreeChanged() marks it stale.
    if (!frameListValid_) {
        frameList_.clear();
        for (size_t i = 0; i < roots_.size(); ++i) Collect(roots_[i].get(), frameList_);
        frameListValid_ = true;
    }
    // What a step adds or moves changes the tree, not this walk: the list is
    // made anew for the next frame. Nothing is freed before the frame's end.
    for (size_t i = 0; i < frameList_.size(); ++i) {
        Component* c = frameList_[i];
        // Activation is checked per component, because an earlier OnFrame in this walk may have
        // disabled or destroyed it. One that has not had OnStart gets no frames yet.
        if (!c->started_ || c->object_->IsDestroyed() || !c->ActiveAndEnabled()) continue;
        c->OnFrame(dt);
    }
}

void Scene::RunInvokes(float dt) { invokes_->Advance(dt); }

void Scene::QueueCreate(Component* c) { pendingCreate_.push_back(c); }

void Scene::FlushCreated() {
    pendingCreate_.clear();
    for (size_t i = 0; i < roots_.size(); ++i) CreatePending(roots_[i].get());
}

void Scene::QueueDestroy(SceneObject* o) { pendingDestroy_.push_back(o); }

void Scene::FlushDestroyed() {
    // OnHidden/OnDestroy may queue more; every queued object is still alive until freed here.
    for (int round = 0; round < 16 && !pendingDestroy_.empty(); ++round) {
        std::vector<SceneObject*> batch;
        // Emptying the queue first sends anything queued by the steps below to the next round.
        // After 16 rounds the remainder stays queued for the next call.
        batch.swap(pendingDestroy_);
        // Keep only the top of each queued subtree: freeing it frees the rest.
        std::vector<SceneObject*> tops;
        // Drops repeats and objects with an ancestor in the same batch: if a child and then its
        // parent were queued, only the parent is kept, so the child's steps do not run twice.
        for (SceneObject* o : batch) {
            bool covered = std::find(tops.begin(), tops.end(), o) != tops.end();
            for (SceneObject* p = o->parent_; p && !covered; p = p->parent_)
                covered = std::find(batch.begin(), batch.end(), p) != batch.end();
            if (!covered) tops.push_back(o);
        }
        // All steps for every top run before anything is freed, so one object's OnHidden or
        // OnDestroy can still reach another from the batch.
        for (SceneObject* o : tops) {
            std::vector<Component*> list;
            Collect(o, list);
            for (Component* c : list)
                if (c->shown_) {
                    c->shown_ = false;
                    c->OnHidden();
                }
            for (Component* c : list)
                if (c->created_) c->OnDestroy();
        }
        for (SceneObject* o : tops) {
            auto& siblings = o->Siblings();
            auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == o; });
            if (it != siblings.end()) siblings.erase(it);
        }
        // The cached frame list may hold pointers to the components just freed, so it must be
        // rebuilt before the next walk.
        TreeChanged();
    }
}

// Runs every OnHidden in the scene before the first OnDestroy. A second call, as from the
// destructor after Unload, finds no roots left to walk.
void Scene::DestroyAll() {
    pendingDestroy_.clear();
    std::vector<Component*> list;
    for (size_t i = 0; i < roots_.size(); ++i) Collect(roots_[i].get(), list);
    for (Component* c : list)
        if (c->shown_) {
            c->shown_ = false;
            c->OnHidden();
        }
    for (Component* c : list)
        if (c->created_) c->OnDestroy();
    // Moved out before freeing, so a lookup made from a destructor sees an empty scene and not a
    // half-freed list.
    auto roots = std::move(roots_);
    roots_.clear();
    TreeChanged();
    frameList_.clear();
    // Has to come before the scheduler is cleared or gone, as each component's destructor cancels
    // its calls there.
    roots.clear();
    invokes_->Clear();
}

// ---- Find, SceneManager, process state -----------------------------------

SceneObject* Find(std::string_view path) {
    Scene* s = SceneManager::Current();
    return s ? s->Find(path) : nullptr;
}

namespace {
struct SceneManagerState {
    std::map<std::string, SceneManager::Builder> builders;
    std::unique_ptr<Scene> current;
    std::string pending;
    bool hasPending = false;
    // A count and not a flag, so that guards can nest.
    int busy = 0;
    bool again = false;    // the next load reads the scene shown again
    bool reading = false;  // that load's creation steps are running
};
SceneManagerState& Manager() {
    // Built on first use, so scenes can be registered from static initialisers in other source
    // files, whatever order those run in.
    static SceneManagerState state;
    return state;
}
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { Manager().builders[name] = std::move(builder); }

// Keeps one request: a later call before the end of the frame replaces the name, and turns a
// waiting read-again into a plain load.
void SceneManager::LoadScene(const std::string& name) {
    Manager().pending = name;
    Manager().hasPending = true;
    Manager().again = false;
}

void SceneManager::LoadSceneAgain(const std::string& name) {
    auto& m = Manager();
    if (m.busy > 0) LoadScene(name);  // at the end of the step, still read again
    // Must follow LoadScene, which clears the flag.
    m.again = true;
    if (m.busy == 0) LoadSceneNow(name);
}

bool SceneManager::ReadingAgain() { return Manager().reading; }

void SceneManager::LoadSceneNow(const std::string& name) {
    auto& m = Manager();
    auto it = m.builders.find(name);
    if (it == m.builders.end()) {
        Log::Error("scene: no scene named \"" + name + "\"; the current one stays");
        return;
    }
    // The running step still uses the current scene, so the load becomes a pending one.
    if (m.busy > 0) {
        LoadScene(name);
        return;
    }
    Builder builder = it->second;  // a builder may register scenes
    Unload();
    // Taken after the old scene is gone; a load asked for by the builder or a start-up step is
    // then deferred and cannot destroy the scene being built.
    Busy busy;
    // Uses the flag up, so it applies to this one load.
    m.reading = std::exchange(m.again, false);
    // Made current before the builder runs, so Current() and Find() already reach the new scene
    // from inside it.
    m.current = std::make_unique<Scene>(name);
    Scene& scene = *m.current;
    // Keeps AddComponent from running OnCreate piecemeal; RunStartUp then creates the whole tree
    // in order.
    scene.SetBuilding(true);
    builder(scene);
    scene.SetBuilding(false);
    scene.RunStartUp();
    m.reading = false;
}

SceneManager::Busy::Busy() { ++Manager().busy; }
SceneManager::Busy::~Busy() { --Manager().busy; }
bool SceneManager::IsBusy() { return Manager().busy > 0; }

Scene* SceneManager::Current() { return Manager().current.get(); }

void SceneManager::ProcessPendingLoad() {
    auto& m = Manager();
    if (!m.hasPending) return;
    // Cleared before loading, so a request made during the load survives for the next call.
    m.hasPending = false;
    // Passes a copy: steps run by the load may call LoadScene, which overwrites `pending` while
    // the name is still needed.
    LoadSceneNow(std::string(m.pending));
}

bool SceneManager::HasPendingLoad() { return Manager().hasPending; }

void SceneManager::Unload() {
    auto& m = Manager();
    if (!m.current) return;
    // The old scene stays current while its components see their last steps.
    Busy busy;
    // Called explicitly before reset(), because a unique_ptr is already null while it deletes its
    // object, and the components' last steps would find no current scene.
    m.current->DestroyAll();
    m.current.reset();
    Tween::Clear();
}

bool OnProcessReset(std::function<void()> reset) {
    // Resets stay registered and run in this order on every ResetProcessState.
    Resets().push_back(std::move(reset));
    return true;
}

void ResetProcessState() {
    // Comes first, as the last steps of the old scene may still ask for a load or change the
    // values put back below. Registered builders are kept.
    SceneManager::Unload();
    Manager().hasPending = false;
    Manager().pending.clear();
    // Needed besides the one in Unload, which returns early when there is no scene.
    Tween::Clear();
    Time::deltaTime = 0;
    Time::time = 0;
    Time::realtime = 0;
    Time::frameCount = 0;
    Time::requestedIn = -1;
    Application::ClearQuit();
    Application::targetFrameRate = 60;
    Screen::neverSleep = false;
    InputSettings::multiTouchEnabled = true;
    Device::pageColors.clear();
    Device::vibrations.clear();
    for (auto& reset : Resets()) reset();
}

}  // namespace tess
