#pragma once
// A clip made in steps: a maker written as a coroutine that `co_yield`s
// between pieces of its work (a bar of music, one effect pass) and
// `co_return`s the clip. Where there are threads the steps run back to back
// on one; the browser build runs a few each frame (PendingClip, BackgroundWork).
//
//   ClipSteps MakeTune() { Synth s(4); for (...) { s.Note(...); co_yield {}; } co_return s.ToClip("tune"); }
#include <exception>
#include <utility>

#include "platform/Audio.h"
#include "platform/Coroutine.h"

namespace tess {

class ClipSteps {
public:
    struct Pause {};
    struct promise_type {
        ClipRef clip;
        ClipSteps get_return_object() { return ClipSteps(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        co::suspend_always yield_value(Pause) noexcept { return {}; }
        void return_value(ClipRef c) { clip = std::move(c); }
        void unhandled_exception() { std::terminate(); }
    };

    ClipSteps(ClipSteps&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    ClipSteps& operator=(ClipSteps&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ClipSteps(const ClipSteps&) = delete;
    ClipSteps& operator=(const ClipSteps&) = delete;
    ~ClipSteps() {
        if (handle_) handle_.destroy();
    }

    // Runs the next step; true once the clip is made.
    bool Step() {
        if (!handle_ || handle_.done()) return true;
        handle_.resume();
        return handle_.done();
    }
    // Every step left, then the clip.
    ClipRef Finish() {
        while (!Step()) {
        }
        return handle_ ? handle_.promise().clip : nullptr;
    }

private:
    explicit ClipSteps(co::coroutine_handle<promise_type> h) : handle_(h) {}
    co::coroutine_handle<promise_type> handle_;
};

}  // namespace tess
