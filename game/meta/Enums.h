/*
 * Defines the enumerations used in design rows and converts their values to and from names and
 * numbers. Each enumeration has an EnumMembers specialisation that lists its name and value pairs,
 * and the three lookup functions at the end walk that list, so they need no code per type. Adding
 * an enumerator therefore takes two edits, one in the enumeration and one in its Items; with only
 * the first, the lookups treat the new value as undefined.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Meta {

// The enumerations that design rows hold. Their numeric values are part of the packed
// tables and the save file, so they never change.

enum class CharacterClass { Melee = 0, Ranged = 1, Tank = 2, Wizard = 3 };

// Scoped like the others, so names such as Hp, Wizard, Gold and Pass can recur in several
// enumerations without clashing.
enum class SkillType {
    DefenceBuff = 0,
    Attack = 1,
    Hp = 2,
    MoveSpeedBuff = 3,
    AttackSpeedBuff = 4,
    AttackBuff = 5,
    MultipleAttack = 6,
    Time = 7,
    Range = 8,
};

enum class SkillCondition { FirstAttacked = 0, MeetEnemy = 1, Spawn = 2, Length = 3, Hp = 4, Alive = 5 };

enum class TargetType { Self = 0, Enemy = 1, Friends = 2 };

// Wizard is 3 here and in CharacterClass, but the types are distinct and neither converts to the
// other without a cast.
enum class TargetSort { Front = 0, Back = 1, ExceptSelf = 2, Wizard = 3 };

// Numbered from 0 without gaps; a new effect takes the number after the last one, because existing
// numbers are fixed.
enum class ParticleType {
    X = 0,
    FootStep = 1,
    IceStormStun = 2,
    PoisonDamage = 3,
    InvincibleKing = 4,
    Shield = 5,
    FireAttack = 6,
    Healer = 7,
    Heal = 8,
    ShurikenAttack = 9,
    BackAttack = 10,
    BackAttacked = 11,
    TraitEnabledStart = 12,
    SummonDeckThirdGrade = 13,
    SummonDeckMerged = 14,
    HeroSummon = 15,
    TraitEnabledLoop = 16,
    PiggyRewards = 17,
    // The spark a hero's plain hit leaves on what it hit, by the striker's class.
    HitMelee = 18,
    // The four hit sparks follow the order of CharacterClass, each 18 above its class value:
    // Ranged is 1, so its spark is 19.
    HitRanged = 19,
    HitTank = 20,
    HitWizard = 21,
};

// Starts at 1, so a 0 in a packed row matches no member and EnumFromValue() returns nullopt for
// it.
enum class RewardType { Gold = 1, Energy = 2, Gemstone = 3, Pass = 4 };

// Finish is never written in a sheet: it marks that no mission is left.
enum class MissionType {
    FinishBattle = 0,
    AccountLevel = 1,
    TraitPoint = 2,
    BuyGemstone = 3,
    HeroLevelUp = 4,
    KillEnemy = 5,
    UseSpell = 6,
    SummonGrade3Hero = 7,
    SummonHero = 8,
    Finish = 64,
};

// Pass is 3 here but 4 in RewardType, so a number read for one must not be interpreted as the
// other.
enum class ProductType { Infinite = 1, OnceADay = 2, Pass = 3, Ad = 4, OnceInAccount = 5 };

enum class ShopCategory { Gold = 1, Package = 2 };

// Member names of each enumeration, as sheets and texts spell them.
template <typename E> struct EnumMembers;

// Builds one Items entry. The # operator turns the member token into its text, so the name and the
// value come from a single spelling and cannot drift apart: (RewardType, Gold) gives the pair
// "Gold" and RewardType::Gold.
#define VELTRANA_ENUM_MEMBER(E, member)                                                                                \
    std::pair<std::string_view, E>                                                                                     \
    {                                                                                                                  \
#member, E::member                                                                                             \
    }

template <> struct EnumMembers<CharacterClass> {
    static constexpr std::string_view Name = "CharacterClass";
    // The array's length is deduced from its entries, so adding a pair needs no count to be
    // changed.
    static constexpr std::array Items { VELTRANA_ENUM_MEMBER(CharacterClass, Melee),
        VELTRANA_ENUM_MEMBER(CharacterClass, Ranged), VELTRANA_ENUM_MEMBER(CharacterClass, Tank),
        VELTRANA_ENUM_MEMBER(CharacterClass, Wizard) };
};

template <> struct EnumMembers<SkillType> {
    static constexpr std::string_view Name = "SkillType";
    static constexpr std::array Items { VELTRANA_ENUM_MEMBER(SkillType, DefenceBuff),
        VELTRANA_ENUM_MEMBER(SkillType, Attack), VELTRANA_ENUM_MEMBER(SkillType, Hp),
        VELTRANA_ENUM_MEMBER(SkillType, MoveSpeedBuff), VELTRANA_ENUM_MEMBER(SkillType, AttackSpeedBuff),
        VELTRANA_ENUM_MEMBER(SkillType, AttackBuff), VELTRANA_ENUM_MEMBER(SkillType, MultipleAttack),
        VELTRANA_ENUM_MEMBER(SkillType, Time), VELTRANA_ENUM_MEMBER(SkillType, Range) };
};

template <> struct EnumMembers<SkillCondition> {
    static constexpr std::string_view Name = "SkillCondition";
    static constexpr std::array Items { VELTRANA_ENUM_MEMBER(SkillCondition, FirstAttacked),
        VELTRANA_ENUM_MEMBER(SkillCondition, MeetEnemy), VELTRANA_ENUM_MEMBER(SkillCondition, Spawn),
        VELTRANA_ENUM_MEMBER(SkillCondition, Length), VELTRANA_ENUM_MEMBER(SkillCondition, Hp),
        VELTRANA_ENUM_MEMBER(SkillCondition, Alive) };
};

template <> struct EnumMembers<TargetType> {
    static constexpr std::string_view Name = "TargetType";
    static constexpr std::array Items { VELTRANA_ENUM_MEMBER(TargetType, Self), VELTRANA_ENUM_MEMBER(TargetType, Enemy),
        VELTRANA_ENUM_MEMBER(TargetType, Friends) };
};

template <> struct EnumMembers<TargetSort> {
    static constexpr std::string_view Name = "TargetSort";
    static constexpr std::array Items { VELTRANA_ENUM_MEMBER(TargetSort, Front), VELTRANA_ENUM_MEMBER(TargetSort, Back),
        VELTRANA_ENUM_MEMBER(TargetSort, ExceptSelf), VELTRANA_ENUM_MEMBER(TargetSort, Wizard) };
};

// Holds 22 entries, one for each value from 0 to 21.
template <> struct EnumMembers<ParticleType> {
    static constexpr std::string_view Name = "ParticleType";
    static constexpr std::array Items { VELTRANA_ENUM_MEMBER(ParticleType, X),
        VELTRANA_ENUM_MEMBER(ParticleType, FootStep), VELTRANA_ENUM_MEMBER(ParticleType, IceStormStun),
        VELTRANA_ENUM_MEMBER(ParticleType, PoisonDamage), VELTRANA_ENUM_MEMBER(ParticleType, InvincibleKing),
        VELTRANA_ENUM_MEMBER(ParticleType, Shield), VELTRANA_ENUM_MEMBER(ParticleType, FireAttack),
        VELTRANA_ENUM_MEMBER(ParticleType, Healer), VELTRANA_ENUM_MEMBER(ParticleType, Heal),
        VELTRANA_ENUM_MEMBER(ParticleType, ShurikenAttack), VELTRANA_ENUM_MEMBER(ParticleType, BackAttack),
        VELTRANA_ENUM_MEMBER(ParticleType, BackAttacked), VELTRANA_ENUM_MEMBER(ParticleType, TraitEnabledStart),
        VELTRANA_ENUM_MEMBER(ParticleType, SummonDeckThirdGrade), VELTRANA_ENUM_MEMBER(ParticleType, SummonDeckMerged),
        VELTRANA_ENUM_MEMBER(ParticleType, HeroSummon), VELTRANA_ENUM_MEMBER(ParticleType, TraitEnabledLoop),
        VELTRANA_ENUM_MEMBER(ParticleType, PiggyRewards), VELTRANA_ENUM_MEMBER(ParticleType, HitMelee),
        VELTRANA_ENUM_MEMBER(ParticleType, HitRanged), VELTRANA_ENUM_MEMBER(ParticleType, HitTank),
        VELTRANA_ENUM_MEMBER(ParticleType, HitWizard) };
};

template <> struct EnumMembers<RewardType> {
    static constexpr std::string_view Name = "RewardType";
    static constexpr std::array Items { VELTRANA_ENUM_MEMBER(RewardType, Gold),
        VELTRANA_ENUM_MEMBER(RewardType, Energy), VELTRANA_ENUM_MEMBER(RewardType, Gemstone),
        VELTRANA_ENUM_MEMBER(RewardType, Pass) };
};

// Finish is listed too, so its name and the number 64 convert like those of the real missions.
template <> struct EnumMembers<MissionType> {
    static constexpr std::string_view Name = "MissionType";
    static constexpr std::array Items { VELTRANA_ENUM_MEMBER(MissionType, FinishBattle),
        VELTRANA_ENUM_MEMBER(MissionType, AccountLevel), VELTRANA_ENUM_MEMBER(MissionType, TraitPoint),
        VELTRANA_ENUM_MEMBER(MissionType, BuyGemstone), VELTRANA_ENUM_MEMBER(MissionType, HeroLevelUp),
        VELTRANA_ENUM_MEMBER(MissionType, KillEnemy), VELTRANA_ENUM_MEMBER(MissionType, UseSpell),
        VELTRANA_ENUM_MEMBER(MissionType, SummonGrade3Hero), VELTRANA_ENUM_MEMBER(MissionType, SummonHero),
        VELTRANA_ENUM_MEMBER(MissionType, Finish) };
};

template <> struct EnumMembers<ProductType> {
    static constexpr std::string_view Name = "ProductType";
    static constexpr std::array Items { VELTRANA_ENUM_MEMBER(ProductType, Infinite),
        VELTRANA_ENUM_MEMBER(ProductType, OnceADay), VELTRANA_ENUM_MEMBER(ProductType, Pass),
        VELTRANA_ENUM_MEMBER(ProductType, Ad), VELTRANA_ENUM_MEMBER(ProductType, OnceInAccount) };
};

template <> struct EnumMembers<ShopCategory> {
    static constexpr std::string_view Name = "ShopCategory";
    static constexpr std::array Items { VELTRANA_ENUM_MEMBER(ShopCategory, Gold),
        VELTRANA_ENUM_MEMBER(ShopCategory, Package) };
};

#undef VELTRANA_ENUM_MEMBER

// Satisfied only by a type whose EnumMembers specialisation has Items. The primary template is
// declared but never defined, so any other type is rejected at the call rather than inside a
// lookup loop.
template <typename E>
concept MetaEnum = requires
{
    EnumMembers<E>::Items;
};

// The match is exact and case-sensitive: "Tank" gives CharacterClass::Tank, while "tank" gives
// nullopt. Callers must handle the empty result.
template <MetaEnum E> constexpr std::optional<E> EnumFromName(std::string_view name)
{
    for (const auto& [memberName, value] : EnumMembers<E>::Items) {
        if (memberName == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Only the values the enumeration defines; a packed 7 for RewardType is not a reward.
template <MetaEnum E> constexpr std::optional<E> EnumFromValue(long long number)
{
    for (const auto& [memberName, value] : EnumMembers<E>::Items) {
        // The member is widened instead of casting `number` to the enumeration, since a narrowing
        // cast could turn an out-of-range number into a valid member: 4294967297 cut to 32 bits
        // would become 1.
        if (static_cast<long long>(value) == number) {
            return value;
        }
    }
    return std::nullopt;
}

// The view refers to a string literal, so it stays valid for the whole program. A value that
// matches no listed member gives an empty view.
template <MetaEnum E> constexpr std::string_view EnumName(E value)
{
    for (const auto& [memberName, member] : EnumMembers<E>::Items) {
        if (member == value) {
            return memberName;
        }
    }
    return {};
}

} // namespace Meta
