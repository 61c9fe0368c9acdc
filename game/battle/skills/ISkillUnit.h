#pragma once

#include "game/meta/Enums.h"

#include <cstdint>
#include <string>

namespace Game::Battle {

// A hero as skills and saved side-wide effects see it: the caster of a skill and each of
// its targets. Receivers check the hero's state themselves, so a Dead hero reached
// through an enumeration ignores buffs, heals and hits.
class ISkillUnit {
public:
    virtual ~ISkillUnit() = default;

    virtual std::int32_t Identifier() const = 0;
    virtual std::int32_t CharacterId() const = 0;
    virtual Meta::CharacterClass CharacterClass() const = 0;
    virtual bool IsDie() const = 0;

    virtual void AddBuff(int id, Meta::SkillType skillType, float amount) = 0;
    virtual void RemoveBuff(int id, Meta::SkillType skillType) = 0;
    // Percent of the hero's maximum hit points.
    virtual void Heal(float percent) = 0;
    // A hit of the skill kind.
    virtual void AttackedBySkill(float damage) = 0;
    virtual void SkillAttack(const std::string& skillAnimation) = 0;
    // A negative length restores the hero's own reach.
    virtual void ChangeAttackLength(float length) = 0;
    // The next `count` attacks run faster; the hero's attack end reports when they are over.
    virtual void ChangeAttackSpeed(int count) = 0;
    virtual void SkillFX(bool isPlay, bool isTrigger, const std::string& animationName) = 0;
    virtual void SpawnSkillFX(bool isPlay, Meta::ParticleType effect) = 0;
    virtual void Freeze(float time, bool isFirst) = 0;
    // `ticks` hits of `dot`, the first at once, `interval` seconds apart.
    virtual void DotAttacked(float dot, float interval, int ticks) = 0;
};

} // namespace Game::Battle
