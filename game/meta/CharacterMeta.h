/*
 * Describes one row of the hero table and how its packed fields map to members. Fields() pairs
 * each field name with the member it fills, and Table gives the table's name. Attack and hit
 * points are stored as a base plus a step per level and combined by the by-level getters, while
 * the name and description are stored as string ids and resolved on request.
 */
#pragma once

#include "game/meta/DataModel.h"
#include "game/meta/Enums.h"
#include "game/meta/Field.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Meta {

// One hero kind; Id is the hero id.
struct CharacterMeta : DataModel {
    // A key for StringRepository, not text; GetName() looks it up on each call.
    int NameId = 0;
    int DescriptionId = 0;
    std::string Resource;
    int Skill = 0;
    CharacterClass Class = CharacterClass::Melee;
    std::string Property;
    // The value at level 1; each further level adds AttackIncreasePerLevel.
    int Attack = 0;
    int AttackIncreasePerLevel = 0;
    int Hp = 0;
    int HpIncreasePerLevel = 0;
    float AttackSpeed = 0;
    float Length = 0;
    float MoveSpeed = 0;
    int UnlockBattleLevelId = 0; // also called the hero's tier
    int SkillUsingCounts = 0;
    int Level5Per = 0;
    int SkillCoolTime = 0;
    float Rate = 0;

    // Level 0 (a hero not owned) has no attack and no hit points.
    int GetAttackByLevel(int level) const;
    int GetHpByLevel(int level) const;
    std::string GetName() const;
    std::string GetDescription() const;

    static constexpr std::string_view Table = "Character";

    static constexpr auto Fields()
    {
        using R = CharacterMeta;
        // Class is the one field that sheets spell by member name ("Wizard"); the rest use the
        // plain form. A new member needs its own entry here to be part of the row's field list.
        return std::tuple { MakeField<R>("Id", &R::Id), MakeField<R>("NameId", &R::NameId),
            MakeField<R>("DescriptionId", &R::DescriptionId), MakeField<R>("Resource", &R::Resource),
            MakeField<R>("Skill", &R::Skill), MakeField<R>("Class", &R::Class, CellForm::MemberName),
            MakeField<R>("Property", &R::Property), MakeField<R>("Attack", &R::Attack),
            MakeField<R>("AttackIncreasePerLevel", &R::AttackIncreasePerLevel), MakeField<R>("Hp", &R::Hp),
            MakeField<R>("HpIncreasePerLevel", &R::HpIncreasePerLevel), MakeField<R>("AttackSpeed", &R::AttackSpeed),
            MakeField<R>("Length", &R::Length), MakeField<R>("MoveSpeed", &R::MoveSpeed),
            MakeField<R>("UnlockBattleLevelId", &R::UnlockBattleLevelId),
            MakeField<R>("SkillUsingCounts", &R::SkillUsingCounts), MakeField<R>("Level5Per", &R::Level5Per),
            MakeField<R>("SkillCoolTime", &R::SkillCoolTime), MakeField<R>("Rate", &R::Rate) };
    }
};

} // namespace Meta
