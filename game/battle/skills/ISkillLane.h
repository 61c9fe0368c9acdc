#pragma once

#include "game/battle/skills/ISkillUnit.h"
#include "game/meta/Enums.h"

#include <functional>

namespace Game::Battle {

// The lane as a skill sees it: the registry's enumerations, the enemy King, the saved
// side-wide buffs, and the battle screen's reactions to skills. Sides are from the
// caster's point of view.
class ISkillLane {
public:
    using UnitAction = std::function<void(ISkillUnit&)>;

    virtual ~ISkillLane() = default;

    // Friends of `characterClass`, in registry order, Dead ones included.
    virtual void ForEachFriendsDo(bool isMine, Meta::CharacterClass characterClass, const UnitAction& doIt) = 0;
    // Every friend but the hero registered as `exceptIdentifier`, Dead ones included.
    virtual void ForEachFriendsDo(bool isMine, int exceptIdentifier, const UnitAction& doIt) = 0;
    // Up to `count` living enemies nearest the front (or the back) of their army; false
    // only when `checkKing` and none lives.
    virtual bool ForEachEnemiesDo(bool isMine, bool isFront, int count, const UnitAction& doIt, bool checkKing) = 0;
    virtual void AttackEnemyKing(bool isMine, float damage) = 0;

    // True when this is now the side's only saved buff of the skill's kind.
    virtual bool AddBuff(bool isMine, int characterId, int id, int skillId) = 0;
    // True when `id` was saved and the side has no saved buff of the kind left.
    virtual bool RemoveBuff(bool isMine, int characterId, int id, int skillId) = 0;

    // The player's list of lasting skills in force, one icon per kind.
    virtual void ShowPassiveSkill(int characterId, Meta::SkillType kind) = 0;
    virtual void RemovePassiveSkill(Meta::SkillType kind) = 0;
    // The battle camera jumps to a hero hit from behind its army.
    virtual void FocusOn(ISkillUnit& target) = 0;

    virtual void SkillFired(bool isMine, int identifier, int skillId) = 0;
    // A skill's buff handed to one target and taken back. A lane that reports buffs
    // overrides these; the target itself decides what the buff does.
    virtual void GiveBuff(ISkillUnit& target, int sourceId, Meta::SkillType kind, float amount)
    {
        target.AddBuff(sourceId, kind, amount);
    }
    virtual void TakeBuff(ISkillUnit& target, int sourceId, Meta::SkillType kind) { target.RemoveBuff(sourceId, kind); }
};

} // namespace Game::Battle
