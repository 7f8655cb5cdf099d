#pragma once
// A clip that may not be made yet. The music is synthesised on other threads;
// players hold these and start a clip only once it is there, without ever
// waiting for it. A lazy clip is made only when a player first asks for it,
// and only for a backend that sounds: one that just keeps time (the null
// backend of headless runs and tests) gets a stand-in of the same name and
// length without samples, and nothing is synthesised.
#include <functional>
#include <future>
#include <memory>

#include "platform/Audio.h"

namespace tess {

class PendingClip {
public:
    PendingClip() = default;
    PendingClip(ClipRef clip);  // ready at once (nullptr: no clip at all)
    explicit PendingClip(std::shared_future<ClipRef> future);
    // Made by `make` on a thread of its own at the first Get() that needs
    // samples. Copies share the one clip.
    static PendingClip Lazy(ClipRef standIn, std::function<ClipRef()> make);

    // The clip once it is made, nullptr while it is not (or when there is none).
    // Never blocks, except for a clip that had no thread to be made on: that
    // one is made here and now.
    ClipRef Get() const;
    // Not there yet: Get() gives nullptr now and the clip later.
    bool Pending() const;
    // Blocks until the clip is made (a lazy one is made now).
    ClipRef Wait() const;
    // Starts making a lazy clip now, whatever the backend.
    void Start() const;
    // A lazy clip whose making has started; every other clip.
    bool Started() const;

private:
    struct LazyState;
    mutable ClipRef clip_;
    mutable std::shared_future<ClipRef> future_;  // valid until the clip has been taken from it
    std::shared_ptr<LazyState> lazy_;
};

}  // namespace tess
