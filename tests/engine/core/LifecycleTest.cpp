/*
 * Checks the order in which components receive their hooks, from waking to destruction. Recorder
 * components append each hook to a journal owned by the test, and the tests compare it after they
 * change the active state, run frames or flush pending work. Frames last 1/60 s and physics steps
 * 1/50 s, so whether FixedUpdate appears depends on how many frames have run since the world was
 * made. Two table-driven tests put each way in and each way out through the same checks.
 */
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Records every hook it receives as "<name>.<Hook>" into a shared journal.
class Recorder : public Engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : _journal(journal)
        , _name(std::move(name))
    {
    }

    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* hook) { _journal.push_back(_name + "." + hook); }

    // A reference, so the journal must be declared before the world in each test; teardown still
    // writes to it.
    std::vector<std::string>& _journal;
    std::string _name;
};

using Journal = std::vector<std::string>;

TEST(Lifecycle, FirstFrameRunsStartThenPhysicsThenUpdateThenLateUpdate)
{
    Journal journal; // outlives the world, whose teardown still reports OnDisable
    Testing::TestWorld world;
    world->CreateObject("A").AddComponent<Recorder>(journal, "a");
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first one.
    EXPECT_EQ(journal, (Journal { "a.Awake", "a.OnEnable" }));

    journal.clear();
    // 1/60 s per frame and 1/50 s per physics step: the first step falls in frame 2.
    world.Frames(2);
    // Frame 1 ends at 0.017 s, before the step at 0.02 s, so it has no FixedUpdate. Frame 2 ends
    // at 0.033 s and runs that step ahead of its Update.
    EXPECT_EQ(
        journal, (Journal { "a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate" }));
}

TEST(Lifecycle, DeactivatingAParentDisablesChildrenAndReactivationDoesNotWakeTwice)
{
    Journal journal; // outlives the world, whose teardown still reports OnDisable
    Testing::TestWorld world;
    Engine::GameObject& parent = world->CreateObject("P");
    parent.AddComponent<Recorder>(journal, "p");
    Engine::GameObject& child = parent.CreateChild("C");
    child.AddComponent<Recorder>(journal, "c");
    // Lets Start run now, so that a second Start after reactivation would show up in the journal.
    world.Frames(1);

    journal.clear();
    parent.SetActive(false);
    // The parent is told before its child, both here and on the way back.
    EXPECT_EQ(journal, (Journal { "p.OnDisable", "c.OnDisable" }));
    // The child keeps its own flag; only the combined state changes. That is why reactivating the
    // parent is enough to bring the child back.
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_FALSE(child.IsActiveInHierarchy());

    journal.clear();
    world.Frames(3); // inactive: no updates at all
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    // The exact match also rules out a second Awake.
    EXPECT_EQ(journal, (Journal { "p.OnEnable", "c.OnEnable" }));
}

TEST(Lifecycle, ComponentAddedWhileInactiveWakesOnFirstActivationOnly)
{
    Journal journal; // outlives the world, whose teardown still reports OnDisable
    Testing::TestWorld world;
    Engine::GameObject& object = world->CreateObject("A");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "a");
    world.Frames(2);
    // On an inactive object even Awake is held back, no matter how many frames pass.
    EXPECT_TRUE(journal.empty());

    object.SetActive(true);
    EXPECT_EQ(journal, (Journal { "a.Awake", "a.OnEnable" }));
    journal.clear();
    world.Frames(1);
    // Only the first entry is checked: Start has to come before the other hooks of the frame.
    EXPECT_EQ(journal.front(), "a.Start");
}

TEST(Lifecycle, ChildOfAnInactiveParentStaysAsleepUntilTheParentActivates)
{
    Journal journal; // outlives the world, whose teardown still reports OnDisable
    Testing::TestWorld world;
    Engine::GameObject& parent = world->CreateObject("P");
    parent.SetActive(false);
    // The child's own flag is active, but the inactive parent alone keeps its component from
    // waking.
    parent.CreateChild("C").AddComponent<Recorder>(journal, "c");
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal { "c.Awake", "c.OnEnable" }));
}

