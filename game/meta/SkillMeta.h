/*
 * Describes one hero skill: what triggers it, what it does and for how long, what is shown, and
 * whom it reaches. The members are plain data filled by RowCodec through Fields(), and the small
 * queries interpret them so that callers need not know the special values.
 */
#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Enums.h"
#include "game/meta/Field.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace Meta {

// One hero skill. Its sheet packs several fields into colon-separated cells (see
// SkillSheet), so Fields() describes the packed form only.
struct SkillMeta : DataModel {
    bool NeedStop = false;
    // The star grade the hero needs for the skill, as SkillRepository::GetNeedStarOfCharacter
    // reports it.
    int TriggerGrade = 0;
    // The member has the same name as its enum and hides it inside the struct, so the type needs
    // the Meta:: prefix; the other members named after their enums do the same.
    Meta::SkillCondition SkillCondition = Meta::SkillCondition::FirstAttacked;
    float TriggerValue = 0;
    Meta::SkillType SkillType = Meta::SkillType::DefenceBuff;
    int SkillAmount = 0;
    float SkillTime = 0;
    bool IsAnimationTrigger = false;
    // Null in the packed table when the skill names no animation; HaveAnimation() also weighs the
    // skill type.
    std::optional<std::string> Animation;
    // X stands for no effect, here and in EffectToTarget.
    ParticleType EffectToMe = ParticleType::X;
    ParticleType EffectToTarget = ParticleType::X;
    Meta::TargetType TargetType = Meta::TargetType::Self;
    Meta::TargetSort TargetSort = Meta::TargetSort::Front;
    int TargetCount = 0;

    bool HaveAnimation() const;
    bool HaveEffectToMe() const;
    bool HaveEffectToTarget() const;
    // Whether a friend of this class is among the skill's targets.
    bool IsTarget(CharacterClass characterClass) const;

    static constexpr std::string_view Table = "Skill";

    static constexpr auto Fields()
    {
        using R = SkillMeta;
        // Names and order here define the packed object. A new member that is not listed is
        // neither packed nor loaded and keeps its default.
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("NeedStop", &R::NeedStop),
            MakeField<R>("TriggerGrade", &R::TriggerGrade), MakeField<R>("SkillCondition", &R::SkillCondition),
            MakeField<R>("TriggerValue", &R::TriggerValue), MakeField<R>("SkillType", &R::SkillType),
            MakeField<R>("SkillAmount", &R::SkillAmount), MakeField<R>("SkillTime", &R::SkillTime),
            MakeField<R>("IsAnimationTrigger", &R::IsAnimationTrigger), MakeField<R>("Animation", &R::Animation),
            MakeField<R>("EffectToMe", &R::EffectToMe), MakeField<R>("EffectToTarget", &R::EffectToTarget),
            MakeField<R>("TargetType", &R::TargetType), MakeField<R>("TargetSort", &R::TargetSort),
            MakeField<R>("TargetCount", &R::TargetCount) };
    }
};

} // namespace Meta
