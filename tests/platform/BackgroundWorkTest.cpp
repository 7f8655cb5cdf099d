// Work done away from the frame: in slices from the main loop, or on the
// worker thread; the same steps either way, cancellable, and waited for at
// the end of a run.
#include "platform/BackgroundWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/Scene.h"

namespace tess {
namespace {

// Counts to `steps`, one a step.
class Counter : public SlicedWork {
public:
    explicit Counter(int steps, int stepMs = 0) : steps_(steps), stepMs_(stepMs) {}
    bool Step() override {
        if (stepMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(stepMs_));
        return ++done >= steps_;
    }
    std::atomic<int> done{0};

private:
    const int steps_;
    const int stepMs_;
};

bool WaitFor(const SlicedWork& w) {
    for (int i = 0; i < 2000 && !w.Finished(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return w.Finished();
}

class BackgroundWorkTest : public ::testing::Test {
protected:
    void TearDown() override { BackgroundWork::Reset(); }
};

TEST_F(BackgroundWorkTest, SlicesRunInOrderWithinTheirStepsAndTime) {
    auto a = std::make_shared<Counter>(5), b = std::make_shared<Counter>(2);
    BackgroundWork::Start(a);
    BackgroundWork::Start(b);
    EXPECT_TRUE(BackgroundWork::HasSlicedWork());
    BackgroundWork::RunSlices(3, 1e9);
    EXPECT_EQ(a->done, 3);
    EXPECT_EQ(b->done, 0);  // queued behind the first
    BackgroundWork::RunSlices(3, 1e9);
    EXPECT_TRUE(a->Finished());
    EXPECT_EQ(b->done, 1);  // the rest of the frame's steps go to the next work
    // A time budget ends the slice early, after at least one step.
    auto slow = std::make_shared<Counter>(100, 2);
    BackgroundWork::Start(slow);
    BackgroundWork::RunSlices(100, 0.5);
    EXPECT_TRUE(b->Finished());
    const int before = slow->done;
    BackgroundWork::RunSlices(100, 0.5);
    EXPECT_EQ(slow->done, before + 1);  // each of its steps outlasts the budget
    // Cancelled work is dropped without finishing.
    slow->Cancel();
    BackgroundWork::RunSlices(100, 1e9);
    EXPECT_EQ(slow->done, before + 1);
    EXPECT_FALSE(slow->Finished());
    EXPECT_FALSE(BackgroundWork::HasSlicedWork());
}

TEST_F(BackgroundWorkTest, TheWorkerThreadFinishesWorkAndCallsTheHook) {
    BackgroundWork::UseThread(true);
    ASSERT_EQ(BackgroundWork::UsesThread(), TESS_HAS_THREADS == 1);
    std::atomic<int> hooks{0};
    BackgroundWork::SetFinishedHook([&] { ++hooks; });
    auto a = std::make_shared<Counter>(50), b = std::make_shared<Counter>(3);
    BackgroundWork::Start(a);
    BackgroundWork::Start(b);
    EXPECT_FALSE(BackgroundWork::HasSlicedWork());  // nothing for the frames
    ASSERT_TRUE(WaitFor(*b));
    EXPECT_TRUE(a->Finished());
    EXPECT_EQ(a->done, 50);
    for (int i = 0; i < 1000 && hooks < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(hooks, 2);
    BackgroundWork::SetFinishedHook(nullptr);
}

TEST_F(BackgroundWorkTest, AResetCancelsAndWaitsForTheWorker) {
    BackgroundWork::UseThread(true);
    auto endless = std::make_shared<Counter>(1 << 30, 1);
    auto queued = std::make_shared<Counter>(1);
    BackgroundWork::Start(endless);
    BackgroundWork::Start(queued);
    while (endless->done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ResetProcessState();  // a fresh process: no work survives it
    const int stopped = endless->done;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(endless->done, stopped);
    EXPECT_FALSE(endless->Finished());
    EXPECT_EQ(queued->done, 0);
    EXPECT_FALSE(BackgroundWork::UsesThread());
    // The worker starts again for new work.
    BackgroundWork::UseThread(true);
    auto again = std::make_shared<Counter>(2);
    BackgroundWork::Start(again);
    EXPECT_TRUE(WaitFor(*again));
}

}  // namespace
}  // namespace tess
