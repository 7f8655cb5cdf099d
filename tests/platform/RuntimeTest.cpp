#include "platform/Runtime.h"

#include <gtest/gtest.h>

#include "platform/System.h"
#include "platform/Widgets.h"
#include "Recorder.h"

namespace tess {
namespace {

using testing::Journal;
using testing::Recorder;

// Back and Front overlap at the centre (Front is drawn later, so on top).
// Panel > Item > Icon is a chain of nested objects to the right; Icon only
// blocks, so its events go up to the receiver Panel.
class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        SceneManager::Register("Pointers", [this](Scene& s) {
            Place(s.AddRoot("Back"), {0, 0}, {600, 600}, "back", true);
            SceneObject* front = Place(s.AddRoot("Front"), {0, 0}, {200, 200}, "front", true);
            Place(front->AddChild("Label"), {0, 0}, {100, 100}, "label", false)->Add<Image>();
            SceneObject* panel = Place(s.AddRoot("Panel"), {400, 0}, {200, 400}, "panel", true);
            SceneObject* item = Place(panel->AddChild("Item"), {0, 100}, {200, 200}, "item", false);
            item->Add<Image>();
            Place(item->AddChild("Icon"), {0, 0}, {50, 50}, "icon", false)->Add<Image>();
            SceneObject* other = Place(panel->AddChild("Other"), {0, -100}, {200, 200}, "other", false);
            other->Add<Image>();
            SceneObject* popup = Place(other->AddChild("Popup"), {0, 0}, {100, 100}, "popup", false);
            popup->Add<Image>();
            popup->SetActive(false);
        });
        SceneManager::LoadSceneNow("Pointers");
        journal.clear();
    }
    void TearDown() override { ResetProcessState(); }

    SceneObject* Place(SceneObject* o, Vec2 at, Vec2 size, const char* tag, bool receives) {
        o->position = at;
        o->size = size;
        o->Add<Recorder>(&journal, tag, receives);
        return o;
    }

    Journal Take() {
        Journal j = std::move(journal);
        journal.clear();
        return j;
    }

    Journal journal;
    Runtime runtime;
};

TEST_F(RuntimeTest, DownGoesToTheTopmostReceiverAndUpToThePressedOne) {
    struct Case {
        Vec2 at;
        const char* receiver;
    };
    const Case cases[] = {
        {{0, 0}, "Front"},      // Label blocks but does not receive: its parent gets it
        {{90, 90}, "Front"},
        {{250, 0}, "Back"},
        {{400, 100}, "Panel"},  // through Item and Icon
        {{1000, 0}, nullptr},
    };
    for (const Case& c : cases) {
        SceneObject* hit = runtime.HitTest(c.at);
        EXPECT_EQ(hit ? hit->Name() : std::string("nothing"), c.receiver ? c.receiver : "nothing");
    }

    runtime.PointerDownAt(1, {0, 0});
    EXPECT_EQ(Take(), (Journal{"front:enter", "label:enter", "front:down"}));
    runtime.PointerMoveAt(1, {250, 0});
    EXPECT_EQ(Take(), (Journal{"label:exit", "front:exit", "back:enter", "front:drag"}));
    // Up on another receiver still goes to the pressed one, and is no click.
    runtime.PointerUpAt(1, {250, 0});
    EXPECT_EQ(Take(), (Journal{"front:up", "back:exit"}));

    runtime.PointerDownAt(1, {0, 0});
    runtime.PointerUpAt(1, {80, 0});  // off Label, still on Front
    EXPECT_EQ(Take(), (Journal{"front:enter", "label:enter", "front:down", "label:exit", "front:up", "front:click",
                               "front:exit"}));
}

