/*
 * Keeps delayed calls in one vector, each entry with its own countdown. Cancelling only marks
 * entries done; Advance counts the rest down, fires what is due and erases the marked ones after
 * its loop. A callback may therefore add or cancel calls without shifting the entries the loop
 * still has to visit.
 */
#include "platform/InvokeScheduler.h"

#include <algorithm>

#include "platform/Scene.h"

namespace tess {

namespace {
// Frame steps are floats: a call due at 0.1 s must fire on the 6th frame of 1/60 s.
constexpr float kDueEpsilon = 1e-5f;
}  // namespace

void InvokeScheduler::Add(Component* owner, std::string name, float delaySeconds, std::function<void()> fn) {
    // A negative delay becomes 0 and is due at the next Advance. The same owner and name may be
    // added twice: both entries fire.
    entries_.push_back({owner, std::move(name), std::max(0.0f, delaySeconds), std::move(fn)});
}

void InvokeScheduler::Cancel(const Component* owner, std::string_view name) {
    for (auto& e : entries_)
        if (e.owner == owner && e.name == name) e.done = true;
}

void InvokeScheduler::CancelAll(const Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.done = true;
}

bool InvokeScheduler::IsPending(const Component* owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.done && e.owner == owner && e.name == name; });
}

size_t InvokeScheduler::Count() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.done; }));
}

float InvokeScheduler::NextDue() const {
    // -1 means none found yet: with 0.5 and 0.2 pending, next goes -1, 0.5, 0.2.
    float next = -1;
    for (const Entry& e : entries_)
        if (!e.done && (next < 0 || e.remaining < next)) next = std::max(0.0f, e.remaining);
    return next;
}

void InvokeScheduler::Advance(float dt) {
    const size_t n = entries_.size();  // calls added while firing wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].done) continue;
        SceneObject* o = entries_[i].owner->Object();
        if (o && o->IsDestroyed()) {
            entries_[i].done = true;
            continue;
        }
        entries_[i].remaining -= dt;
        if (entries_[i].remaining > kDueEpsilon) continue;
        // Marked before the call, so inside it IsPending no longer counts this entry, and a
        // callback that adds its own name again gets a new entry.
        entries_[i].done = true;
        auto fn = std::move(entries_[i].fn);  // the vector may grow while it runs
        if (fn) fn();
    }
    std::erase_if(entries_, [](const Entry& e) { return e.done; });
}

}  // namespace tess
