/*
 * Finds skills by id or through the hero that owns them, and implements the queries that SkillMeta
 * declares.
 */
#include "game/meta/SkillRepository.h"

#include "game/meta/CharacterRepository.h"
#include "game/meta/DesignData.h"

namespace Meta {

const SkillMeta& SkillRepository::Get(int id)
{
    return CurrentTable<SkillMeta>().At(id);
}

int SkillRepository::GetNeedStarOfCharacter(int character)
{
    return Get(CharacterRepository::Get(character).Skill).TriggerGrade;
}

bool SkillMeta::HaveAnimation() const
{
    // An Attack skill reports no animation even when its row names one.
    return Animation.has_value() && SkillType != Meta::SkillType::Attack;
}

bool SkillMeta::HaveEffectToMe() const
{
    return EffectToMe != ParticleType::X;
}

bool SkillMeta::HaveEffectToTarget() const
{
    return EffectToTarget != ParticleType::X;
}

bool SkillMeta::IsTarget(CharacterClass characterClass) const
{
    if (TargetType != Meta::TargetType::Friends) {
        return false;
    }
    // ExceptSelf accepts every class, and Wizard accepts wizards only. Any other sort gives false,
    // even for a skill aimed at friends.
    return TargetSort == Meta::TargetSort::ExceptSelf
        || (TargetSort == Meta::TargetSort::Wizard && characterClass == CharacterClass::Wizard);
}

} // namespace Meta
