#include "game/battle/lane/AnimationTrigger.h"
#include "game/battle/lane/Attacker.h"
#include "game/battle/lane/HpChecker.h"
#include "game/battle/lane/Runner.h"
#include "game/battle/skills/BuffKind.h"
#include "game/battle/skills/BuffStacker.h"
#include "game/battle/units/Character.h"

#include <algorithm>
#include <cmath>

// Buffs on a hero: the stacked amount of each kind, applied to the lane component it
// changes; a defence buff also holds the hero's guard.
namespace Game::Battle {

void Character::AddBuff(int id, Meta::SkillType skillType, float amount)
{
    if (IsDie()) {
        return;
    }
    _buffStacker->AddBuff(id, skillType, static_cast<std::int32_t>(std::lround(amount)));
    const auto percent = static_cast<float>(_buffStacker->Get(skillType));
    if (skillType == Meta::SkillType::DefenceBuff) {
        // The hero holds its guard: no new attack and no running on until the buff ends.
        if (_status == CharacterStatus::Running) {
            SetRunStop(false);
        }
        _isAttacking = true;
    }
    ApplyBuff(skillType, percent);
}

void Character::RemoveBuff(int id, Meta::SkillType skillType)
{
    if (!_buffStacker->RemoveBuff(id, skillType) || IsDie()) {
        return;
    }
    const auto left = static_cast<float>(std::max(_buffStacker->Get(skillType), 0));
    if (skillType == Meta::SkillType::DefenceBuff) {
        _isAttacking = false;
        ApplyBuff(skillType, left);
        if (_status == CharacterStatus::Freezing) {
            _animation->Freeze();
        } else if (_status == CharacterStatus::Standing) {
            AttackMotionEnd();
        }
        return;
    }
    // Speeds fall back to the row's own when no buff of the kind is left.
    const bool isSpeed = skillType == Meta::SkillType::MoveSpeedBuff || skillType == Meta::SkillType::AttackSpeedBuff;
    ApplyBuff(skillType, isSpeed && left == 0 ? 100.0f : left);
}

void Character::ApplyBuff(Meta::SkillType skillType, float percent)
{
    switch (skillType) {
    case Meta::SkillType::DefenceBuff:
        _hpChecker->SetDefence(percent);
        return;
    case Meta::SkillType::MoveSpeedBuff:
        _runner->SetRunSpeed(percent);
        return;
    case Meta::SkillType::AttackSpeedBuff:
        _animation->SetAttackSpeed(percent, _status != CharacterStatus::Freezing);
        return;
    case Meta::SkillType::AttackBuff:
        _attacker->SetDamage(percent);
        return;
    default:
        BuffKindIndex(skillType); // fails with the fixed text for a kind that is no buff
        return;
    }
}

} // namespace Game::Battle
