#pragma once
// Delayed calls of the scene, by component and name. Owned by the Scene; a
// component's entries are dropped when it is deleted, and an entry whose object
// is queued for destruction never fires.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

class Component;

class InvokeScheduler {
public:
    void Add(Component* owner, std::string name, float delaySeconds, std::function<void()> fn);
    void Cancel(const Component* owner, std::string_view name);
    void CancelAll(const Component* owner);
    bool IsPending(const Component* owner, std::string_view name) const;
    // Fires every call that is due; calls added meanwhile wait for the next Advance.
    void Advance(float dt);
    void Clear() { entries_.clear(); }
    size_t Count() const;
    // Seconds until the next pending call falls due; < 0 when none is pending.
    float NextDue() const;

private:
    struct Entry {
        Component* owner;
        std::string name;
        float remaining;
        std::function<void()> fn;
        bool done = false;
    };
    std::vector<Entry> entries_;
};

}  // namespace tess
