/*
 * Turns the named events of a hero's animation clips into calls on the Character above the
 * animation node: OnBattleEvent matches the name, and the forwarder it picks does nothing while no
 * hero has been found.
 */
#include "game/battle/units/CharacterAnimation.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "game/battle/units/Character.h"

namespace Game::Battle {

namespace {

const Engine::NameId MakeDamageEvent = Engine::NameId::Of("MakeDamage");
const Engine::NameId AttackMotionEndEvent = Engine::NameId::Of("AttackMotionEnd");
const Engine::NameId HealMotionEndEvent = Engine::NameId::Of("HealMotionEnd");
const Engine::NameId DieMotionEndEvent = Engine::NameId::Of("DieMotionEnd");

} // namespace

void CharacterAnimation::FindUnit()
{
    _character = GetGameObject().GetComponentInParent<Character>();
    // Without a hero above it the node could deliver none of its events, so this is fatal and
    // names the node.
    if (!_character) {
        Engine::Fatal("hero animation '{}' has no hero above it", GetGameObject().GetName());
    }
}

void CharacterAnimation::MakeDamage()
{
    if (_character) {
        _character->MakeDamage();
    }
}

void CharacterAnimation::AttackMotionEnd()
{
    if (_character) {
        _character->AttackMotionEnd();
    }
}

void CharacterAnimation::DieMotionEnd()
{
    if (_character) {
        _character->DieMotionEnd();
    }
}

bool CharacterAnimation::OnBattleEvent(Engine::NameId name)
{
    if (name == MakeDamageEvent) {
        MakeDamage();
    } else if (name == AttackMotionEndEvent) {
        AttackMotionEnd();
    } else if (name == HealMotionEndEvent) {
        // A heal clip ends like an attack: HealMotionEnd calls AttackMotionEnd, where the hero
        // chooses its next move.
        HealMotionEnd();
    } else if (name == DieMotionEndEvent) {
        DieMotionEnd();
    } else {
        return false;
    }
    return true;
}

} // namespace Game::Battle
