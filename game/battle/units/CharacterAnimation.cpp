#include "game/battle/units/CharacterAnimation.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "game/battle/units/Character.h"

namespace Game::Battle {

void CharacterAnimation::FindUnit()
{
    _character = GetGameObject().GetComponentInParent<Character>();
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

bool CharacterAnimation::OnBattleEvent(std::string_view name)
{
    if (name == "MakeDamage") {
        MakeDamage();
    } else if (name == "AttackMotionEnd") {
        AttackMotionEnd();
    } else if (name == "HealMotionEnd") {
        HealMotionEnd();
    } else if (name == "DieMotionEnd") {
        DieMotionEnd();
    } else {
        return false;
    }
    return true;
}

} // namespace Game::Battle
