/*
 * Checks the life of a scene: building the tree, running the steps of its components, changing it
 * while it runs, and replacing it with another. Most tests build a scene through Load, let
 * Recorder components write their steps into a shared journal, and compare that journal with the
 * exact expected order. Frames are driven by hand through the runtime, which makes visible what
 * happens at once and what waits: starts wait for the next frame, while destruction and scene
 * loads asked for during play wait for the end of the frame. Later tests cover delayed calls,
 * state that outlives a scene, and layout.
 */
#include "platform/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "platform/Widgets.h"
#include "Recorder.h"

namespace tess {
namespace {

using testing::Journal;
using testing::Recorder;

// Scenes, time and other process-wide state are reset on both sides of each test, so no test sees
// what another left behind. TearDown runs before the members are destroyed, so the recorders'
// scene is dropped while the journal they point to still exists.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // Loads a scene made by `build` as the current one.
    Scene& Load(std::function<void(Scene&)> build) {
        // Registering under the same name lets a test reload its scene later by asking for "Test"
        // again. Loading runs the builder and the first steps before returning, so the journal is
        // already filled when Load comes back.
        SceneManager::Register("Test", std::move(build));
        SceneManager::LoadSceneNow("Test");
        return *SceneManager::Current();
    }

    Journal journal;
    Runtime runtime;
};

TEST_F(SceneTest, FindsObjectsByPath) {
    Scene& scene = Load([](Scene& s) {
        SceneObject* game = s.AddRoot("Game");
        SceneObject* panel = game->AddChild("SudokuPanel");
        panel->AddChild("SudokuGrid");
        panel->AddChild("NewMenu")->SetActive(false);
        SceneObject* select = panel->AddChild("Select");
        select->AddChild("SelectImg")->AddChild("SelectTxt");
        s.AddRoot("GameMaster");
    });
    struct Case {
        const char* path;
        const char* expected;  // the found object's path, or nullptr
    };
    const Case cases[] = {
        {"Game", "Game"},
        {"GameMaster", "GameMaster"},
        {"Game/SudokuPanel/SudokuGrid", "Game/SudokuPanel/SudokuGrid"},
        {"Game/SudokuPanel/NewMenu", "Game/SudokuPanel/NewMenu"},  // inactive objects are found too
        {"/Game/SudokuPanel", "Game/SudokuPanel"},
        {"Game/SudokuPanel/Missing", nullptr},
        {"SudokuPanel", nullptr},  // the first segment names a root
        {"", nullptr},
        {"Game/SudokuPanel/SudokuGrid/Deeper", nullptr},
    };
    for (const Case& c : cases) {
        SceneObject* found = scene.Find(c.path);
        if (!c.expected) {
            EXPECT_EQ(found, nullptr) << c.path;
        } else {
            ASSERT_NE(found, nullptr) << c.path;
            EXPECT_EQ(found->Path(), c.expected);
        }
    }
    // Child takes a path relative to the object, and like Find it does not search deeper levels:
    // SelectTxt alone is not a direct child of Select.
    SceneObject* select = Find("Game/SudokuPanel/Select");
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->Child("SelectImg/SelectTxt"), scene.Find("Game/SudokuPanel/Select/SelectImg/SelectTxt"));
    EXPECT_EQ(select->Child("SelectTxt"), nullptr);

    // A destroyed object is no longer found, though it lives to the end of the frame.
    select->Destroy();
    EXPECT_EQ(Find("Game/SudokuPanel/Select"), nullptr);
    // Flushing by hand stands in for the end of a frame. The panel had three children, so two
    // remain.
    select->GetScene()->FlushDestroyed();
    EXPECT_EQ(Find("Game/SudokuPanel")->ChildCount(), 2u);
}

