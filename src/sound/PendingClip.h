#pragma once
// A clip that may still be in the making on another thread. The music is
// synthesised while the game starts; players hold these and start a clip only
// once it is there, without ever waiting for it.
#include <future>

#include "platform/Audio.h"

namespace tess {

class PendingClip {
public:
    PendingClip() = default;
    PendingClip(ClipRef clip);  // ready at once (nullptr: no clip at all)
    explicit PendingClip(std::shared_future<ClipRef> future);

    // The clip once it is made, nullptr while it is not (or when there is none).
    // Never blocks, except for a clip that had no thread to be made on: that
    // one is made here and now.
    ClipRef Get() const;
    // Still in the making: Get() gives nullptr now and the clip later.
    bool Pending() const;
    // Blocks until the clip is made.
    ClipRef Wait() const;

private:
    mutable ClipRef clip_;
    mutable std::shared_future<ClipRef> future_;  // valid until the clip has been taken from it
};

}  // namespace tess
