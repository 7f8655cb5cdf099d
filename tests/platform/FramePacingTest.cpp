// Drawing only when something changed: after a frame the Runtime says whether
// the picture differs from the one drawn last and when the next frame is due.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/Widgets.h"
#include "support/PlayHarness.h"

namespace tess {
namespace {

// Moves on its own in OnFrame while `moving`, asking for frames as it goes.
class Drifter : public Component {
public:
    bool moving = false;
    void OnFrame(float dt) override {
        if (!moving) return;
        Object()->position.x += 100 * dt;
        Time::RequestFrame();
    }
};

class FramePacingTest : public ::testing::Test {
public:
    void SetUp() override {
        ResetProcessState();
        SceneManager::Register("Pacing", [](Scene& s) {
            SceneObject* canvas = s.AddRoot("Canvas");
            canvas->fillParent = true;
            canvas->Add<CanvasScaler>();
            canvas->Add<Drifter>();
            SceneObject* label = canvas->AddChild("Label");
            label->size = {400, 100};
            label->Add<Text>()->text = "3";
            SceneObject* picture = canvas->AddChild("Picture");
            picture->position = {0, 300};
            picture->size = {200, 200};
            picture->Add<Image>();
            picture->Add<Animation>()->clip = [](SceneObject* o, float t) { o->scale = {1 + t, 1 + t}; };
            SceneObject* button = canvas->AddChild("Button");
            button->position = {0, -400};
            button->size = {300, 150};
            button->Add<Image>();
            button->Add<Button>();
        });
        SceneManager::LoadSceneNow("Pacing");
        Settle();
    }
    void TearDown() override { ResetProcessState(); }

    SceneObject* Get(const char* path) { return Find(path); }

    // Frames at 60 fps as the window runs them, drawing when asked, until idle.
    void Settle() {
        for (int i = 0; i < 600 && (runtime.NeedsRedraw() || runtime.NextFrameDue() == 0); ++i) {
            if (runtime.NeedsRedraw()) runtime.Render(backend);
            runtime.Frame(1.0f / 60);
        }
        ASSERT_FALSE(runtime.NeedsRedraw());
        ASSERT_GT(runtime.NextFrameDue(), 0.0);
    }