TEST_F(SceneTest, StartUpRunsCreateThenShownThenStartInTreeOrder) {
    Load([this](Scene& s) {
        SceneObject* a = s.AddRoot("A");
        a->Add<Recorder>(&journal, "a");
        SceneObject* b = a->AddChild("B");
        b->Add<Recorder>(&journal, "b");
        // B is inactive, so B and its child C are created with the others but are neither shown
        // nor started until B is activated.
        b->SetActive(false);
        b->AddChild("C")->Add<Recorder>(&journal, "c");
        SceneObject* d = a->AddChild("D");
        d->Add<Recorder>(&journal, "d1");
        d->Add<Recorder>(&journal, "d2");
    });
    EXPECT_EQ(journal, (Journal{"a:create", "b:create", "c:create", "d1:create", "d2:create",  //
                                "a:shown", "d1:shown", "d2:shown",                             //
                                "a:start", "d1:start", "d2:start"}));

    // Activation shows the newly visible subtree in order; starts wait for the next frame.
    journal.clear();
    Find("A/B")->SetActive(true);
    EXPECT_EQ(journal, (Journal{"b:shown", "c:shown"}));
    journal.clear();
    runtime.Frame(1.0f / 60);
    EXPECT_EQ(journal, (Journal{"b:start", "c:start"}));

    // A child that is itself inactive is skipped when its parent comes and goes.
    Find("A/D")->SetActive(false);
    // Cleared after D is switched off, so that D's own hidden steps do not mix with those caused
    // by A.
    journal.clear();
    Find("A")->SetActive(false);
    EXPECT_EQ(journal, (Journal{"a:hidden", "b:hidden", "c:hidden"}));
    journal.clear();
    // Start runs once in a component's life: showing A again gives shown steps but no new starts.
    Find("A")->SetActive(true);
    EXPECT_EQ(journal, (Journal{"a:shown", "b:shown", "c:shown"}));
    journal.clear();
    Find("A")->SetActive(true);  // no change, no steps
    EXPECT_TRUE(journal.empty());
}

TEST_F(SceneTest, AHigherExecutionOrderRunsItsStepsAfterTheRest) {
    Load([this](Scene& s) {
        SceneObject* game = s.AddRoot("Game");
        // The order is set after Add returns, which still works because creation waits until the
        // whole scene is built. It moves the create and start steps behind the others, but shown
        // steps keep tree order, so the controller is still shown first.
        game->Add<Recorder>(&journal, "controller")->executionOrder = 1;
        game->AddChild("Board")->Add<Recorder>(&journal, "board");
        s.AddRoot("Audio")->Add<Recorder>(&journal, "audio");
    });
    EXPECT_EQ(journal, (Journal{"board:create", "audio:create", "controller:create",  //
                                "controller:shown", "board:shown", "audio:shown",     //
                                "board:start", "audio:start", "controller:start"}));
}

// A creation step that activates something must not show it before everyone is created.
class Activator : public Component {
public:
    // Menus comes before Panel in the tree, so this runs before the panel's recorder has been
    // created.
    void OnCreate() override { Find("Panel")->SetActive(true); }
};

TEST_F(SceneTest, ActivationDuringCreationWaitsForTheShownSteps) {
    Load([this](Scene& s) {
        s.AddRoot("Menus")->Add<Activator>();
        SceneObject* panel = s.AddRoot("Panel");
        panel->SetActive(false);
        panel->Add<Recorder>(&journal, "panel");
        s.AddRoot("Late")->Add<Recorder>(&journal, "late");
    });
    // The panel counts as active by the time the shown steps run, so it is shown in its normal
    // place, once, and only after "late" has been created.
    EXPECT_EQ(journal, (Journal{"panel:create", "late:create", "panel:shown", "late:shown", "panel:start",
                                "late:start"}));
}

TEST_F(SceneTest, InstantiateCreatesThenShowsTheNewSubtree) {
    Scene& scene = Load([](Scene& s) {
        s.AddRoot("Board");
        s.AddRoot("Hidden")->SetActive(false);
    });
    // A template builds its subtree under the given parent and returns the subtree's root, which
    // Instantiate hands back to the caller.
    Template cell = [this](SceneObject* parent) {
        SceneObject* root = parent->AddChild("Cell");
        root->Add<Recorder>(&journal, "cell");
        root->AddChild("Num")->Add<Recorder>(&journal, "num");
        return root;
    };
    SceneObject* made = Instantiate(cell, scene.Find("Board"));
    ASSERT_EQ(made, scene.Find("Board/Cell"));
    EXPECT_EQ(journal, (Journal{"cell:create", "num:create", "cell:shown", "num:shown"}));

    journal.clear();
    // Under an inactive parent the new objects are created but not shown.
    Instantiate(cell, scene.Find("Hidden"));
    EXPECT_EQ(journal, (Journal{"cell:create", "num:create"}));

    // A component added outside any build is created (and shown) at once.
    journal.clear();
    scene.Find("Board")->Add<Recorder>(&journal, "late");
    EXPECT_EQ(journal, (Journal{"late:create", "late:shown"}));
    runtime.Frame(0.01f);
    // Other new components may start in this same frame, so only the presence of the step is
    // checked, not the whole journal.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "late:start"), journal.end());
}

// Changes the tree while the frame walks it.
class Vandal : public Component {
public:
    // Destroys a later root, adds a child and moves its own object to the front, all during the
    // walk over the tree. The walk must neither skip into freed objects nor depend on fixed
    // positions. The victim is gone after the first frame, hence the null check.
    void OnFrame(float) override {
        if (SceneObject* victim = Find("Victim")) victim->Destroy();
        Object()->AddChild("Spawn")->Add<Vandal>();
        Object()->SetSiblingIndex(0);
    }
};

