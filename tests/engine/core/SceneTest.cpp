/*
 * Checks scene loading and the transforms of objects in a tree. The scene tests register builder
 * functions under an index and a name, ask for a load and run a frame so that it takes place, then
 * look at which objects are left and which have woken. The transform tests work out world
 * positions through parents and back again, and check that kept values and the world revision
 * follow changes higher up in the tree.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

TEST(Scenes, LoadReplacesTheSceneButKeepsDontDestroyOnLoadObjects)
{
    Testing::TestWorld world;
    auto& scenes = world->GetScenes();
    // The builder runs when the scene is loaded, not here, so LobbyRoot does not exist yet.
    scenes.Register(1, "lobby", [](Engine::World& w, Engine::Scene&) { w.CreateObject("LobbyRoot"); });
    scenes.Register(2, "battle", [](Engine::World& w, Engine::Scene&) { w.CreateObject("BattleRoot"); });

    std::vector<std::string> events;
    scenes.SceneLoaded.Add([&](int index) { events.push_back("loaded " + std::to_string(index)); });
    scenes.SceneUnloaded.Add([&](int index) { events.push_back("unloaded " + std::to_string(index)); });

    scenes.LoadScene(1);
    world.Frames(1);
    // Made while the lobby is the active scene, so without this call it would go away with
    // LobbyRoot at the next load.
    world->DontDestroyOnLoad(world->CreateObject("Services"));
    scenes.LoadScene("battle");
    EXPECT_NE(world->Find("LobbyRoot"), nullptr) << "load waits for the safe point";
    world.Frames(1);

    EXPECT_EQ(world->Find("LobbyRoot"), nullptr);
    EXPECT_NE(world->Find("BattleRoot"), nullptr);
    ASSERT_NE(world->Find("Services"), nullptr);
    EXPECT_TRUE(world->Find("Services")->IsActiveInHierarchy());
    EXPECT_EQ(scenes.GetActiveSceneIndex(), 2);
    // The first load already reports scene 0 as unloaded, since the test world has a scene before
    // the test loads its own. Each unload is reported before the load that replaces it.
    EXPECT_EQ(events, (std::vector<std::string> { "unloaded 0", "loaded 1", "unloaded 1", "loaded 2" }));
}

// A root that keeps itself across loads when it wakes leaves the scene's list while the
// scene wakes its roots; the roots after it must wake all the same.
TEST(Scenes, RootsMadeAfterOneThatKeepsItselfStillWake)
{
    struct KeepsItself : Engine::Component {
        void Awake() override { GetWorld().DontDestroyOnLoad(GetGameObject()); }
    };
    struct Wakes : Engine::Component {
        void Awake() override { ++*Count; }
        // Set only after AddComponent has returned, while Awake writes through it. This relies on
        // the scene waking its roots after the builder has made them; waking inside AddComponent
        // would go through a null pointer.
        int* Count = nullptr;
    };
    Testing::TestWorld world;
    int woken = 0;
    world->GetScenes().Register(1, "login", [&woken](Engine::World& w, Engine::Scene&) {
        w.CreateObject("First").AddComponent<Wakes>().Count = &woken;
        w.CreateObject("Root").AddComponent<KeepsItself>();
        // Second stands right behind the root that leaves the list, so it is the one that a walk
        // by index would skip.
        w.CreateObject("Second").AddComponent<Wakes>().Count = &woken;
        w.CreateObject("Third").AddComponent<Wakes>().Count = &woken;
    });
    world->GetScenes().LoadScene(1);
    world.Frames(1);
    EXPECT_EQ(woken, 3);
    EXPECT_TRUE(world->Find("Second")->IsActiveInHierarchy());
    EXPECT_TRUE(world->Find("Root")->IsActiveInHierarchy());
}

TEST(Transforms, WorldPositionFollowsParentsScaleAndRotation)
{
    Testing::TestWorld world;
    Engine::GameObject& parent = world->CreateObject("P");
    parent.GetTransform().SetLocalPosition({ 10.0f, 0.0f });
    parent.GetTransform().SetLocalScale({ 2.0f, 2.0f });
    parent.GetTransform().SetLocalRotation(90.0f);
    Engine::GameObject& child = parent.CreateChild("C");
    child.GetTransform().SetLocalPosition({ 1.0f, 0.0f });

    const Engine::Vec2 p = child.GetTransform().GetPosition();
    // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and then moved by the
    // parent's (10, 0), which gives (10, 2).
    EXPECT_NEAR(p.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);

    // Setting a world position has to undo the parent's move, turn and scale to find the local
    // one; reading it back runs the same steps forwards.
    child.GetTransform().SetPosition({ 0.0f, 0.0f });
    const Engine::Vec2 back = child.GetTransform().GetPosition();
    EXPECT_NEAR(back.x, 0.0f, 1e-5f);
    EXPECT_NEAR(back.y, 0.0f, 1e-5f);

    child.SetParent(nullptr, true);
    EXPECT_NEAR(child.GetTransform().GetLocalPosition().x, 0.0f, 1e-5f);
}

TEST(Transforms, KeptWorldValuesFollowEveryChangeAboveThem)
{
    Testing::TestWorld world;
    Engine::GameObject& root = world->CreateObject("Root");
    Engine::GameObject& middle = root.CreateChild("Middle");
    Engine::GameObject& leaf = middle.CreateChild("Leaf");
    Engine::GameObject& other = world->CreateObject("Other");
    leaf.GetTransform().SetLocalPosition({ 1.0f, 0.0f });
    // Reading after every single change matters: the read makes the leaf work out its world
    // position, so the next change has to replace a value that is already kept.
    auto expectLeafAt = [&](float x, float y, const char* after) {
        const Engine::Vec2 p = leaf.GetTransform().GetPosition();
        EXPECT_NEAR(p.x, x, 1e-5f) << after;
        EXPECT_NEAR(p.y, y, 1e-5f) << after;
    };
    expectLeafAt(1, 0, "start");
    root.GetTransform().SetLocalPosition({ 5.0f, 0.0f });
    expectLeafAt(6, 0, "moving the root");
    // The leaf's (1, 0) turns to (0, 1) around the middle, which stands at (5, 0), so the leaf
    // lands at (5, 1).
    middle.GetTransform().SetLocalRotation(90.0f);
    expectLeafAt(5, 1, "turning the middle");
    root.GetTransform().Translate({ 0.0f, 2.0f });
    expectLeafAt(5, 3, "translating the root");
    // Scale applies before rotation: (1, 0) becomes (3, 0), then turns to (0, 3), and the root at
    // (5, 2) brings it to (5, 5). The other order would leave the leaf at (5, 3).
    middle.GetTransform().SetLocalScale({ 3.0f, 1.0f });
    expectLeafAt(5, 5, "stretching the middle along its own x");
    EXPECT_FLOAT_EQ(leaf.GetTransform().GetRotation(), 90.0f);
    other.GetTransform().SetLocalPosition({ -10.0f, 0.0f });
    // The middle keeps its local values here, so the leaf is still (0, 3) away from it, now
    // counted from the other parent at (-10, 0).
    middle.SetParent(&other);
    expectLeafAt(-10, 3, "moving the middle under another parent");
    // The way back through the middle has to give the leaf's local position, (1, 0), whatever
    // stands above the middle.
    const Engine::Vec2 back = middle.GetTransform().InverseTransformPoint(leaf.GetTransform().GetPosition());
    EXPECT_NEAR(back.x, 1.0f, 1e-5f);
    EXPECT_NEAR(back.y, 0.0f, 1e-5f);
}

TEST(Transforms, AZeroScaleMapsItsAxisToZeroOnTheWayBack)
{
    Testing::TestWorld world;
    Engine::GameObject& parent = world->CreateObject("P");
    parent.GetTransform().SetLocalScale({ 0.0f, 2.0f });
    Engine::GameObject& child = parent.CreateChild("C");
    child.GetTransform().SetPosition({ 4.0f, 6.0f });
    // On y, 6 divided by the scale 2 gives 3. On x the scale is zero and cannot be divided by, so
    // the local value is 0 and not infinite or NaN; the x of 4 is lost for good.
    EXPECT_EQ(child.GetTransform().GetLocalPosition(), (Engine::Vec2 { 0.0f, 3.0f }));
    EXPECT_EQ(child.GetTransform().GetPosition(), (Engine::Vec2 { 0.0f, 6.0f }));
}

TEST(Transforms, TheWorldRevisionChangesExactlyWhenSomethingAboveOrAtTheObjectMoved)
{
    Testing::TestWorld world;
    Engine::GameObject& root = world->CreateObject("Root");
    Engine::GameObject& leaf = root.CreateChild("Leaf");
    Engine::GameObject& sibling = root.CreateChild("Sibling");
    const Engine::Transform& watched = leaf.GetTransform();
    std::uint32_t seen = watched.GetWorldRevision();
    // Tells whether the revision differs from the one at the previous call and then remembers the
    // new one, so each call covers only what happened since the last.
    const auto changed = [&] {
        const std::uint32_t now = watched.GetWorldRevision();
        const bool moved = now != seen;
        seen = now;
        return moved;
    };
    EXPECT_FALSE(changed());
    leaf.GetTransform().SetLocalPosition({ 0.0f, 0.0f });
    EXPECT_FALSE(changed()) << "the same value again";
    sibling.GetTransform().SetLocalPosition({ 3.0f, 0.0f });
    EXPECT_FALSE(changed()) << "a sibling moved";
    root.GetTransform().SetLocalScale({ 2.0f, 2.0f });
    EXPECT_TRUE(changed()) << "the parent scaled";
    // Both the leaf and its parent change before the next look; the test asks only that the
    // revision differs, not by how much.
    leaf.GetTransform().Translate({ 1.0f, 0.0f });
    root.GetTransform().SetLocalRotation(30.0f);
    EXPECT_TRUE(changed()) << "two changes before a look";
    leaf.SetParent(&sibling);
    EXPECT_TRUE(changed()) << "a new parent";
}

} // namespace