TEST(Lifecycle, DestroyWaitsForTheSafePointAndDisablesBeforeDestroying)
{
    Journal journal; // outlives the world, whose teardown still reports OnDisable
    Testing::TestWorld world;
    Engine::GameObject& parent = world->CreateObject("P");
    parent.AddComponent<Recorder>(journal, "p");
    parent.CreateChild("C").AddComponent<Recorder>(journal, "c");
    world.Frames(1);

    journal.clear();
    world->Destroy(parent);
    EXPECT_TRUE(journal.empty()) << "destroy is deferred";
    // Until the safe point the object can still be found by name.
    EXPECT_NE(world->Find("P"), nullptr);
    world.Frames(1);
    // Only the last four entries count, since hooks of that frame may precede them. OnDisable goes
    // from parent to child, OnDestroy from child to parent.
    const Journal tail(journal.end() - 4, journal.end());
    EXPECT_EQ(tail, (Journal { "p.OnDisable", "c.OnDisable", "c.OnDestroy", "p.OnDestroy" }));
    EXPECT_EQ(world->Find("P"), nullptr);
}

TEST(Lifecycle, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled)
{
    Journal journal; // outlives the world, whose teardown still reports OnDisable
    Testing::TestWorld world;
    auto& recorder = world->CreateObject("A").AddComponent<Recorder>(journal, "a");
    // Disabled before the first frame, so Start has not run yet and is still owed.
    recorder.SetEnabled(false);
    journal.clear();
    world.Frames(3);
    EXPECT_TRUE(journal.empty());
    recorder.SetEnabled(true);
    world.Frames(1);
    // Frame 4 ends at 0.067 s and holds the third physics step.
    EXPECT_EQ(journal, (Journal { "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate" }));
}

TEST(Lifecycle, TemplatesAreBuiltWholeBeforeTheyWake)
{
    Journal journal; // outlives the world, whose teardown still reports OnDisable
    Testing::TestWorld world;
    // Starts at -1 so that an Awake that never ran differs from one that saw no children.
    int childrenSeenAtAwake = -1;

    struct CountChildrenOnAwake : Engine::Component {
        explicit CountChildrenOnAwake(int& seen)
            : _seen(seen)
        {
        }
        void Awake() override { _seen = static_cast<int>(GetGameObject().GetChildCount()); }
        int& _seen;
    };

    world->GetTemplates().Register("Unit", [&](Engine::GameObject& root) {
        // Added before the children on purpose: if components woke as soon as they were added,
        // Awake would count 0.
        root.AddComponent<CountChildrenOnAwake>(childrenSeenAtAwake);
        root.CreateChild("Body");
        root.CreateChild("HpFrame").CreateChild("HpBg");
    });
    Engine::GameObject& unit = world->Instantiate("Unit");
    EXPECT_EQ(unit.GetName(), "Unit");
    // Body and HpFrame; HpBg is a grandchild and is not counted.
    EXPECT_EQ(childrenSeenAtAwake, 2);
    EXPECT_NE(unit.Find("HpFrame/HpBg"), nullptr);
    // Find returns null for a path that does not exist, while FindRequired throws for the same
    // path.
    EXPECT_EQ(unit.Find("HpFrame/Missing"), nullptr);
    EXPECT_EQ(&unit.FindRequired("HpFrame/HpBg"), unit.Find("HpFrame/HpBg"));
    EXPECT_THROW(unit.FindRequired("HpFrame/Missing"), Engine::FatalError);
}

TEST(Lifecycle, UnknownTemplateAndSceneAreFatalAndNameTheCulprit)
{
    Testing::TestWorld world;
    EXPECT_THROW(
        {
            try {
                world->Instantiate("NoSuchPopup");
            } catch (const Engine::FatalError& e) {
                EXPECT_STREQ(e.what(), "unknown template 'NoSuchPopup'");
                // Rethrown so that the surrounding EXPECT_THROW still sees the error after its
                // text has been checked.
                throw;
            }
        },
        Engine::FatalError);
    EXPECT_THROW(world->GetScenes().LoadScene(42), Engine::FatalError);
    // For the scene and the two resource paths only the throw is checked, not the message.
    EXPECT_THROW(world->GetResources().Resolve("no/such/file.svg"), Engine::FatalError);
    EXPECT_THROW(world->GetResources().Resolve("../etc/passwd"), Engine::FatalError);
}

