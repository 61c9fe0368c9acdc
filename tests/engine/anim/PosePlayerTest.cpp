/*
 * Checks that PosePlayer moves a unit's child parts to the pose its animator's current clip calls
 * for. The controller and the poses are added as text under made-up names, and clips in the two
 * are matched by name. Most tests advance the animator and apply the pose by hand, so the clip
 * time is exact; others run world frames to cover one-shots and hidden worlds. Expected values are
 * the part's resting place plus the offset from the pose keys, each key being a time, x, y and a
 * turn in degrees.
 */
#include "engine/anim/PosePlayer.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllers.h"
#include "engine/anim/PoseLibrary.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Presentation.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::PosePlayer;

// Idle loops for 1 s; Swing (1 s, its blow at 0.5 s) plays at "AttackSpeed".
constexpr const char* Controller = R"({
  "parameters": [ { "name": "Attack", "type": "trigger" }, { "name": "AttackSpeed", "type": "float", "default": 1.0 } ],
  "clips": [
    { "name": "Idle", "length": 1.0, "loop": true },
    { "name": "Swing", "length": 1.0, "events": [ { "name": "Blow", "time": 0.5 } ] }
  ],
  "states": [ { "name": "Idle", "clip": "Idle" }, { "name": "Swing", "clip": "Swing", "speedParameter": "AttackSpeed" } ],
  "transitions": [ { "from": "Idle", "to": "Swing", "conditions": [ { "parameter": "Attack" } ] } ]
})";

// The arm is thrown forward at the blow; the body bobs while idle; a flinch tips both.
constexpr const char* Poses = R"({ "clips": [
  { "name": "Idle", "tracks": { "Body": [[0, 0, 0, 0], [0.5, 0, -0.1, 0], [1, 0, 0, 0]] } },
  { "name": "Swing", "tracks": { "Arm": [[0, 0, 0, 0], [0.5, 0.2, 0, 90], [1, 0, 0, 0]] } },
  { "name": "Hit", "length": 0.2, "tracks": { "Body": [[0, 0, 0, 10], [0.2, 0, 0, 10]] } }
] })";

// Builds a unit with an animator, a pose player and the two parts that the poses move. Arm gets a
// resting place and turn other than zero, so a pose added to the template's values can be told
// from one that replaces them; Body stays at zero.
class PosePlayerTest : public ::testing::Test {
protected:
    PosePlayerTest()
        : unit(world->CreateObject("Unit"))
        , arm(unit.CreateChild("Arm"))
        , body(unit.CreateChild("Body"))
    {
        arm.GetTransform().SetLocalPosition({ 0.3f, 0.8f });
        arm.GetTransform().SetLocalRotation(5.0f);
        animator = &unit.AddComponent<Engine::Animator>();
        animator->SetController(world->GetSystem<Engine::AnimatorControllers>().Add("test/Unit", Controller));
        world->GetSystem<Engine::PoseLibrary>().Add("test/Unit.poses", Poses);
        poses = &unit.AddComponent<PosePlayer>();
        poses->SetPoses("test/Unit.poses");
    }

    // Advances the animator first, because the pose is taken from the clip and time it has
    // reached; the other way round the parts would lag one step behind.
    void Step(double seconds)
    {
        animator->Evaluate(seconds);
        poses->Apply();
    }

    // Must stay the first member: the references below are initialised in order of declaration,
    // from objects created in this world.
    Testing::TestWorld world;
    Engine::GameObject& unit;
    Engine::GameObject& arm;
    Engine::GameObject& body;
    Engine::Animator* animator = nullptr;
    PosePlayer* poses = nullptr;
};

