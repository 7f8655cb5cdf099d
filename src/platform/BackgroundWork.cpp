/*
 * Runs queued work step by step in one of two places: a deque that RunSlices drains on the main
 * thread, or a worker thread with a deque of its own. Start picks the place from the ThreadWanted
 * flag at the moment of the call. Both paths mark a work finished only after its Step returned
 * true, and drop one they find cancelled before a step without marking it. Reset empties both
 * queues and turns the flag off.
 */
#include "platform/BackgroundWork.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <utility>

#include "platform/Scene.h"

#if TESS_HAS_THREADS
#include <condition_variable>
#include <thread>
#endif

namespace tess {

namespace {

struct Sliced {
    std::deque<std::shared_ptr<SlicedWork>> queue;  // main thread only
};
Sliced& SlicedQueue() {
    static Sliced s;
    return s;
}

}  // namespace

#if TESS_HAS_THREADS
// mutex_ guards the queue, the current work, the hook and the stop flag. Steps and the hook run
// with it released, so Start never waits for a step.
class BackgroundWork::Worker {
public:
    ~Worker() { Stop(); }

    void Start(std::shared_ptr<SlicedWork> work) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(work));
            // Created by the first Start, and again by the first one after a Stop, since a joined
            // thread is no longer joinable.
            if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
        }
        wake_.notify_one();
    }

    void SetHook(std::function<void()> hook) {
        std::lock_guard lock(mutex_);
        hook_ = std::move(hook);
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            for (auto& w : queue_) w->Cancel();
            // The step in progress still runs to its end; Loop looks at the cancel flag only
            // between steps.
            if (current_) current_->Cancel();
        }
        wake_.notify_one();
        // Joined without the lock: Loop needs mutex_ to see stopping_ and return, so holding it
        // here would deadlock.
        if (thread_.joinable()) thread_.join();
        std::lock_guard lock(mutex_);
        queue_.clear();
        current_.reset();
        // Lowered again, or the Loop of a later Start would return at once.
        stopping_ = false;
    }

private:
    void Loop() {
        for (;;) {
            std::shared_ptr<SlicedWork> work;
            std::function<void()> hook;
            {
                std::unique_lock lock(mutex_);
                // Lets go of the previous work under the lock, as Stop reads current_ from another
                // thread.
                current_.reset();
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;
                current_ = std::move(queue_.front());
                queue_.pop_front();
                work = current_;
                // Copied, so the hook can run unlocked and may itself call Start. A hook set while
                // this work runs counts from the next work on.
                hook = hook_;
            }
            bool done = false;
            while (!done && !work->Cancelled()) done = work->Step();
            if (!done) continue;
            MarkFinished(*work);
            if (hook) hook();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<SlicedWork>> queue_;
    std::shared_ptr<SlicedWork> current_;
    std::function<void()> hook_;
    std::thread thread_;
    bool stopping_ = false;
};

#endif

#if TESS_HAS_THREADS
BackgroundWork::Worker& BackgroundWork::TheWorker() {
    static Worker worker;
    return worker;
}
#endif

namespace {

bool& ThreadWanted() {
    static bool wanted = false;
    return wanted;
}

const bool registered = OnProcessReset([] { BackgroundWork::Reset(); });

}  // namespace

// Marks a work finished, on whichever thread ran it; what it wrote before
// is visible to the main thread once it sees the flag.
void BackgroundWork::MarkFinished(SlicedWork& w) { w.finished_.store(true, std::memory_order_release); }

void BackgroundWork::UseThread(bool on) { ThreadWanted() = on && TESS_HAS_THREADS; }
bool BackgroundWork::UsesThread() { return ThreadWanted(); }

void BackgroundWork::Start(std::shared_ptr<SlicedWork> work) {
    if (!work) return;
#if TESS_HAS_THREADS
    if (ThreadWanted()) {
        TheWorker().Start(std::move(work));
        return;
    }
#endif
    SlicedQueue().queue.push_back(std::move(work));
}

void BackgroundWork::RunSlices(int maxSteps, double budgetMs) {
    auto& queue = SlicedQueue().queue;
    if (queue.empty()) return;
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double, std::milli>(budgetMs));
    // Dropping a cancelled work uses up a step too: with maxSteps 3 and two cancelled works in
    // front, one Step runs.
    for (int steps = 0; steps < maxSteps && !queue.empty(); ++steps) {
        SlicedWork& work = *queue.front();
        if (work.Cancelled()) {
            queue.pop_front();
            continue;
        }
        if (work.Step()) {
            // Marked before the pop, which may release the last reference to the work.
            MarkFinished(work);
            queue.pop_front();
        }
        // Checked after the step, so even a budget of 0 lets one step through, and a long step can
        // overrun the budget.
        if (Clock::now() >= until) break;
    }
}

bool BackgroundWork::HasSlicedWork() {
    auto& queue = SlicedQueue().queue;
    // Cancelled works are purged first, so they alone don't count as waiting.
    std::erase_if(queue, [](const auto& w) { return w->Cancelled(); });
    return !queue.empty();
}

void BackgroundWork::SetFinishedHook(std::function<void()> hook) {
#if TESS_HAS_THREADS
    TheWorker().SetHook(std::move(hook));
#else
    (void)hook;
#endif
}

void BackgroundWork::Reset() {
#if TESS_HAS_THREADS
    TheWorker().Stop();
#endif
    for (auto& w : SlicedQueue().queue) w->Cancel();
    SlicedQueue().queue.clear();
    ThreadWanted() = false;
}

}  // namespace tess