    Runtime runtime;
    NullRenderBackend backend;
};

TEST_F(FramePacingTest, AnIdleSceneAsksForNoRedrawAndWakesOnceASecond) {
    for (int i = 0; i < 120; ++i) {
        runtime.Frame(1.0f / 60);
        EXPECT_FALSE(runtime.NeedsRedraw()) << "frame " << i;
        EXPECT_DOUBLE_EQ(runtime.NextFrameDue(), Runtime::kIdleWakeSeconds) << "frame " << i;
    }
}

TEST_F(FramePacingTest, EveryKindOfChangeAsksForARedraw) {
    using Step = std::function<void(FramePacingTest&)>;
    const struct {
        const char* kind;
        Step change;
        float dueIn = 0;    // when the change shows (the loop sleeps until then)
        Step stop = nullptr;  // for what moves on its own: frames are due at once until this
    } cases[] = {
        {"a label", [](FramePacingTest& t) { t.Get("Canvas/Label")->Get<Text>()->text = "4"; }},
        {"a colour", [](FramePacingTest& t) { t.Get("Canvas/Picture")->Get<Image>()->color = {1, 0, 0, 1}; }},
        {"a sprite", [](FramePacingTest& t) { t.Get("Canvas/Picture")->Get<Image>()->sprite = Sprite::Circle(); }},
        {"an object hidden", [](FramePacingTest& t) { t.Get("Canvas/Label")->SetActive(false); }},
        {"a resize", [](FramePacingTest& t) { t.runtime.SetWindowSize(600, 900); }},
        {"an exposed window", [](FramePacingTest& t) { t.runtime.Invalidate(); }},
        {"a delayed call",
         [](FramePacingTest& t) {
             Text* label = t.Get("Canvas/Label")->Get<Text>();
             label->Invoke("relabel", 0.4f, [label] { label->text = "5"; });
         },
         0.4f},
        {"a tween", [](FramePacingTest& t) { Tween::MoveY(t.Get("Canvas/Label"), 200, 0.5f); }, 0,
         [](FramePacingTest&) {}},
        {"a fade", [](FramePacingTest& t) { Tween::Fade(t.Get("Canvas/Picture")->Get<Image>(), 0, 0.5f); }, 0,
         [](FramePacingTest&) {}},
        // Waiting and holding tweens need no frames until they move or end.
        {"a tween after its delay",
         [](FramePacingTest& t) { Tween::MoveY(t.Get("Canvas/Label"), 200, 0.5f).SetDelay(0.4f); }, 0.4f,
         [](FramePacingTest&) {}},
        {"the end of a tween that holds its value",
         [](FramePacingTest& t) {
             Text* label = t.Get("Canvas/Label")->Get<Text>();
             Tween::Fade(label, label->color.a, 0.7f).OnComplete([label] { label->text = "6"; });
         },
         0.7f},
        {"an animation",
         [](FramePacingTest& t) {
             auto* a = t.Get("Canvas/Picture")->Get<Animation>();
             a->length = 0.5f;
             a->Play();
         },
         0, [](FramePacingTest&) {}},
        {"a drift in OnFrame", [](FramePacingTest& t) { t.Get("Canvas")->Get<Drifter>()->moving = true; }, 0,
         [](FramePacingTest& t) { t.Get("Canvas")->Get<Drifter>()->moving = false; }},
        {"a held pointer", [](FramePacingTest& t) { t.runtime.PointerDownAt(0, {0, -400}); }, 0,
         [](FramePacingTest& t) { t.runtime.PointerUpAt(0, {0, -400}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SetUp();
        c.change(*this);
        runtime.Frame(1.0f / 60);
        if (c.dueIn > 0) {
            EXPECT_FALSE(runtime.NeedsRedraw());
            EXPECT_NEAR(runtime.NextFrameDue(), c.dueIn - 1.0 / 60, 1e-3);
            runtime.Frame(c.dueIn);
        }
        EXPECT_TRUE(runtime.NeedsRedraw());
        runtime.Render(backend);
        if (c.stop) {
            for (int i = 0; i < 10; ++i) {
                runtime.Frame(1.0f / 60);
                EXPECT_EQ(runtime.NextFrameDue(), 0.0) << "frame " << i;
                if (runtime.NeedsRedraw()) runtime.Render(backend);
            }
            c.stop(*this);
        }
        Settle();
        TearDown();
    }
}

TEST_F(FramePacingTest, AColourChangeSmallerThanAStepOfTheScreenDrawsNothing) {
    Image* image = Get("Canvas/Picture")->Get<Image>();
    image->color = {0.5f, 0.5f, 0.5f, 1};
    runtime.Frame(1.0f / 60);
    ASSERT_TRUE(runtime.NeedsRedraw());
    runtime.Render(backend);
    // The end of a slow fade: less than 1/255 since the last picture.
    image->color.a = 1 - 0.4f / 255;
    runtime.Frame(1.0f / 60);
    EXPECT_FALSE(runtime.NeedsRedraw());
    // Changes add up against the picture drawn, not the last frame.
    image->color.a = 1 - 0.8f / 255;
    runtime.Frame(1.0f / 60);
    EXPECT_TRUE(runtime.NeedsRedraw());
}

TEST_F(FramePacingTest, AChangeAtRestIsFollowedByOneFrameLookingForWhatFollows) {
    // A relabel by a delayed call, nothing moving: the change and its follow-up frame.
    Text* label = Get("Canvas/Label")->Get<Text>();
    label->Invoke("relabel", 0.4f, [label] { label->text = "5"; });
    runtime.Frame(0.4f);
    ASSERT_TRUE(runtime.NeedsRedraw());
    runtime.Render(backend);
    EXPECT_EQ(runtime.NextFrameDue(), 0.0);
    EXPECT_TRUE(runtime.ChangedAtRest());
    runtime.Frame(0);
    EXPECT_FALSE(runtime.NeedsRedraw());
    EXPECT_FALSE(runtime.ChangedAtRest());
    EXPECT_GT(runtime.NextFrameDue(), 0.0);
    // While something moves, the frames follow anyway.
    Tween::MoveY(Get("Canvas/Label"), 200, 0.5f);
    runtime.Frame(1.0f / 60);
    ASSERT_TRUE(runtime.NeedsRedraw());
    EXPECT_FALSE(runtime.ChangedAtRest());
}

TEST_F(FramePacingTest, InputAsksForAFrameAtOnce) {
    runtime.PointerDownAt(0, {0, -400});
    EXPECT_EQ(runtime.NextFrameDue(), 0.0);
    runtime.Frame(1.0f / 60);
    runtime.PointerUpAt(0, {0, -400});
    EXPECT_EQ(runtime.NextFrameDue(), 0.0);
    runtime.Key(KeyEvent{Key::Digit1});
    EXPECT_EQ(runtime.NextFrameDue(), 0.0);
}

TEST(FramePacingMain, TheGameAtRestDrawsNothing) {
    // A second start: no first-run tips.
    PlayHarness play({.store = {{"FirstGame", 1}}});
    Runtime& runtime = play.GetRuntime();
    NullRenderBackend backend;
    // The start-up fades end within a few seconds.
    for (int i = 0; i < 60 * 8; ++i) {
        runtime.Frame(1.0f / 60);
        if (runtime.NeedsRedraw()) runtime.Render(backend);
    }
    // At rest only the status line's clock changes: one drawing a second,
    // and the loop may sleep until the next second is due.
    int drawn = 0;
    for (int i = 0; i < 120; ++i) {
        runtime.Frame(1.0f / 60);
        if (runtime.NeedsRedraw()) {
            ++drawn;
            runtime.Render(backend);
            continue;
        }
        ASSERT_GT(runtime.NextFrameDue(), 0.0) << "frame " << i;
    }
    EXPECT_LE(drawn, 2);
    // The menu button opens the main menu.
    play.Tap("Game/SudokuPanel/NewMenu/DoubleNumMenu/Buttons/MenuBtn");
    EXPECT_TRUE(runtime.NeedsRedraw());
    EXPECT_EQ(runtime.NextFrameDue(), 0.0);
}

}  // namespace
}  // namespace tess
