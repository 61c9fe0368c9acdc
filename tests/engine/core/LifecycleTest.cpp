#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every hook it receives as "<name>.<Hook>" into a shared journal.
class Recorder : public Engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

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

    std::vector<std::string>& _journal;
    std::string _name;
};

using Journal = std::vector<std::string>;

TEST(Lifecycle, FirstFrameRunsStartThenPhysicsThenUpdateThenLateUpdate)
{
    Journal journal; // outlives the world, whose teardown still reports OnDisable
    Testing::TestWorld world;
    world->CreateObject("A").AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));

    journal.clear();
    // 1/60 s per frame and 1/50 s per physics step: the first step falls in frame 2.
    world.Frames(2);
    EXPECT_EQ(journal, (Journal{"a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesChildrenAndReactivationDoesNotWakeTwice)
{
    Journal journal; // outlives the world, whose teardown still reports OnDisable
    Testing::TestWorld world;
    Engine::GameObject& parent = world->CreateObject("P");
    parent.AddComponent<Recorder>(journal, "p");
    Engine::GameObject& child = parent.CreateChild("C");
    child.AddComponent<Recorder>(journal, "c");
    world.Frames(1);

    journal.clear();
    parent.SetActive(false);
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable"}));
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_FALSE(child.IsActiveInHierarchy());

    journal.clear();
    world.Frames(3); // inactive: no updates at all
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"p.OnEnable", "c.OnEnable"}));
}

TEST(Lifecycle, ComponentAddedWhileInactiveWakesOnFirstActivationOnly)
{
    Journal journal; // outlives the world, whose teardown still reports OnDisable
    Testing::TestWorld world;
    Engine::GameObject& object = world->CreateObject("A");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "a");
    world.Frames(2);
    EXPECT_TRUE(journal.empty());

    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    journal.clear();
    world.Frames(1);
    EXPECT_EQ(journal.front(), "a.Start");
}

TEST(Lifecycle, ChildOfAnInactiveParentStaysAsleepUntilTheParentActivates)
{
    Journal journal; // outlives the world, whose teardown still reports OnDisable
    Testing::TestWorld world;
    Engine::GameObject& parent = world->CreateObject("P");
    parent.SetActive(false);
    parent.CreateChild("C").AddComponent<Recorder>(journal, "c");
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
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
    EXPECT_NE(world->Find("P"), nullptr);
    world.Frames(1);
    const Journal tail(journal.end() - 4, journal.end());
    EXPECT_EQ(tail, (Journal{"p.OnDisable", "c.OnDisable", "c.OnDestroy", "p.OnDestroy"}));
    EXPECT_EQ(world->Find("P"), nullptr);
}

TEST(Lifecycle, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled)
{
    Journal journal; // outlives the world, whose teardown still reports OnDisable
    Testing::TestWorld world;
    auto& recorder = world->CreateObject("A").AddComponent<Recorder>(journal, "a");
    recorder.SetEnabled(false);
    journal.clear();
    world.Frames(3);
    EXPECT_TRUE(journal.empty());
    recorder.SetEnabled(true);
    world.Frames(1);
    // Frame 4 ends at 0.067 s and holds the third physics step.
    EXPECT_EQ(journal, (Journal{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, TemplatesAreBuiltWholeBeforeTheyWake)
{
    Journal journal; // outlives the world, whose teardown still reports OnDisable
    Testing::TestWorld world;
    int childrenSeenAtAwake = -1;

    struct CountChildrenOnAwake : Engine::Component {
        explicit CountChildrenOnAwake(int& seen) : _seen(seen) {}
        void Awake() override { _seen = static_cast<int>(GetGameObject().GetChildCount()); }
        int& _seen;
    };

    world->GetTemplates().Register("Unit", [&](Engine::GameObject& root) {
        root.AddComponent<CountChildrenOnAwake>(childrenSeenAtAwake);
        root.CreateChild("Body");
        root.CreateChild("HpFrame").CreateChild("HpBg");
    });
    Engine::GameObject& unit = world->Instantiate("Unit");
    EXPECT_EQ(unit.GetName(), "Unit");
    EXPECT_EQ(childrenSeenAtAwake, 2);
    EXPECT_NE(unit.Find("HpFrame/HpBg"), nullptr);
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
                throw;
            }
        },
        Engine::FatalError);
    EXPECT_THROW(world->GetScenes().LoadScene(42), Engine::FatalError);
    EXPECT_THROW(world->GetResources().Resolve("no/such/file.svg"), Engine::FatalError);
    EXPECT_THROW(world->GetResources().Resolve("../etc/passwd"), Engine::FatalError);
}

} // namespace
