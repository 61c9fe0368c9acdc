#pragma once

#include "game/meta/Enums.h"

#include <array>
#include <cstdint>
#include <map>

namespace Game::Battle {

// The buffs one hero holds, per kind and per giving hero. Sources of one kind never add
// up: the strongest amount is the one in force.
class BuffStacker {
public:
    // Fails when `id` already holds a buff of this kind: a source gives one amount per kind.
    void AddBuff(int id, Meta::SkillType skillType, std::int32_t amount);
    // Whether `id` held a buff of this kind.
    bool RemoveBuff(int id, Meta::SkillType skillType);
    bool Has(int id, Meta::SkillType skillType) const;
    // The strongest amount of the kind, or -1 when it has none.
    std::int32_t Get(Meta::SkillType skillType) const;
    // The giving heroes of the kind, each with its amount.
    const std::map<int, std::int32_t>& Sources(Meta::SkillType skillType) const { return GetBuffList(skillType); }
    void Clear();

private:
    using BuffList = std::map<int, std::int32_t>;

    BuffList& GetBuffList(Meta::SkillType skillType);
    const BuffList& GetBuffList(Meta::SkillType skillType) const;

    // Indexed as BuffKinds: defence, move speed, attack speed, attack.
    std::array<BuffList, 4> _lists;
};

} // namespace Game::Battle
