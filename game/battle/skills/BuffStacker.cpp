/*
 * Keeps a hero's buffs in one map per kind, keyed by the giver's id. Every access by kind goes
 * through GetBuffList, so a type that is not a buff kind ends in BuffKindIndex's fatal error.
 */
#include "game/battle/skills/BuffStacker.h"

#include "engine/core/Fatal.h"
#include "game/battle/skills/BuffKind.h"

#include <algorithm>

namespace Game::Battle {

void BuffStacker::AddBuff(int id, Meta::SkillType skillType, std::int32_t amount)
{
    // `emplace` leaves an existing entry untouched and reports it through `second`.
    if (!GetBuffList(skillType).emplace(id, amount).second) {
        Engine::Fatal("Buff source {} already holds a buff of kind {}", id, static_cast<int>(skillType));
    }
}

bool BuffStacker::RemoveBuff(int id, Meta::SkillType skillType)
{
    return GetBuffList(skillType).erase(id) > 0;
}

bool BuffStacker::Has(int id, Meta::SkillType skillType) const
{
    return GetBuffList(skillType).contains(id);
}

std::int32_t BuffStacker::Get(Meta::SkillType skillType) const
{
    const BuffList& list = GetBuffList(skillType);
    if (list.empty()) {
        // Distinguishes no buff at all from a held amount of 0.
        return -1;
    }
    // Searched on each call, so nothing needs updating on removal: with 10, 30 and 20 the result
    // is 30, and 20 once the 30 is gone.
    return std::max_element(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
    })->second;
}

void BuffStacker::Clear()
{
    for (BuffList& list : _lists) {
        list.clear();
    }
}

BuffStacker::BuffList& BuffStacker::GetBuffList(Meta::SkillType skillType)
{
    return _lists[BuffKindIndex(skillType)];
}

const BuffStacker::BuffList& BuffStacker::GetBuffList(Meta::SkillType skillType) const
{
    return _lists[BuffKindIndex(skillType)];
}

} // namespace Game::Battle