// Every way a component comes alive runs the same sequence: Awake, OnEnable, then
// Start at the next frame before its first Update.
TEST(Lifecycle, EveryEntryPointWakesEnablesAndStartsInTheSameOrder)
{
    // One way to bring a component alive. Each function has to add a single Recorder named "a" and
    // leave it awake and enabled without running a frame, as the first check expects no Start yet.
    struct Entry {
        const char* name;
        std::function<void(Testing::TestWorld&, Journal&)> bringAlive;
    };
    const Entry entries[] = {
        { "added to an active object",
            [](Testing::TestWorld& world, Journal& journal) {
                world->CreateObject("A").AddComponent<Recorder>(journal, "a");
            } },
        { "its object activated",
            [](Testing::TestWorld& world, Journal& journal) {
                Engine::GameObject& object = world->CreateObject("A");
                object.SetActive(false);
                object.AddComponent<Recorder>(journal, "a");
                object.SetActive(true);
            } },
        { "its parent activated",
            [](Testing::TestWorld& world, Journal& journal) {
                Engine::GameObject& parent = world->CreateObject("P");
                parent.SetActive(false);
                parent.CreateChild("A").AddComponent<Recorder>(journal, "a");
                parent.SetActive(true);
            } },
        { "moved under an active parent",
            [](Testing::TestWorld& world, Journal& journal) {
                Engine::GameObject& asleep = world->CreateObject("Asleep");
                asleep.SetActive(false);
                Engine::GameObject& object = asleep.CreateChild("A");
                object.AddComponent<Recorder>(journal, "a");
                // The object was active itself all along; moving it out from under the inactive
                // parent is what wakes it.
                object.SetParent(&world->CreateObject("Awake"));
            } },
        { "instantiated from a template",
            [](Testing::TestWorld& world, Journal& journal) {
                world->GetTemplates().Register(
                    "Unit", [&journal](Engine::GameObject& root) { root.AddComponent<Recorder>(journal, "a"); });
                world->Instantiate("Unit");
            } },
        { "built by a scene load",
            [](Testing::TestWorld& world, Journal& journal) {
                world->GetScenes().Register(1, "level", [&journal](Engine::World& w, Engine::Scene&) {
                    w.CreateObject("A").AddComponent<Recorder>(journal, "a");
                });
                world->GetScenes().LoadScene(1);
                // Carries out the pending load without running a frame, which would already add
                // Start to the journal.
                world->FlushPending();
            } },
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        Journal journal; // outlives the world, whose teardown still reports OnDisable
        Testing::TestWorld world;
        entry.bringAlive(world, journal);
        EXPECT_EQ(journal, (Journal { "a.Awake", "a.OnEnable" }));
        world.Frames(1); // ends before the first physics step
        // The journal is not cleared in between, so this also shows that Awake and OnEnable were
        // not repeated.
        EXPECT_EQ(journal, (Journal { "a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate" }));
    }
}

