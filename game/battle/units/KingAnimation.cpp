#include "game/battle/units/KingAnimation.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "game/battle/units/King.h"

namespace Game::Battle {

void KingAnimation::FindUnit()
{
    _king = GetGameObject().GetComponentInParent<King>();
    if (!_king) {
        Engine::Fatal("King animation '{}' has no King above it", GetGameObject().GetName());
    }
}

bool KingAnimation::OnBattleEvent(std::string_view name)
{
    if (name == "MakeDamage") {
        _king->MakeDamage();
    } else if (name == "AttackMotionEnd") {
        _king->AttackMotionEnd();
    } else if (name != "DieMotionEnd") {
        return false;
    }
    return true;
}

} // namespace Game::Battle
