/*
 * Stands in for the heroes and the lane so that skill code can be tested without a battle.
 * FakeLane keeps both sides as lists of FakeUnit pointers and passes each newcomer to the two real
 * buff savers, which read their skills from SkillRows. FakeUnit stacks buffs in a real BuffStacker
 * and records the other calls in public fields for tests to read. The rows must outlive the lane,
 * and units must outlive any lane call that walks them. MakeSkill and FatalText are the shared
 * helpers for building rows and catching fatal errors.
 */
#pragma once

#include "game/battle/skills/BasicBuffSaver.h"
#include "game/battle/skills/BuffStacker.h"
#include "game/battle/skills/ISkillLane.h"
#include "game/battle/skills/ISkillUnit.h"
#include "game/meta/SkillMeta.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SkillTesting {

using Game::Battle::ISkillUnit;

// A hero that keeps its buffs in a real stacker and records everything else done to it.
class FakeUnit final : public ISkillUnit {
public:
    FakeUnit(int identifier, Meta::CharacterClass characterClass = Meta::CharacterClass::Melee, float x = 0)
        : X(x)
        , _identifier(identifier)
        , _class(characterClass)
    {
    }

    std::int32_t Identifier() const override { return _identifier; }
    // Differs from the identifier, so a test can tell which of the two was passed on: identifier 1
    // gives 101.
    std::int32_t CharacterId() const override { return 100 + _identifier; }
    Meta::CharacterClass CharacterClass() const override { return _class; }
    bool IsDie() const override { return Dead; }

    // A dead unit ignores both adding and removing, so its stacker stays as it was at death. The
    // amount loses any fraction, as 40.9 becomes 40.
    void AddBuff(int id, Meta::SkillType skillType, float amount) override
    {
        if (!Dead) {
            Buffs.AddBuff(id, skillType, static_cast<std::int32_t>(amount));
        }
    }
    void RemoveBuff(int id, Meta::SkillType skillType) override
    {
        if (!Dead) {
            // The result is dropped, so removing a buff that is not held passes silently here.
            Buffs.RemoveBuff(id, skillType);
        }
    }
    void Heal(float percent) override { Heals.push_back(percent); }
    void AttackedBySkill(float damage) override { SkillHits.push_back(damage); }
    void SkillAttack(const std::string& skillAnimation) override { SkillAttacks.push_back(skillAnimation); }
    void ChangeAttackLength(float length) override { AttackLength = length; }
    void ChangeAttackSpeed(int count) override { FastAttacks = count; }
    // A trigger is counted when played and its stop is ignored. For the others the last state is
    // kept, so an ended animation stays in the map as false.
    void SkillFX(bool isPlay, bool isTrigger, const std::string& animationName) override
    {
        if (isTrigger) {
            Triggers += isPlay ? 1 : 0;
        } else {
            AnimationBools[animationName] = isPlay;
        }
    }
    void SpawnSkillFX(bool isPlay, Meta::ParticleType effect) override
    {
        if (isPlay) {
            Effects.push_back(effect);
        } else {
            // Erases each copy of the effect: two plays followed by one stop leave none.
            Effects.erase(std::remove(Effects.begin(), Effects.end(), effect), Effects.end());
        }
    }
    void Freeze(float time, bool) override { Freezes.push_back(time); }
    // Keeps the total damage and drops the interval: 4 per tick for 5 ticks is recorded as 20.
    void DotAttacked(float dot, float, int ticks) override { Dots.push_back(dot * static_cast<float>(ticks)); }

    // The strongest buff of a kind in force, as a hero applies it: 0 when none is left.
    std::int32_t InForce(Meta::SkillType kind) const { return std::max(Buffs.Get(kind), 0); }

    bool Dead = false;
    float X = 0;
    Game::Battle::BuffStacker Buffs;
    std::vector<float> Heals;
    std::vector<float> SkillHits;
    std::vector<std::string> SkillAttacks;
    // The tests read -1 as the hero's own reach being in use.
    float AttackLength = -1;
    int FastAttacks = 0;
    int Triggers = 0;
    std::map<std::string, bool> AnimationBools;
    std::vector<Meta::ParticleType> Effects;
    std::vector<float> Freezes;
    std::vector<float> Dots;

private:
    int _identifier;
    Meta::CharacterClass _class;
};

// Skill rows by id, for savers that look their kinds up.
class SkillRows {
public:
    const Meta::SkillMeta& Add(Meta::SkillMeta row)
    {
        // Each row has its own allocation, so returned references survive later additions. Adding
        // the same id again destroys the old row and any reference to it.
        auto [it, inserted] = _rows.insert_or_assign(row.Id, std::make_unique<Meta::SkillMeta>(std::move(row)));
        return *it->second;
    }
    const Meta::SkillMeta& Get(int id) const { return *_rows.at(id); }
    Game::Battle::BasicBuffSaver<ISkillUnit>::SkillLookup Lookup() const
    {
        // Captures this object's address, so the SkillRows must stay in place for as long as a
        // saver uses the lookup.
        return [this](int id) -> const Meta::SkillMeta& { return Get(id); };
    }

private:
    std::map<int, std::unique_ptr<Meta::SkillMeta>> _rows;
};

// Two sides of heroes in registry order, their savers and Kings, and what the screen was told.
class FakeLane final : public Game::Battle::ISkillLane {
public:
    explicit FakeLane(const SkillRows& rows)
        : _mySaver(rows.Lookup())
        , _yourSaver(rows.Lookup())
    {
    }

