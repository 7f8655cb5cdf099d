#pragma once
// Work that must never hold a frame, such as making a puzzle. It is written
// as a sequence of small steps; the main loop runs a few steps each frame
// (RunSlices), or a worker thread runs them where the build has threads and
// the app asks for one (the browser build has none). Either way the steps and
// their order are the same, so is the result.
//
// The owner keeps the work and polls Finished() on the main thread; once it
// is true the worker is done with it and its result may be read.
//
//   auto job = std::make_shared<MyJob>();  // MyJob : SlicedWork
//   BackgroundWork::Start(job);
//   ... later, on the main thread: if (job->Finished()) Use(job->result);
#include <atomic>
#include <functional>
#include <memory>

#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#define TESS_HAS_THREADS 1
#else
#define TESS_HAS_THREADS 0
#endif

namespace tess {

class SlicedWork {
public:
    virtual ~SlicedWork() = default;
    SlicedWork() = default;
    SlicedWork(const SlicedWork&) = delete;
    SlicedWork& operator=(const SlicedWork&) = delete;

    // One small piece of the work (well under a millisecond); true once the
    // whole work is done. Never called again after that.
    virtual bool Step() = 0;

    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // The work stops before its next step and never finishes.
    void Cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool Cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

private:
    friend class BackgroundWork;
    std::atomic<bool> finished_{false};
    std::atomic<bool> cancelled_{false};
};

class BackgroundWork {
public:
    // Whether started work goes to the worker thread (off by default, and
    // always off in a build without threads). Work already started stays
    // where it is.
    static void UseThread(bool on);
    static bool UsesThread();

    // Queues the work; it runs after the work queued before it.
    static void Start(std::shared_ptr<SlicedWork> work);

    // The main loop's share of the sliced work: steps until `maxSteps` steps
    // ran or `budgetMs` of wall time passed, whichever comes first.
    static void RunSlices(int maxSteps, double budgetMs);
    // Sliced work is waiting for frames.
    static bool HasSlicedWork();

    // Called on the worker thread each time a work finishes there (the
    // window wakes its loop with it). Set it before starting work.
    static void SetFinishedHook(std::function<void()> hook);

    // Cancels everything, waits for the worker and forgets all work: the
    // end of a run, or a test's fresh process.
    static void Reset();

private:
    class Worker;
    static Worker& TheWorker();
    static void MarkFinished(SlicedWork& work);
};

}  // namespace tess
