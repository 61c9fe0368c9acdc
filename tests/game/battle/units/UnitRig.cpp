/*
 * Builds a small battle lane for unit tests and puts heroes and Kings on it. The constructor
 * prepares the save, the physics layers, the event receiver and the effect objects; the spawn
 * helpers then create units from prefabs, and the frame helpers let them act. What the units
 * report arrives in Events, where each hit is stored with the clock time so tests can check
 * intervals.
 */
#include "UnitRig.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/lane/LaneLayers.h"
#include "game/battle/presentation/DamageView.h"
#include "game/battle/presentation/ParticleSpawner.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/King.h"
#include "game/meta/CharacterRepository.h"
#include "game/ui/pools/PrefabTemplates.h"

#include <gtest/gtest.h>

namespace UnitTests {

void RecordingEvents::Hit(UnitTag target, DamageType type, float amount, float hpLeft)
{
    Hits.push_back({ target, type, amount, hpLeft, _world.GetClock().Time() });
}

// Times come back in the order the hits were reported, and the list is empty when nothing matches.
std::vector<double> RecordingEvents::HitTimes(UnitTag target, DamageType type) const
{
    std::vector<double> times;
    for (const RecordedHit& hit : Hits) {
        if (hit.Target == target && hit.Type == type) {
            times.push_back(hit.Time);
        }
    }
    return times;
}

UnitRig::UnitRig()
    : Events(_game.World())
{
    Engine::World& world = World();
    // The user data must be filled before BuildUserDB reads it.
    _save.InitUserData(_game.State().GetClock(), false);
    _game.State().BuildUserDB(_save);
    world.GetSystem<UI::PrefabTemplates>();
    Game::Battle::LaneLayers::Configure(world.GetSystem<Engine::Physics2D>().GetLayerMatrix());
    world.GetSystem<Game::Battle::BattleEvents>().Attach(&Events);

    world.CreateObject("Effects").AddComponent<Game::Battle::ParticleSpawner>();
    world.CreateObject("Numbers").AddComponent<Game::Battle::DamageView>();
    Frames(1);
}

UnitRig::~UnitRig()
{
    // Events is destroyed before the game that owns the world, so the pointer is withdrawn first.
    // Doing it before the objects go also keeps their teardown from reporting into Events.
    World().GetSystem<Game::Battle::BattleEvents>().Attach(nullptr);
    World().DestroyAllObjects();
}

Game::Battle::Character& UnitRig::SpawnHero(int id, bool isMine, float x, int star, int level)
{
    Engine::GameObject& spawnPoint = World().CreateObject("SpawnPoint");
    // The hero is created as a child of this point, so the point is placed first and the hero
    // starts at x.
    spawnPoint.GetTransform().SetPosition({ x, 0 });
    const Meta::CharacterMeta& row = Meta::CharacterRepository::Get(id);
    Engine::GameObject& hero = World().Instantiate("Prefabs/Characters/" + row.Resource, &spawnPoint);
    auto* character = hero.GetComponent<Game::Battle::Character>();
    EXPECT_NE(character, nullptr);
    character->Set(isMine, _nextIdentifier++, star, level, row);
    return *character;
}

void UnitRig::Resummon(Game::Battle::Character& hero, bool isMine, int star, int level)
{
    hero.GetGameObject().SetActive(true);
    // Zero is relative to the parent, so the hero returns to its own spawn point and not to the
    // world's origin. It also takes the next identifier, as a newly spawned hero would.
    hero.GetTransform().SetLocalPosition({});
    hero.Set(isMine, _nextIdentifier++, star, level, Meta::CharacterRepository::Get(hero.CharacterId()));
}

Game::Battle::King& UnitRig::MakeKing(bool isMine, float x)
{
    Engine::GameObject& object = World().Instantiate(isMine ? "MyKing" : "YourKing");
    object.GetTransform().SetPosition({ x, 0 });
    auto* king = object.GetComponent<Game::Battle::King>();
    EXPECT_NE(king, nullptr);
    Frames(1);
    return *king;
}

void UnitRig::UntilRunning(const Game::Battle::Character& hero)
{
    // The status is read before each frame, so a hero already running costs no frames, and one
    // that never runs fails after 120.
    for (int frame = 0; frame < 120 && hero.GetStatus() != Game::Battle::CharacterStatus::Running; ++frame) {
        Frames(1);
    }
    ASSERT_EQ(hero.GetStatus(), Game::Battle::CharacterStatus::Running) << "the spawn fade never let the hero run";
}

} // namespace UnitTests