    // Registers a hero the way the registry does: the own side's saved skills, then the
    // other side's saved spell effects.
    void Add(bool isMine, FakeUnit& unit)
    {
        // Kept by pointer, not owned. The unit joins its side before the savers adjust it, and
        // order of arrival is the order of the walks below.
        Side(isMine).push_back(&unit);
        Saver(isMine).AdjustTo(true, unit);
        Saver(!isMine).AdjustTo(false, unit);
    }

    void ForEachFriendsDo(bool isMine, Meta::CharacterClass characterClass, const UnitAction& doIt) override
    {
        for (FakeUnit* unit : Side(isMine)) {
            // The dead are not skipped here; a dead FakeUnit drops buffs by itself, but it would
            // still record a heal.
            if (unit->CharacterClass() == characterClass) {
                doIt(*unit);
            }
        }
    }
    void ForEachFriendsDo(bool isMine, int exceptIdentifier, const UnitAction& doIt) override
    {
        for (FakeUnit* unit : Side(isMine)) {
            if (unit->Identifier() != exceptIdentifier) {
                doIt(*unit);
            }
        }
    }
    // Front of the opponent's army is its smallest x, of the player's its largest.
    bool ForEachEnemiesDo(bool isMine, bool isFront, int count, const UnitAction& doIt, bool checkKing) override
    {
        std::vector<FakeUnit*> living;
        for (FakeUnit* unit : Side(!isMine)) {
            if (!unit->Dead) {
                living.push_back(unit);
            }
        }
        // Gives smaller x first when the player asks for the front or the opponent asks for the
        // back. With enemies at 4 and 9, the player's front target is 4 and the back one is 9.
        const bool smallerFirst = isMine == isFront;
        // A stable sort, so units at the same x stay in order of arrival.
        std::stable_sort(living.begin(), living.end(),
            [&](FakeUnit* a, FakeUnit* b) { return smallerFirst ? a->X < b->X : a->X > b->X; });
        // A negative count becomes 0 and one beyond the living is cut down, so the resize can only
        // shrink the list.
        living.resize(std::min<std::size_t>(living.size(), static_cast<std::size_t>(std::max(count, 0))));
        for (FakeUnit* unit : living) {
            doIt(*unit);
        }
        // False tells the caller that no unit was reached and the King may be hit. A count of 0
        // empties the list as well and so gives the same answer.
        return !(checkKing && living.empty());
    }
    // The flag names the attacker's side, so the hit is recorded on the other side's King.
    void AttackEnemyKing(bool isMine, float damage) override { (isMine ? YourKingHits : MyKingHits).push_back(damage); }

    // Returns whether this is the first save of its kind on that side; the unnamed argument is not
    // used.
    bool AddBuff(bool isMine, int, int id, int skillId) override { return Saver(isMine).AddBuff(id, skillId); }
    bool RemoveBuff(bool isMine, int, int id, int skillId) override { return Saver(isMine).RemoveBuff(id, skillId); }

    void ShowPassiveSkill(int characterId, Meta::SkillType kind) override { PassiveIcons[kind] = characterId; }
    void RemovePassiveSkill(Meta::SkillType kind) override { PassiveIcons.erase(kind); }
    void FocusOn(ISkillUnit& target) override { Focused.push_back(target.Identifier()); }
    void SkillFired(bool, int identifier, int skillId) override { Fired.push_back({ identifier, skillId }); }

    Game::Battle::BasicBuffSaver<ISkillUnit>& Saver(bool isMine) { return isMine ? _mySaver : _yourSaver; }

    // Hits taken by the King of the side whose flag is true; the next list is for the other King.
    std::vector<float> MyKingHits;
    std::vector<float> YourKingHits;
    std::map<Meta::SkillType, int> PassiveIcons;
    std::vector<int> Focused;
    std::vector<std::pair<int, int>> Fired;

private:
    std::vector<FakeUnit*>& Side(bool isMine) { return isMine ? _mines : _yours; }

    std::vector<FakeUnit*> _mines;
    std::vector<FakeUnit*> _yours;
    Game::Battle::BasicBuffSaver<ISkillUnit> _mySaver;
    Game::Battle::BasicBuffSaver<ISkillUnit> _yourSaver;
};

// A skill row with the fields most tests leave alone already set.
inline Meta::SkillMeta MakeSkill(int id, Meta::SkillType type, Meta::SkillCondition condition, int amount,
    Meta::TargetType targetType = Meta::TargetType::Self, Meta::TargetSort sort = Meta::TargetSort::Front)
{
    Meta::SkillMeta row;
    row.Id = id;
    row.SkillType = type;
    row.SkillCondition = condition;
    row.SkillAmount = amount;
    row.TargetType = targetType;
    row.TargetSort = sort;
    row.TargetCount = 1;
    // A grade of 1 with one target lets a one-star hero use the skill unless a test raises the
    // grade.
    row.TriggerGrade = 1;
    return row;
}

// Runs `action` and returns the text of the fatal error it raised, or "" when it raised none.
template <typename Action> std::string FatalText(Action&& action)
{
    // Other exception types pass through to the test. An error with an empty text would look the
    // same as no error.
    try {
        action();
    } catch (const Engine::FatalError& error) {
        return error.what();
    }
    return {};
}

} // namespace SkillTesting
