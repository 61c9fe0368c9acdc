/*
 * Turns a skill row into four texts by choosing a string id from the row's enums and, where the
 * text takes one, filling in a number. The four functions keep no state and do not depend on each
 * other, so they can be called in any order; the stat sheet uses one for each line of its skill
 * section. Values without a text of their own end at a shared fallback, so every path returns a
 * text.
 */
#include "game/screens/hero/SkillNumbers.h"

#include "game/battle/lane/AnimationTrigger.h"
#include "game/meta/SkillMeta.h"
#include "game/meta/StringRepository.h"

#include <cmath>

namespace Screens {

namespace {

using Meta::SkillCondition;
using Meta::SkillType;
using Meta::StringRepository;

// The shortest form of a figure: "3.6", "5", "0.35".
std::string Figure(float value)
{
    return StringRepository::FormatArgument(value);
}

} // namespace

std::string SkillNumbers::Trigger(const Meta::SkillMeta& skill)
{
    switch (skill.SkillCondition) {
    case SkillCondition::FirstAttacked:
        return StringRepository::Get(8320);
    case SkillCondition::MeetEnemy:
        return StringRepository::Get(8321);
    case SkillCondition::Spawn:
        return StringRepository::Get(8322);
    case SkillCondition::Length:
        return StringRepository::GetWithFormat(8323, Figure(skill.TriggerValue));
    // A fraction of 0.35 is shown as 35. Rounding matters because the float product can fall just
    // short of the whole number, and cutting it off would show one less.
    case SkillCondition::Hp:
        // The row holds the fraction of hit points left.
        return StringRepository::GetWithFormat(8324, std::lround(skill.TriggerValue * 100.0f));
    // Alive leaves the switch and takes the text after it. With no default label, a compiler that
    // warns about switches can point out a condition added to the enum later.
    case SkillCondition::Alive:
        break;
    }
    return StringRepository::Get(8325);
}

std::string SkillNumbers::Effect(const Meta::SkillMeta& skill)
{
    const int amount = skill.SkillAmount;
    switch (skill.SkillType) {
    case SkillType::DefenceBuff:
        return StringRepository::GetWithFormat(8330, amount);
    case SkillType::Attack:
        return StringRepository::GetWithFormat(8331, amount);
    case SkillType::Hp:
        return StringRepository::GetWithFormat(8332, amount);
    case SkillType::MoveSpeedBuff:
        return StringRepository::GetWithFormat(8333, amount);
    case SkillType::AttackSpeedBuff:
        return StringRepository::GetWithFormat(8334, amount);
    case SkillType::AttackBuff:
        return StringRepository::GetWithFormat(8335, amount);
    // The braces give rate its own scope; without them the later case labels would jump over its
    // initialization, which C++ does not allow.
    case SkillType::MultipleAttack: {
        // The burst's rate, as the hero's animation sets it.
        const float rate = static_cast<float>(amount) * Game::Battle::AnimationTrigger::IncreasePerCount;
        return StringRepository::GetWithFormat(8336, amount) + " (x" + Figure(rate) + ")";
    }
    case SkillType::Time:
    case SkillType::Range:
        break;
    }
    return StringRepository::GetWithFormat(8337, amount);
}

std::string SkillNumbers::Duration(const Meta::SkillMeta& skill)
{
    // Checked before the type, since it overrides it: an Attack skill held while alive gets this
    // text and not the one for Attack below.
    if (skill.SkillCondition == SkillCondition::Alive) {
        return StringRepository::Get(8342);
    }
    switch (skill.SkillType) {
    case SkillType::Attack:
    case SkillType::Hp:
        return StringRepository::Get(8341);
    case SkillType::MultipleAttack:
        return StringRepository::Get(8343);
    case SkillType::AttackBuff:
        // An attack buff that is not held while alive has no timer: it lasts as long
        // as the hero.
        return StringRepository::Get(8342);
    // The remaining types, such as the defence and speed buffs, show their SkillTime.
    default:
        return StringRepository::GetWithFormat(8340, Figure(skill.SkillTime));
    }
}

std::string SkillNumbers::Targets(const Meta::SkillMeta& skill)
{
    switch (skill.TargetType) {
    case Meta::TargetType::Self:
        return StringRepository::Get(8350);
    case Meta::TargetType::Enemy:
        // Only the enemy texts carry the target count; the sort chooses between the two of them.
        return StringRepository::GetWithFormat(
            skill.TargetSort == Meta::TargetSort::Back ? 8352 : 8351, skill.TargetCount);
    case Meta::TargetType::Friends:
        break;
    }
    // Friends end here, and the sort alone decides: Wizard has its own text, every other sort
    // shares one.
    return StringRepository::Get(skill.TargetSort == Meta::TargetSort::Wizard ? 8354 : 8353);
}

} // namespace Screens
