/*
 * Moves, scales, fades and counts with tweens on one box in a small scene, then compares the
 * result with values worked out by hand. A test makes tweens through the static Tween calls,
 * chains their settings, and lets the runtime step frames; apart from From, which sets its start
 * value immediately, nothing changes until those frames run. Tweens and scenes are process-wide
 * state, so the fixture resets them before and after each test.
 */
#include "platform/Tween.h"

#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "platform/Widgets.h"

namespace tess {
namespace {

// At 60 frames a second the times used here come to whole frames: 0.5 s is 30 frames and 0.3 s is
// 18.
constexpr float kStep = 1.0f / 60;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before registering and loading, so that the test starts with its own
        // scene and nothing from an earlier test.
        ResetProcessState();
        SceneManager::Register("Tweens", [](Scene& s) {
            SceneObject* parent = s.AddRoot("Parent");
            // The offset keeps local and world positions apart: local (10, 20) is world (1010,
            // 1020), so a tween that mixes them up fails.
            parent->position = {1000, 1000};
            SceneObject* box = parent->AddChild("Box");
            box->Add<Image>();
        });
        SceneManager::LoadSceneNow("Tweens");
        box = Find("Parent/Box");
    }
    void TearDown() override { ResetProcessState(); }

    Runtime runtime;
    // Belongs to the loaded scene, so it must not be used after the box is destroyed or the scene
    // is loaded again.
    SceneObject* box = nullptr;
};

