/*
 * Assembles the battle's objects in code: the pool and spawners, a track holding both Kings and
 * both spawn points, and the manager that is given those spawn points. PrepareWorld comes first,
 * because Build instantiates templates and adds components that rely on what it sets up. Build
 * then returns plain pointers into the tree under Root. AddCamera is a separate step on a finished
 * lane, so a lane can also exist without a camera.
 */
#include "game/battle/harness/BattleLane.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/deck/DeckComponents.h"
#include "game/battle/lane/LaneLayers.h"
#include "game/battle/presentation/DamageView.h"
#include "game/battle/presentation/ParticleSpawner.h"
#include "game/battle/units/HeroInspector.h"
#include "game/battle/units/King.h"
#include "game/battle/units/UnitComponents.h"
#include "game/ui/pools/ObjectPool.h"
#include "game/ui/pools/PrefabTemplates.h"
#include "game/ui/widgets/CameraDrag.h"

namespace Game::Battle {

namespace {

// Instantiates the side's template under `parent` and places it at `x` on the track's axis. IsMine
// is written here from the argument, so the side does not depend on what the template holds.
King& MakeKing(Engine::World& world, Engine::GameObject& parent, bool isMine, float x)
{
    const char* name = isMine ? BattleLane::MyKingTemplate : BattleLane::YourKingTemplate;
    Engine::GameObject& made = world.Instantiate(name, &parent);
    made.GetTransform().SetLocalPosition({ x, 0.0F });
    King* king = made.GetComponent<King>();
    if (king == nullptr) {
        Engine::Fatal("Template \"{}\" carries no King", name);
    }
    king->IsMine = isMine;
    return *king;
}

} // namespace

void BattleLane::PrepareWorld(Engine::World& world)
{
    auto& registry = world.GetSystem<Engine::ComponentRegistry>();
    // One name stands for its whole group: when "Character" is found, all unit components count as
    // registered and are not added again. The deck group has its own check, since either may be
    // there without the other.
    if (registry.Find("Character") == nullptr) {
        RegisterUnitComponents(registry);
    }
    if (registry.Find("SummonDeckView") == nullptr) {
        RegisterDeckComponents(registry);
    }
    world.GetSystem<UI::PrefabTemplates>();
    // Unlike the registrations above, the layer setup has no guard and is applied on every call.
    LaneLayers::Configure(world.GetSystem<Engine::Physics2D>().GetLayerMatrix());
}

BattleLane BattleLane::Build(Engine::World& world)
{
    BattleLane lane;
    lane.Root = &world.CreateObject("Battle");
    lane.Root->CreateChild("ObjectPool").AddComponent<UI::ObjectPool>();
    lane.Root->CreateChild("Effects").AddComponent<ParticleSpawner>();
    lane.Root->CreateChild("Numbers").AddComponent<DamageView>();
    Engine::GameObject& track = lane.Root->CreateChild("Lane");
    lane.MineParent = &track.CreateChild("MineParent");
    // Both offsets point toward the middle of the lane: -10 + 1 puts the player's spawn point at
    // -9, and 10 - 1 puts the enemy's at 9.
    lane.MineParent->GetTransform().SetLocalPosition({ MyKingX + SpawnOffset, 0.0F });
    lane.EnemyParent = &track.CreateChild("EnemyParent");
    lane.EnemyParent->GetTransform().SetLocalPosition({ YourKingX - SpawnOffset, 0.0F });
    lane.MyKing = &MakeKing(world, track, true, MyKingX);
    lane.YourKing = &MakeKing(world, track, false, YourKingX);

    Engine::GameObject& managerObject = lane.Root->CreateChild("BattleManager");
    lane.Manager = &managerObject.AddComponent<BattleManager>();
    lane.Manager->mineParent = lane.MineParent;
    lane.Manager->enemyParent = lane.EnemyParent;
    return lane;
}

Engine::GameObject& BattleLane::AddCamera() const
{
    Engine::GameObject& left = Root->CreateChild("CameraMin");
    // The margins point outward, away from the middle: the markers stand at -10 - 2.5 = -12.5 and
    // 10 + 2.5 = 12.5.
    left.GetTransform().SetLocalPosition({ MyKingX - CameraMargin, 0.0F });
    Engine::GameObject& right = Root->CreateChild("CameraMax");
    right.GetTransform().SetLocalPosition({ YourKingX + CameraMargin, 0.0F });
    Engine::GameObject& camera = Root->CreateChild("Main Camera");
    camera.GetTransform().SetLocalPosition({ 0.0F, CameraY });
    // The size is half the view's height, so with the camera at 1.5 the view spans -3.5 to 6.5
    // vertically.
    camera.AddComponent<Engine::Camera>().OrthographicSize = CameraHalfHeight;
    camera.AddComponent<UI::CameraDrag>().SetBounds(left, right);
    // Taps on heroes are read through this camera.
    Root->CreateChild("HeroInspector").AddComponent<HeroInspector>();
    return camera;
}

} // namespace Game::Battle
