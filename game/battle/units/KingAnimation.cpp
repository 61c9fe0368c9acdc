/*
 * Passes clip events on to the King found above this node in the hierarchy. The base class has to
 * run FindUnit() before a battle event arrives, because OnBattleEvent() uses the stored pointer
 * unchecked.
 */
#include "game/battle/units/KingAnimation.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "game/battle/units/King.h"

namespace Game::Battle {

namespace {

const Engine::NameId MakeDamageEvent = Engine::NameId::Of("MakeDamage");
const Engine::NameId AttackMotionEndEvent = Engine::NameId::Of("AttackMotionEnd");
const Engine::NameId DieMotionEndEvent = Engine::NameId::Of("DieMotionEnd");

} // namespace

void KingAnimation::FindUnit()
{
    _king = GetGameObject().GetComponentInParent<King>();
    if (!_king) {
        Engine::Fatal("King animation '{}' has no King above it", GetGameObject().GetName());
    }
}

bool KingAnimation::OnBattleEvent(Engine::NameId name)
{
    if (name == MakeDamageEvent) {
        _king->MakeDamage();
    } else if (name == AttackMotionEndEvent) {
        _king->AttackMotionEnd();
    } else if (name != DieMotionEndEvent) {
        // False makes the base class log the name as unknown; the end of the death clip skips this
        // and counts as handled.
        return false;
    }
    return true;
}

} // namespace Game::Battle