TEST_F(SceneTest, DestroyIsQueuedToTheEndOfTheFrame) {
    Load([this](Scene& s) {
        s.AddRoot("Vandal")->Add<Vandal>();
        SceneObject* victim = s.AddRoot("Victim");
        auto* rec = victim->Add<Recorder>(&journal, "victim");
        // Frame steps are recorded for the victim so that one would show up in the journal if the
        // queued object were still visited.
        rec->recordFrames = true;
        victim->AddChild("Child")->Add<Recorder>(&journal, "child");
    });
    journal.clear();
    runtime.Frame(0.01f);
    // The victim was already queued when its turn came: no frame, then its last steps.
    EXPECT_EQ(journal, (Journal{"victim:hidden", "child:hidden", "victim:destroy", "child:destroy"}));
    EXPECT_EQ(Find("Victim"), nullptr);
    runtime.RunFrames(3);
    // Each spawned child carries a Vandal of its own, so the nesting deepens with later frames.
    EXPECT_NE(Find("Vandal/Spawn/Spawn"), nullptr);
}

TEST_F(SceneTest, DelayedCallsFireCancelAndDieWithTheirObject) {
    // These pointers are filled in by the builder. The doomed one must not be used after the first
    // frame, because its object is destroyed at the end of it.
    Recorder* keeper = nullptr;
    Recorder* doomed = nullptr;
    Load([&](Scene& s) {
        keeper = s.AddRoot("Keeper")->Add<Recorder>(&journal, "keeper");
        doomed = s.AddRoot("Doomed")->Add<Recorder>(&journal, "doomed");
    });
    journal.clear();
    keeper->Invoke("LoadTags", 0.1f, [&] { journal.push_back("LoadTags"); });
    keeper->Invoke("Never", 0.05f, [&] { journal.push_back("Never"); });
    // A zero delay fires in the next frame. The call added from inside the callback does not run
    // in that same frame but in the one after, so a chain of zero delays cannot loop within one
    // frame.
    keeper->Invoke("Chain", 0.0f, [&] {
        journal.push_back("Chain");
        keeper->Invoke("Next", 0.0f, [&] { journal.push_back("Next"); });
    });
    // Due in the third frame, but its object is destroyed in the first, so "Late" must never reach
    // the journal.
    doomed->Invoke("Late", 0.05f, [&] { journal.push_back("Late"); });
    EXPECT_TRUE(keeper->IsInvoking("LoadTags"));
    keeper->CancelInvoke("Never");
    EXPECT_FALSE(keeper->IsInvoking("Never"));
    doomed->Object()->Destroy();

    runtime.Frame(1.0f / 60);
    EXPECT_EQ(journal, (Journal{"Chain", "doomed:hidden", "doomed:destroy"}));
    runtime.Frame(1.0f / 60);
    EXPECT_EQ(journal.back(), "Next");
    journal.clear();
    // Two frames have already run, so these bring the time to 5 / 60 = 0.083 s; the next one
    // reaches 6 / 60 = 0.1 s.
    runtime.RunFrames(3);  // 5 frames of 1/60 s: not yet 0.1 s
    EXPECT_TRUE(journal.empty());
    runtime.Frame(1.0f / 60);  // the 6th frame
    EXPECT_EQ(journal, (Journal{"LoadTags"}));
    EXPECT_FALSE(keeper->IsInvoking("LoadTags"));
    runtime.RunFor(1.0f);
    // A further second adds nothing: a delayed call fires once and does not repeat.
    EXPECT_EQ(journal.size(), 1u);
}

// Process-wide state that survives a scene reload until the process "restarts".
struct Counter {
    static inline int gameNum = 0;
};
// Registered while the program's statics are set up, so the reset is known before the first test
// runs. The bool exists to make that call happen at namespace scope.
const bool counterReset = OnProcessReset([] { Counter::gameNum = 0; });

class Manager : public Component {
public:
    // Counts creations across scenes. It has no reset hook, so the test sets it to zero itself.
    static inline int created = 0;
    void OnCreate() override { ++created; }
    int id = 0;
};