// Every way a live component stops runs OnDisable once and takes it off every frame
// hook; the ways that can be undone bring it back onto each hook once, without a
// second Awake or Start.
TEST(Lifecycle, EveryExitDisablesOnceAndEveryReturnEnablesOnce)
{
    // One way to stop a live component, the hooks it must cause, and the way back if there is one.
    struct Exit {
        const char* name;
        std::function<void(Testing::TestWorld&, Engine::GameObject& parent, Recorder&)> leave;
        Journal leaving;
        std::function<void(Engine::GameObject& parent, Recorder&)> undo; // none for destroys
    };
    const Exit exits[] = {
        { "disabled", [](auto&, auto&, Recorder& r) { r.SetEnabled(false); }, { "a.OnDisable" },
            [](auto&, Recorder& r) { r.SetEnabled(true); } },
        { "its object deactivated", [](auto&, auto&, Recorder& r) { r.GetGameObject().SetActive(false); },
            { "a.OnDisable" }, [](auto&, Recorder& r) { r.GetGameObject().SetActive(true); } },
        { "its parent deactivated", [](auto&, Engine::GameObject& p, auto&) { p.SetActive(false); }, { "a.OnDisable" },
            [](Engine::GameObject& p, auto&) { p.SetActive(true); } },
        { "destroyed alone",
            [](Testing::TestWorld& world, auto&, Recorder& r) {
                world->Destroy(r);
                // Reaches the safe point without a frame, so the journal holds only the hooks of
                // the destruction.
                world->FlushPending();
            },
            { "a.OnDisable", "a.OnDestroy" }, nullptr },
        { "destroyed with its object",
            [](Testing::TestWorld& world, auto&, Recorder& r) {
                world->Destroy(r.GetGameObject());
                world->FlushPending();
            },
            { "a.OnDisable", "a.OnDestroy" }, nullptr },
    };
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.name);
        Journal journal; // outlives the world, whose teardown still reports OnDisable
        Testing::TestWorld world;
        Engine::GameObject& parent = world->CreateObject("P");
        auto& recorder = parent.CreateChild("A").AddComponent<Recorder>(journal, "a");
        // Gets Start out of the way, so it must not appear again after the return.
        world.Frames(1);

        journal.clear();
        exit.leave(world, parent, recorder);
        EXPECT_EQ(journal, exit.leaving);
        journal.clear();
        // Frames 2 to 4 end at 0.067 s and cover the steps at 0.02, 0.04 and 0.06 s, so a leftover
        // entry in the physics list would show as well.
        world.Frames(3); // holds three physics steps
        EXPECT_TRUE(journal.empty());
        // A null undo makes an empty std::function, which tests false. In those cases the recorder
        // has been destroyed and its reference must not be used again.
        if (!exit.undo) {
            continue;
        }
        exit.undo(parent, recorder);
        world.Frames(1); // holds the fourth physics step
        // Each hook appears once: a component put on a list twice would report twice here. Frame 5
        // ends at 0.083 s and holds the step at 0.08 s.
        EXPECT_EQ(journal, (Journal { "a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate" }));
    }
}

TEST(Lifecycle, AwakeThatDeactivatesItsObjectLeavesTheComponentDisabled)
{
    struct HideOnAwake : Engine::Component {
        explicit HideOnAwake(Journal& journal)
            : _journal(journal)
        {
        }
        void Awake() override
        {
            _journal.push_back("Awake");
            // Turns the object off in the middle of its own activation, so the activation must
            // check the state again after Awake before it calls OnEnable.
            GetGameObject().SetActive(false);
        }
        void OnEnable() override { _journal.push_back("OnEnable"); }
        Journal& _journal;
    };
    // Both paths that call Awake are covered: AddComponent on an active object, and SetActive on
    // an object that already holds the component.
    for (const bool addWhileActive : { true, false }) {
        SCOPED_TRACE(addWhileActive ? "added to an active object" : "its object activated");
        Journal journal;
        Testing::TestWorld world;
        Engine::GameObject& object = world->CreateObject("A");
        object.SetActive(addWhileActive);
        object.AddComponent<HideOnAwake>(journal);
        if (!addWhileActive) {
            object.SetActive(true);
        }
        EXPECT_EQ(journal, (Journal { "Awake" }));
        EXPECT_FALSE(object.IsActiveInHierarchy());
        object.SetActive(true);
        // The second activation sticks because Awake, which would hide the object again, does not
        // run twice.
        EXPECT_EQ(journal, (Journal { "Awake", "OnEnable" }));
    }
}

// The hook lists close their gaps at the safe point; a component that leaves after
// that must take itself off, not its new neighbour.
TEST(Lifecycle, LeavingAfterTheHookListsCloseUpRemovesTheRightComponent)
{
    Journal journal; // outlives the world, whose teardown still reports OnDisable
    Testing::TestWorld world;
    auto& a = world->CreateObject("A").AddComponent<Recorder>(journal, "a");
    auto& b = world->CreateObject("B").AddComponent<Recorder>(journal, "b");
    world->CreateObject("C").AddComponent<Recorder>(journal, "c");
    world.Frames(1);
    a.SetEnabled(false);
    // This frame passes the safe point where the gap left by a closes: b moves from the second
    // place to the first and c from the third to the second.
    world.Frames(1);
    // Removing b by its old second place would now take off c, and the journal would show b's
    // hooks instead of c's.
    b.SetEnabled(false);
    journal.clear();
    world.Frames(1); // holds the second physics step
    EXPECT_EQ(journal, (Journal { "c.FixedUpdate", "c.Update", "c.LateUpdate" }));
}

} // namespace
