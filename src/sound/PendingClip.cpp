#include "sound/PendingClip.h"

#include <chrono>

namespace tess {

PendingClip::PendingClip(ClipRef clip) : clip_(std::move(clip)) {}

PendingClip::PendingClip(std::shared_future<ClipRef> future) : future_(std::move(future)) {}

ClipRef PendingClip::Get() const {
    if (future_.valid() && future_.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
        clip_ = future_.get();  // ready, or deferred: then made now
        future_ = {};
    }
    return clip_;
}

bool PendingClip::Pending() const { return !Get() && future_.valid(); }

ClipRef PendingClip::Wait() const {
    if (future_.valid()) {
        clip_ = future_.get();
        future_ = {};
    }
    return clip_;
}

}  // namespace tess