TEST_F(SceneTest, ReloadBuildsAFreshSceneAtTheEndOfTheFrame) {
    ASSERT_TRUE(counterReset);
    Manager::created = 0;
    Load([](Scene& s) { s.AddRoot("Game")->Add<Manager>(); });
    Manager* first = Find("Game")->Get<Manager>();
    // A mark on the old object: a rebuilt manager has id 0 again, so the value tells the two
    // apart.
    first->id = 7;
    Counter::gameNum = 3;

    SceneManager::LoadScene("Test");
    EXPECT_EQ(Find("Game")->Get<Manager>()->id, 7);  // not before the frame ends
    runtime.Frame(0.01f);
    Manager* second = Find("Game")->Get<Manager>();
    EXPECT_EQ(second->id, 0);
    // One creation for the first load and one for the reload.
    EXPECT_EQ(Manager::created, 2);
    EXPECT_EQ(Counter::gameNum, 3);

    // Captures the log so that the failed load can be checked to write exactly one line.
    LogCapture log;
    SceneManager::LoadSceneNow("Nowhere");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(Find("Game"), nullptr);  // an unknown scene keeps the current one

    ResetProcessState();
    EXPECT_EQ(Counter::gameNum, 0);
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_EQ(SceneManager::Current(), nullptr);
}

// Reloads the scene from inside its own steps.
class Reloader : public Component {
public:
    static inline int frames = 0;
    void OnFrame(float) override {
        ++frames;
        // Even the immediate form of loading is put off while a step is running; otherwise the
        // next line would write to a destroyed object.
        SceneManager::LoadSceneNow("Test");
        Object()->position.x = 1;  // still alive: the load waits for the end of the frame
    }
    // Without this the object would not be chosen as the receiver of the pointer press.
    bool ReceivesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override {
        SceneManager::LoadSceneNow("Test");
        Object()->position.y = 1;
    }
};

TEST_F(SceneTest, ALoadAskedFromInsideAStepWaitsForTheEndOfTheFrame) {
    Load([](Scene& s) { s.AddRoot("Reloader")->Add<Reloader>(); });
    SceneObject* first = Find("Reloader");
    // The press comes between frames, yet the handler is still a step, so the load it asks for
    // waits until the end of the following frame.
    runtime.PointerDownAt(1, {0, 0});
    EXPECT_EQ(Find("Reloader"), first);
    EXPECT_EQ(first->position.y, 1);
    runtime.Frame(0.01f);
    // The old object still gets its frame before it is replaced, and the new one gets none until
    // the next frame.
    EXPECT_EQ(Reloader::frames, 1);
    ASSERT_NE(Find("Reloader"), nullptr);
    // The old object had both coordinates set to 1. Comparing positions rather than pointers
    // matters, since a new object could reuse the freed address.
    EXPECT_EQ(Find("Reloader")->position, Vec2(0, 0));  // a fresh object
}

TEST_F(SceneTest, LayoutFollowsParentsAnchorsAndScale) {
    Scene& scene = Load([](Scene& s) {
        SceneObject* panel = s.AddRoot("Panel");
        panel->position = {100, 200};
        panel->size = {400, 300};
        panel->scale = {2, 2};
        SceneObject* corner = panel->AddChild("Corner");
        // Anchors are fractions of the parent's size from its centre: (0.5 * 400, -0.5 * 300) =
        // (200, -150). Adding the position gives (190, -140), which the panel's scale of 2 and its
        // own position turn into (480, -80).
        corner->anchor = {0.5f, -0.5f};  // the panel's bottom-right corner
        corner->position = {-10, 10};
        SceneObject* fill = panel->AddChild("Fill");
        fill->fillParent = true;
        // When filling the parent, size is added to the parent's size: 400 - 20 = 380 and 300 - 20
        // = 280, doubled by the scale to 760 x 560.
        fill->size = {-20, -20};
        SceneObject* top = s.AddRoot("Top");
        top->anchor = {0, 0.5f};  // the top of the visible canvas (1080 x 1920 at 540 x 960)
        top->position = {0, -50};
    });
    EXPECT_EQ(scene.Find("Panel/Corner")->WorldPosition(), Vec2(100 + 2 * 190, 200 - 2 * 140));
    EXPECT_EQ(scene.Find("Panel/Fill")->WorldRect().size, Vec2(760, 560));
    // Half the canvas height is 960, less 50 gives 910.
    EXPECT_EQ(scene.Find("Top")->WorldPosition(), Vec2(0, 910));

    SceneObject* corner = scene.Find("Panel/Corner");
    // With no parent the object becomes a root, and its local placement must be worked out anew so
    // that the world position stays (480, -80).
    corner->SetParent(nullptr);  // keeps its place in the world
    EXPECT_EQ(corner->Parent(), nullptr);
    EXPECT_EQ(corner->WorldPosition(), Vec2(480, -80));
    corner->SetWorldPosition({5, 6});
    EXPECT_EQ(corner->WorldPosition(), Vec2(5, 6));
}

}  // namespace
}  // namespace tess