TEST_F(TweenTest, ValuesFollowTheEaseDelayAndDirection) {
    struct Case {
        const char* name;
        Ease ease;
        float delay;
        bool from;       // From(-50) to 100 instead of the current 0 to 100
        float at;        // seconds after the tween was made
        float expected;  // local x
    };
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, hence 75. With a delay of 0.5, a reading
    // at 1.0 is only halfway through the move. From -50 to 100 the midpoint is -50 + 150 * 0.5 =
    // 25.
    const Case cases[] = {
        {"linear midway", Ease::Linear, 0, false, 0.5f, 50},
        {"out-quad midway", Ease::OutQuad, 0, false, 0.5f, 75},
        {"in-quad midway", Ease::InQuad, 0, false, 0.5f, 25},
        {"out-back overshoots", Ease::OutBack, 0, false, 0.6f, 100 * Evaluate(Ease::OutBack, 0.6f)},
        {"delay holds the start", Ease::Linear, 0.5f, false, 0.25f, 0},
        {"delay then midway", Ease::Linear, 0.5f, false, 1.0f, 50},
        {"from starts at once", Ease::Linear, 0.5f, true, 0, -50},
        {"from during the delay", Ease::Linear, 0.5f, true, 0.25f, -50},
        {"from midway", Ease::Linear, 0, true, 0.5f, 25},
        {"the end is exact", Ease::OutExpo, 0, false, 2.0f, 100},
    };
    // Makes sure the out-back case really samples a point beyond the target.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.0f);
    for (const Case& c : cases) {
        // Most cases stop partway, so the previous tween would otherwise go on moving the same
        // box.
        Tween::Clear();
        box->position = {0, 5};
        auto t = Tween::MoveLocal(box, {100, 5}, 1.0f);
        t.SetEase(c.ease).SetDelay(c.delay);
        // From has to place the box immediately, even with a delay set: one case runs for 0
        // seconds and expects -50.
        if (c.from) t.From(Vec2{-50, 5});
        runtime.RunFor(c.at, kStep);
        // In the linear midway case one frame moves the box by 100 / 60, about 1.67, so a
        // tolerance of 0.5 still catches a tween that is one frame off.
        EXPECT_NEAR(box->position.x, c.expected, 0.5f) << c.name;
        EXPECT_FLOAT_EQ(box->position.y, 5) << c.name;
    }
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, EachKindMovesItsOwnProperty) {
    box->position = {10, 20};
    Tween::MoveY(box, 1500, 0.5f);  // world y; the parent sits at 1000
    Tween::Scale(box, 0.5f, 0.5f).From(2.0f);
    EXPECT_EQ(box->scale, Vec2(2, 2));
    auto* image = box->Get<Image>();
    Tween::Fade(image, 0.0f, 0.5f);
    // Starts outside the range 10 to 20, so reading 20 at the end proves that the callback ran and
    // received the exact end value.
    float seen = -1;
    Tween::Value(box, 10, 20, 0.5f, [&](float v) { seen = v; });
    runtime.RunFor(0.5f, kStep);
    EXPECT_EQ(box->WorldPosition(), Vec2(1010, 1500));
    EXPECT_EQ(box->scale, Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(image->color.a, 0);
    EXPECT_FLOAT_EQ(seen, 20);
    EXPECT_EQ(Tween::RunningCount(), 0);

    // Move takes a world position, so under this parent the box ends at local (-1000, -1000).
    Tween::Move(box, {0, 0}, 0.25f);
    runtime.RunFor(0.25f, kStep);
    EXPECT_EQ(box->WorldPosition(), Vec2(0, 0));
}

TEST_F(TweenTest, ReducedMotionEndsMovesAndFadesAtOnceAfterTheirDelay) {
    Tween::SetReducedMotion(true);
    box->position = {0, 0};
    Image* img = box->Get<Image>();
    img->color.a = 1;
    int done = 0;
    Tween::MoveLocal(box, {100, 0}, 1.0f).SetDelay(0.5f).OnComplete([&] { ++done; });
    Tween::Fade(img, 0, 1.0f);
    float value = 0;
    // Linear makes the value equal the elapsed time; the default ease would already give about
    // 0.44 at 0.25 s. The tolerance of 0.02 is just over one frame.
    Tween::Value(box, 0, 1, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    runtime.RunFor(0.25f, kStep);
    EXPECT_EQ(box->position.x, 0);  // the delay still holds
    EXPECT_EQ(img->color.a, 0);
    EXPECT_NEAR(value, 0.25f, 0.02f);  // a plain value keeps its time
    // The total is now 0.55 s, just past the delay. At normal speed the move would have barely
    // begun, but here it must be finished and have called back.
    runtime.RunFor(0.3f, kStep);
    EXPECT_EQ(box->position.x, 100);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, StopByIdEndsThoseTweensWithoutCallbacks) {
    int done = 0;
    Tween::MoveLocal(box, {100, 0}, 1).SetId("menu").OnComplete([&] { ++done; });
    Tween::Scale(box, 3.0f, 1).SetId("menu").OnComplete([&] { ++done; });
    // Adds 10 where the others add 1, so a final count of 10 means that this tween completed once
    // and neither "menu" tween did.
    Tween::Fade(box->Get<Image>(), 0.5f, 1).SetId("other").OnComplete([&] { done += 10; });
    runtime.RunFor(0.5f, kStep);
    EXPECT_TRUE(Tween::IsRunning("menu"));
    Tween::Stop("menu");
    EXPECT_FALSE(Tween::IsRunning("menu"));
    // Read after Stop, so the later comparison shows only that the box no longer moves, not where
    // Stop left it.
    const Vec2 stoppedAt = box->position;
    runtime.RunFor(1.0f, kStep);
    EXPECT_EQ(box->position, stoppedAt);
    EXPECT_EQ(done, 10);
}

TEST_F(TweenTest, CompletionCallsBackOnceAndMayStartANewTween) {
    int done = 0;
    // The callback runs with the end value already applied, and it starts a tween on the same box
    // while the finished one is still being handled.
    Tween::MoveLocal(box, {100, 0}, 0.3f).OnComplete([&] {
        ++done;
        EXPECT_FLOAT_EQ(box->position.x, 100);
        Tween::MoveLocal(box, {0, 0}, 0.3f).OnComplete([&] { done += 10; });
    });
    runtime.RunFor(0.3f, kStep);  // 18 frames end it exactly
    EXPECT_EQ(done, 1);
    runtime.RunFor(0.3f, kStep);
    EXPECT_EQ(done, 11);
    EXPECT_FLOAT_EQ(box->position.x, 0);
    // The extra second would reveal a callback that fires again: the count has to stay at 1 + 10.
    runtime.RunFor(1.0f, kStep);
    EXPECT_EQ(done, 11);
}

TEST_F(TweenTest, ADestroyedTargetDropsItsTweensSilently) {
    bool called = false;
    Tween::Scale(box, 2.0f, 1).OnComplete([&] { called = true; });
    // Its target is the image rather than the object, and it is still waiting out its delay when
    // the parent is destroyed.
    Tween::Fade(box->Get<Image>(), 0.0f, 1).SetDelay(0.5f).OnComplete([&] { called = true; });
    Tween::Value(box, 0, 1, 1, [](float) {}).OnComplete([&] { called = true; });
    runtime.RunFor(0.2f, kStep);
    // Destroying the parent takes the box and its image along, so the tweens must notice a target
    // lost indirectly.
    box->Parent()->Destroy();
    // Two seconds outlast the longest tween, 0.5 s of delay plus 1 s, so a surviving callback
    // would have fired.
    runtime.RunFor(2.0f, kStep);
    EXPECT_FALSE(called);
    EXPECT_EQ(Tween::RunningCount(), 0);

    // A scene reload drops every tween.
    Tween::Value(nullptr, 0, 1, 1, [](float) {});
    // The tween above has no target whose loss could end it, and no frame runs in between, so only
    // the load can bring the count to 0.
    SceneManager::LoadSceneNow("Tweens");
    EXPECT_EQ(Tween::RunningCount(), 0);
}

}  // namespace
}  // namespace tess