TEST_F(PosePlayerTest, APartFollowsTheClipsOwnTimeSoTheBlowLandsOnItsEvent)
{
    animator->SetFloat("AttackSpeed", 2.0f);
    animator->SetTrigger("Attack");
    // A step of no time lets the trigger switch to Swing, so the whole of the next step counts
    // towards that clip.
    Step(0.0);
    Step(0.25); // twice as fast: the clip is at its blow, 0.5 s in
    EXPECT_NEAR(arm.GetTransform().GetLocalRotation(), 95.0f, 1e-3f) << "the template's turn plus the pose's";
    EXPECT_NEAR(arm.GetTransform().GetLocalPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(arm.GetTransform().GetLocalPosition().y, 0.8f, 1e-4f);

    // At double speed this is 0.125 s of the clip, a quarter of the 0.5 s between the blow and the
    // last key. A straight line would give 90 * 0.75 = 67.5 degrees.
    Step(0.0625); // a quarter of the way back to rest
    const float turn = arm.GetTransform().GetLocalRotation() - 5.0f;
    EXPECT_GT(turn, 67.5f + 1.0f) << "eased: the arm leaves the blow slower than a straight line would";
    EXPECT_LT(turn, 90.0f);
}

TEST_F(PosePlayerTest, PartsTheClipDoesNotMoveRestWhereTheTemplatePutThem)
{
    // Half a second into Idle is the lowest point of the bob, so Body is away from rest when the
    // clip changes. Swing has no track for Body.
    Step(0.5);
    EXPECT_NEAR(body.GetTransform().GetLocalPosition().y, -0.1f, 1e-4f);
    animator->SetTrigger("Attack");
    Step(0.0);
    Step(0.1);
    EXPECT_NEAR(body.GetTransform().GetLocalPosition().y, 0.0f, 1e-6f);
    // At normal speed 0.1 s is a fifth of the way to the blow, and the eased share is (1 - cos(36
    // degrees)) / 2 = 0.0955 of the 0.2 offset, giving about 0.319.
    EXPECT_NEAR(arm.GetTransform().GetLocalPosition().x, 0.3f + 0.2f * 0.0955f, 1e-3f);
}

TEST_F(PosePlayerTest, ALoopingClipWrapsItsPose)
{
    // In a clip of 1 s this lands at 0.5 s, the lowest point; the next half second ends on the
    // loop's seam, where the offset is zero.
    Step(1.5);
    EXPECT_NEAR(body.GetTransform().GetLocalPosition().y, -0.1f, 1e-4f);
    Step(0.5);
    EXPECT_NEAR(body.GetTransform().GetLocalPosition().y, 0.0f, 1e-4f);
}

TEST_F(PosePlayerTest, AOneShotLiesOverTheClipForItsLength)
{
    Step(0.5);
    poses->PlayOnce("Hit");
    poses->Apply();
    EXPECT_NEAR(body.GetTransform().GetLocalRotation(), 10.0f, 1e-4f);
    EXPECT_NEAR(body.GetTransform().GetLocalPosition().y, -0.1f, 1e-4f) << "the idle bob goes on under it";
    // Outlasts the 0.2 s of Hit. Only the turn is checked afterwards, because Idle never turns
    // Body while its bob may be anywhere.
    world.RunFor(0.25);
    poses->Apply();
    EXPECT_NEAR(body.GetTransform().GetLocalRotation(), 0.0f, 1e-4f);

    poses->PlayOnce("NoSuchPose"); // a unit whose poses lack a flinch just keeps still
    poses->Apply();
    EXPECT_NEAR(body.GetTransform().GetLocalRotation(), 0.0f, 1e-4f);
}

TEST_F(PosePlayerTest, NothingIsPosedWhileNoOneShowsTheWorld)
{
    Engine::Presentation& presentation = world->GetSystem<Engine::Presentation>();
    presentation.SetShown(false);
    // Would bring Body to the lowest point of its bob if poses were applied. The exact comparisons
    // below show that nothing was written to the parts.
    world.RunFor(0.5);
    EXPECT_EQ(body.GetTransform().GetLocalPosition().y, 0.0f) << "headless frames leave the parts at rest";
    EXPECT_EQ(arm.GetTransform().GetLocalRotation(), 5.0f);

    presentation.SetShown(true);
    world.Frames(1);
    // The animator's time went on while hidden, so the pose is near 0.5 s at once; the tolerance
    // allows for the extra frame.
    EXPECT_NEAR(body.GetTransform().GetLocalPosition().y, -0.1f, 0.01f) << "the first shown frame has the pose";
}

TEST(PoseClips, RefusesFilesThatAreNotPoses)
{
    // In order: no object at the root, no tracks, a track without keys, a key of three numbers,
    // key times running backwards, a clip name used twice, and a length of zero.
    const char* cases[] = {
        R"([])",
        R"({ "clips": [ { "name": "Idle" } ] })",
        R"({ "clips": [ { "name": "Idle", "tracks": { "Arm": [] } } ] })",
        R"({ "clips": [ { "name": "Idle", "tracks": { "Arm": [[0, 0, 0]] } } ] })",
        R"({ "clips": [ { "name": "Idle", "tracks": { "Arm": [[0.5, 0, 0, 0], [0.2, 0, 0, 0]] } } ] })",
        R"({ "clips": [ { "name": "Idle", "tracks": {} }, { "name": "Idle", "tracks": {} } ] })",
        R"({ "clips": [ { "name": "Hit", "length": 0, "tracks": {} } ] })",
    };
    for (const char* text : cases) {
        try {
            Engine::PoseClips::Parse(text, "poses/Bad.json");
            ADD_FAILURE() << "accepted " << text;
        } catch (const Engine::FatalError& error) {
            // A match at position 0 means the message begins with the file's name.
            EXPECT_EQ(std::string(error.what()).rfind("poses/Bad.json: ", 0), 0u) << error.what();
        }
    }
}

TEST(PosePlayerParts, AUnitWithoutAPartItsPosesMoveStops)
{
    Testing::TestWorld world;
    Engine::GameObject& unit = world->CreateObject("Unit");
    unit.CreateChild("Arm");
    auto& animator = unit.AddComponent<Engine::Animator>();
    animator.SetController(world->GetSystem<Engine::AnimatorControllers>().Add("test/Unit", Controller));
    world->GetSystem<Engine::PoseLibrary>().Add("test/Unit.poses", Poses);
    auto& poses = unit.AddComponent<PosePlayer>();
    // Stands outside the expectation below, so a missing Body has to be accepted here and reported
    // once the pose is applied.
    poses.SetPoses("test/Unit.poses");
    EXPECT_THROW(poses.Apply(), Engine::FatalError);
}

} // namespace
