/*
 * Holds a clip that is ready, being made by a future, or not yet begun. Calls move it forward: a
 * lazy clip gets a future, and a finished future is swapped for its clip. Copies of a lazy clip
 * share one state, so `make` is launched once for all of them.
 */
#include "sound/PendingClip.h"

#include <chrono>
#include <exception>
#include <mutex>

namespace tess {

namespace {
// On a thread of its own; with no thread to spare, on demand instead.
std::shared_future<ClipRef> Launch(const std::function<ClipRef()>& make) {
    try {
        return std::async(std::launch::async, make).share();
    } catch (const std::exception&) {
        // std::async throws when no thread can be started. The deferred form runs `make` inside
        // the first get() instead.
        return std::async(std::launch::deferred, make).share();
    }
}

bool IsReady(const std::shared_future<ClipRef>& f) {
    // A deferred future reports neither ready nor timeout, so it counts as ready here; otherwise
    // Get would wait for it forever.
    return f.valid() && f.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}
}  // namespace

struct PendingClip::LazyState {
    ClipRef standIn;
    std::function<ClipRef()> make;
    std::mutex mutex;
    std::shared_future<ClipRef> future;  // valid once started

    std::shared_future<ClipRef> Start() {
        // The lock makes check and launch one step, so two threads cannot both launch.
        std::lock_guard lock(mutex);
        if (!future.valid()) future = Launch(make);
        return future;
    }
    std::shared_future<ClipRef> Started() {
        std::lock_guard lock(mutex);
        return future;
    }
};

PendingClip::PendingClip(ClipRef clip) : clip_(std::move(clip)) {}

PendingClip::PendingClip(std::shared_future<ClipRef> future) : future_(std::move(future)) {}

PendingClip PendingClip::Lazy(ClipRef standIn, std::function<ClipRef()> make) {
    PendingClip p;
    p.lazy_ = std::make_shared<LazyState>();
    p.lazy_->standIn = std::move(standIn);
    p.lazy_->make = std::move(make);
    return p;
}

ClipRef PendingClip::Get() const {
    if (lazy_ && !clip_ && !future_.valid()) {
        // Another copy may have started the work already; its future is taken over before the
        // backend is asked.
        future_ = lazy_->Started();
        if (!future_.valid()) {
            if (!Audio::Backend().NeedsSamples()) return lazy_->standIn;
            future_ = lazy_->Start();
        }
    }
    if (IsReady(future_)) {
        clip_ = future_.get();  // ready, or deferred: then made now
        future_ = {};
    }
    return clip_;
}

bool PendingClip::Pending() const { return !Get() && future_.valid(); }

// Blocks until the clip is made, and starts it even if the backend needs no samples. An exception
// from `make` comes out here, as it does in Get.
ClipRef PendingClip::Wait() const {
    Start();
    if (future_.valid()) {
        clip_ = future_.get();
        future_ = {};
    }
    return clip_;
}

void PendingClip::Start() const {
    if (lazy_ && !clip_ && !future_.valid()) future_ = lazy_->Start();
}

bool PendingClip::Started() const { return !lazy_ || clip_ || future_.valid() || lazy_->Started().valid(); }

}  // namespace tess