TEST_F(RuntimeTest, ButtonClicksOnlyWhenReleasedOnItselfAndInteractable) {
    auto* button = Find("Front")->Add<Button>();
    int clicks = 0;
    const int handle = button->onClick.Add([&] { ++clicks; });

    runtime.PointerDownAt(0, {0, 0});
    EXPECT_FLOAT_EQ(Find("Front")->scale.x, 0.95f);  // pressed feedback
    runtime.PointerUpAt(0, {0, 0});
    EXPECT_FLOAT_EQ(Find("Front")->scale.x, 1.0f);
    EXPECT_EQ(clicks, 1);

    runtime.PointerDownAt(0, {0, 0});
    runtime.PointerUpAt(0, {250, 0});  // let go over Back
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    runtime.Tap(Find("Front"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(Find("Front")->scale.x, 1.0f);

    button->interactable = true;
    button->onClick.Remove(handle);
    runtime.Tap(Find("Front"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(RuntimeTest, EnterAndExitAreHierarchical) {
    runtime.PointerMoveAt(0, {400, 100});  // the mouse hovers onto Icon
    EXPECT_EQ(Take(), (Journal{"panel:enter", "item:enter", "icon:enter"}));
    runtime.PointerMoveAt(0, {400, -100});  // to Other: Panel stays entered
    EXPECT_EQ(Take(), (Journal{"icon:exit", "item:exit", "other:enter"}));
    runtime.PointerMoveAt(0, {1000, 0});
    EXPECT_EQ(Take(), (Journal{"other:exit", "panel:exit"}));
}

TEST_F(RuntimeTest, AnObjectAppearingUnderAStillFingerIsEntered) {
    runtime.PointerDownAt(1, {400, -100});
    EXPECT_EQ(Take(), (Journal{"panel:enter", "other:enter", "panel:down"}));
    Find("Panel/Other/Popup")->SetActive(true);
    Take();  // its shown step
    runtime.Frame(1.0f / 60);
    EXPECT_EQ(Take(), (Journal{"popup:start", "popup:enter"}));
    Find("Panel/Other/Popup")->SetActive(false);
    runtime.Frame(1.0f / 60);
    EXPECT_EQ(Take(), (Journal{"popup:hidden"}));  // an inactive object gets no exit
    runtime.PointerUpAt(1, {400, -100});
    EXPECT_EQ(Take(), (Journal{"panel:up", "panel:click", "other:exit", "panel:exit"}));
}

TEST_F(RuntimeTest, ASecondFingerIsIgnoredWhenMultiTouchIsOff) {
    InputSettings::multiTouchEnabled = false;
    runtime.PointerDownAt(1, {0, 0});
    Take();
    runtime.PointerDownAt(2, {400, 100});
    runtime.PointerMoveAt(2, {400, -100});
    runtime.PointerUpAt(2, {400, -100});
    EXPECT_TRUE(Take().empty());
    runtime.PointerUpAt(1, {0, 0});
    EXPECT_EQ(Take().front(), "front:up");
    // Once the first is up, a new finger counts again.
    runtime.PointerDownAt(2, {400, 100});
    EXPECT_EQ(Take().back(), "panel:down");

    InputSettings::multiTouchEnabled = true;
    runtime.PointerDownAt(3, {0, 0});
    EXPECT_EQ(Take().back(), "front:down");
}

TEST_F(RuntimeTest, ClippedChildrenAreOnlyHitInsideTheirParent) {
    SceneObject* back = Find("Back");
    back->clipChildren = true;
    SceneObject* outside = back->AddChild("Outside");
    outside->position = {400, 400};  // beyond Back's 600 x 600
    outside->size = {100, 100};
    outside->Add<Recorder>(&journal, "outside", true);
    EXPECT_EQ(runtime.HitTest({400, 400}), nullptr);
    back->clipChildren = false;
    EXPECT_EQ(runtime.HitTest({400, 400}), outside);
}

TEST_F(RuntimeTest, KeysGoInTreeOrderUntilOneTakesThem) {
    Find("Front")->Get<Recorder>()->consumesKeys = true;
    runtime.Key({Key::Digit5});
    EXPECT_EQ(Take(), (Journal{"back:key", "front:key"}));
    Find("Front")->SetActive(false);
    Take();
    runtime.Key({Key::Digit5});
    EXPECT_EQ(Take(), (Journal{"back:key", "panel:key", "item:key", "icon:key", "other:key"}));
}

TEST_F(RuntimeTest, WindowPixelsMapToTheCanvas) {
    runtime.SetWindowSize(1080, 1920);
    const CanvasMapping m = runtime.Mapping();
    EXPECT_FLOAT_EQ(m.scale, 1.0f);
    EXPECT_EQ(m.ToCanvas(540, 960), Vec2(0, 0));
    EXPECT_EQ(m.ToCanvas(0, 0), Vec2(-540, 960));
    runtime.PointerDown(1, 540, 960);
    EXPECT_EQ(Take().back(), "front:down");
}

// A key that starts a new game writes, then asks for a scene load; the new
// scene writes while it starts. The store sees one step: nothing until the
// load has run at the end of the next frame, then all of it.
class NewGameKey : public Component {
public:
    bool OnKey(const KeyEvent&) override {
        PreferenceStore::SetInt("Progress", 2);
        PreferenceStore::DeleteKey("Board");
        SceneManager::LoadScene("Steps");
        return true;
    }
    void OnCreate() override {
        if (!PreferenceStore::HasKey("Board")) PreferenceStore::SetString("Board", "new");
    }
};

TEST(RuntimeSteps, AnEventThatLoadsASceneIsOneStepWithTheLoad) {
    ResetProcessState();
    PreferenceStore::SetBackend(MakeMemoryStore({{"Board", std::string("old")}, {"Progress", int32_t(1)}}));
    SceneManager::Register("Steps", [](Scene& s) { s.AddRoot("Keys")->Add<NewGameKey>(); });
    Runtime runtime;
    runtime.LoadScene("Steps");
    EXPECT_EQ(PreferenceStore::Backend().Load(),
              (StoreContents{{"Board", std::string("old")}, {"Progress", int32_t(1)}}));

    runtime.Key({Key::Digit5});
    EXPECT_FALSE(PreferenceStore::HasKey("Board")) << "reads see the step at once";
    EXPECT_EQ(PreferenceStore::Backend().Load().at("Progress"), StoreValue(int32_t(1))) << "the disk does not yet";
    runtime.RunFrames(1);
    EXPECT_EQ(PreferenceStore::Backend().Load(),
              (StoreContents{{"Board", std::string("new")}, {"Progress", int32_t(2)}}));
    ResetProcessState();
    PreferenceStore::UseMemory();
}

}  // namespace
}  // namespace tess
