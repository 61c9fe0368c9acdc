/*
 * Takes a hero object from the world's pool, checks that it carries a Character and sets it up
 * with the hero's repository data. Both Fatal calls guard a dereference that follows, so they are
 * relied on not to return. The caller supplies the identifier and has to keep it unique, since a
 * duplicate key is fatal in a SlotMap.
 */
#include "game/battle/core/HeroSpawner.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "game/battle/units/Character.h"
#include "game/meta/CharacterRepository.h"
#include "game/ui/pools/ObjectPool.h"

#include <string>

namespace Game::Battle {

Character& HeroSpawner::Spawn(
    Engine::World& world, bool isMine, int identifier, int id, int star, int level, Engine::GameObject* parent)
{
    UI::ObjectPool* pool = UI::ObjectPool::Instance(world);
    if (pool == nullptr) {
        Engine::Fatal("A hero was summoned with no object pool in the scene");
    }
    Engine::GameObject& hero = pool->GetCharacter(id, parent);
    auto* character = hero.GetComponent<Character>();
    if (character == nullptr) {
        Engine::Fatal("Hero template \"" + hero.GetName() + "\" carries no Character");
    }
    character->Set(isMine, identifier, star, level, Meta::CharacterRepository::Get(id));
    return *character;
}

} // namespace Game::Battle
