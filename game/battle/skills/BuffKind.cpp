/*
 * Tests skill types against BuffKinds and turns them into list indexes.
 */
#include "game/battle/skills/BuffKind.h"

#include "engine/core/Fatal.h"

#include <algorithm>

namespace Game::Battle {

bool IsBuffKind(Meta::SkillType type)
{
    return std::find(BuffKinds.begin(), BuffKinds.end(), type) != BuffKinds.end();
}

std::size_t BuffKindIndex(Meta::SkillType type)
{
    const auto found = std::find(BuffKinds.begin(), BuffKinds.end(), type);
    if (found == BuffKinds.end()) {
        Engine::Fatal("잘못된 스킬 타입 접근");
    }
    // The distance from the start is the index: DefenceBuff gives 0 and AttackBuff 3.
    return static_cast<std::size_t>(found - BuffKinds.begin());
}

} // namespace Game::Battle
