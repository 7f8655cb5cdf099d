/*
 * Drives the canvas scaler, slider, toggle, animation and event subscriptions, and checks both the
 * values they report and what they do to their scene objects. Scaling and subscriptions are tested
 * on bare objects; the rest runs in a small scene where pointer input and time come from the
 * runtime. Handlers record each change in a list, so a missing event and a surplus one both show.
 */
#include "platform/Widgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace tess {
namespace {

TEST(CanvasScalerTest, ScaleFactorMatchesWidthOrHeight) {
    struct Case {
        float w, h, match, expected;
    };
    // Match 0 follows the width against 1080 and match 1 the height against 1920: 1620 / 1920 =
    // 0.84375. Halfway, the two factors are averaged as logarithms, so 1 and 0.84375 give their
    // geometric mean of about 0.9186, not 0.9219.
    const Case cases[] = {
        {1080, 1920, 0, 1},         {1080, 1920, 1, 1},
        {540, 960, 0, 0.5f},        {540, 960, 1, 0.5f},
        {1080, 1620, 0, 1},         {1080, 1620, 1, 0.84375f},  // a 1.5 ratio
        {1080, 2376, 0, 1},         {1080, 2376, 1, 1.2375f},
        {1080, 1620, 0.5f, std::sqrt(0.84375f)},  // halfway in log space
    };
    CanvasScaler scaler;
    for (const Case& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactor(c.w, c.h), c.expected, 1e-5f) << c.w << "x" << c.h << " match " << c.match;
    }
}

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        // The children are added after the component and nothing here hands them to it, so the
        // widget has to pick them up later. The toggle sits 300 away so that it does not share the
        // slider's pointer area.
        SceneManager::Register("Widgets", [](Scene& s) {
            SceneObject* slider = s.AddRoot("Slider");
            slider->size = {400, 40};
            slider->Add<Slider>();
            slider->AddChild("Fill");
            slider->AddChild("Handle");
            SceneObject* toggle = s.AddRoot("Toggle");
            toggle->position = {0, 300};
            toggle->Add<Toggle>();
            toggle->AddChild("Checkmark");
        });
        SceneManager::LoadSceneNow("Widgets");
    }
    void TearDown() override { ResetProcessState(); }
    Runtime runtime;
};

TEST(SubscriptionsTest, ClearRemovesEveryHandlerAndSkipsMissingWidgets) {
    Button a, b;
    Slider slider;
    Subscriptions subs;
    int clicks = 0;
    float value = -1;
    subs.Add(&a, [&] { ++clicks; });
    subs.Add(&b, [&] { clicks += 10; });
    // The cast gives the null a button's type. It must be skipped without being counted, and its
    // 100 would show in the total if the handler ran.
    subs.Add(static_cast<Button*>(nullptr), [&] { clicks += 100; });
    subs.Add(&slider, [&](float v) { value = v; });
    EXPECT_EQ(subs.Count(), 3u);
    a.onClick.Invoke();
    b.onClick.Invoke();
    slider.onValueChanged.Invoke(42.0f);
    EXPECT_EQ(clicks, 11);
    EXPECT_EQ(value, 42.0f);

    subs.Clear();
    a.onClick.Invoke();
    slider.onValueChanged.Invoke(7.0f);
    EXPECT_EQ(clicks, 11);
    EXPECT_EQ(value, 42.0f);
    // Counts the handlers left on the widgets themselves, which also covers b, whose event is not
    // invoked after the clear.
    EXPECT_EQ(a.onClick.Count() + b.onClick.Count() + slider.onValueChanged.Count(), 0u);
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndDrivesFillAndHandle) {
    auto* slider = Find("Slider")->Get<Slider>();
    std::vector<float> changes;
    slider->onValueChanged.Add([&](float v) { changes.push_back(v); });
    // The slider is 400 wide and centred on 0, so it runs from -200 to 200, and -100 gives (-100 +
    // 200) / 400 = 0.25, or 25 on its scale to 100.
    runtime.PointerDownAt(1, {-100, 0});  // a quarter across
    EXPECT_FLOAT_EQ(slider->Value(), 25);
    // The drag continues although the pointer has left the slider, because it was pressed there.
    runtime.PointerMoveAt(1, {500, 0});  // beyond the end: clamped
    EXPECT_FLOAT_EQ(slider->Value(), 100);
    runtime.PointerMoveAt(1, {500, 10});  // no change, no event
    runtime.PointerUpAt(1, {500, 10});
    EXPECT_EQ(changes, (std::vector<float>{25, 100}));

    // No event is sent, yet the picture must follow: at 50 the fill is 200 wide and covers -200 to
    // 0, so its centre is at -100 and the handle is at 0.
    slider->SetValueWithoutNotify(50);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(Find("Slider/Fill")->WorldRect().size.x, 200);
    EXPECT_EQ(Find("Slider/Fill")->WorldPosition().x, -100);
    EXPECT_EQ(Find("Slider/Handle")->WorldPosition().x, 0);
}

TEST_F(WidgetsTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    auto* toggle = Find("Toggle")->Get<Toggle>();
    EXPECT_FALSE(Find("Toggle/Checkmark")->ActiveSelf());  // applied when shown
    std::vector<bool> changes;
    toggle->onValueChanged.Add([&](bool on) { changes.push_back(on); });
    runtime.Tap(Find("Toggle"));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(Find("Toggle/Checkmark")->ActiveSelf());
    // It is already on, so this must not send an event; the tap after it is ignored because the
    // toggle is not interactable. Either one going wrong would lengthen the list.
    toggle->SetIsOn(true);
    toggle->interactable = false;
    runtime.Tap(Find("Toggle"));
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(WidgetsTest, AnimationPlaysItsClipForItsLength) {
    SceneObject* o = Find("Toggle");
    auto* anim = o->Add<Animation>();
    anim->length = 0.5f;
    // The clip gets the time since its start, not the time since the last frame, so it sets the
    // position rather than adding to it.
    anim->clip = [](SceneObject* obj, float t) { obj->position.x = t * 100; };
    anim->Play();
    runtime.RunFor(0.25f);
    EXPECT_NEAR(o->position.x, 25, 0.01f);
    // Runs well past the length: the clip must be applied last at exactly 0.5 s, which leaves x at
    // 50 rather than at some earlier frame.
    runtime.RunFor(1.0f);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(o->position.x, 50);
    // Play starts again from 0, and 0.75 s is one full pass of 0.5 s plus 0.25 s, which puts x
    // back at 25.
    anim->loop = true;
    anim->Play();
    runtime.RunFor(0.75f);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_NEAR(o->position.x, 25, 0.01f);
    // Stopping leaves the object where the clip last put it; still playing, it would reach 35.
    anim->Stop();
    runtime.RunFor(0.1f);
    EXPECT_NEAR(o->position.x, 25, 0.01f);
}

}  // namespace
}  // namespace tess
