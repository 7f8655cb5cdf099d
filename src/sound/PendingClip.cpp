#include "sound/PendingClip.h"

#include <chrono>
#include <exception>
#include <mutex>

#include "platform/BackgroundWork.h"

namespace tess {

namespace {
// On a thread of its own; with no thread to spare, or in a build without
// threads (the browser), on demand instead.
std::shared_future<ClipRef> Launch(const std::function<ClipRef()>& make) {
    if (!TESS_HAS_THREADS) return std::async(std::launch::deferred, make).share();
    try {
        return std::async(std::launch::async, make).share();
    } catch (const std::exception&) {
        return std::async(std::launch::deferred, make).share();
    }
}

bool IsReady(const std::shared_future<ClipRef>& f) {
    return f.valid() && f.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

// A clip made in steps by the main loop's share of sliced work, a few each frame.
class StepsWork : public SlicedWork {
public:
    explicit StepsWork(ClipSteps steps) : steps_(std::move(steps)) {}
    std::shared_future<ClipRef> Future() { return promise_.get_future().share(); }
    bool Step() override {
        if (!done_ && steps_.Step()) Done();
        return done_;
    }
    // Every step left, now (someone must have the clip at once).
    void FinishNow() {
        if (!done_) Done();
    }

private:
    void Done() {
        done_ = true;
        promise_.set_value(steps_.Finish());
    }
    ClipSteps steps_;
    std::promise<ClipRef> promise_;
    bool done_ = false;
};

}  // namespace

struct PendingClip::LazyState {
    ClipRef standIn;
    std::function<ClipRef()> make;
    std::function<ClipSteps()> steps;  // instead of make: sliced where there are no threads
    std::shared_ptr<StepsWork> work;   // the sliced making, once started
    std::mutex mutex;
    std::shared_future<ClipRef> future;  // valid once started

    std::shared_future<ClipRef> Start() {
        std::lock_guard lock(mutex);
        if (future.valid()) return future;
        if (steps && !TESS_HAS_THREADS) {
            work = std::make_shared<StepsWork>(steps());
            future = work->Future();
            BackgroundWork::Start(work);
        } else if (steps) {
            future = Launch([make = steps] { return make().Finish(); });
        } else {
            future = Launch(make);
        }
        return future;
    }
    void FinishNow() {
        std::lock_guard lock(mutex);
        if (work) work->FinishNow();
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

PendingClip PendingClip::LazySteps(ClipRef standIn, std::function<ClipSteps()> steps) {
    PendingClip p;
    p.lazy_ = std::make_shared<LazyState>();
    p.lazy_->standIn = std::move(standIn);
    p.lazy_->steps = std::move(steps);
    return p;
}

ClipRef PendingClip::Get() const {
    if (lazy_ && !clip_ && !future_.valid()) {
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

ClipRef PendingClip::Wait() const {
    Start();
    if (lazy_) lazy_->FinishNow();  // sliced making has no thread to wait for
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
