#pragma once

#include "game/battle/units/UnitAnimationEvents.h"

namespace Game::Battle {

class Character;

// On a hero's animation node: forwards its clip events to the hero above it.
class CharacterAnimation : public UnitAnimationEvents {
public:
    void MakeDamage();
    void AttackMotionEnd();
    void HealMotionEnd() { AttackMotionEnd(); }
    void DieMotionEnd();

protected:
    bool OnBattleEvent(Engine::NameId name) override;
    void FindUnit() override;

private:
    Character* _character = nullptr;
};

} // namespace Game::Battle
