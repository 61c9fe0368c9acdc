/*
 * Keeps one lane pointer per world for heroes to read, and offers a shared lane without units as a
 * substitute. Of() gives null until a lane is attached, while None() needs no world and has no
 * null case.
 */
#include "game/battle/units/SkillLaneSlot.h"

#include "engine/core/World.h"
#include "game/battle/skills/ISkillLane.h"

namespace Game::Battle {

namespace {

// GiveBuff and TakeBuff are not overridden, so they keep the behaviour of ISkillLane.
class EmptyLane final : public ISkillLane {
public:
    void ForEachFriendsDo(bool, Meta::CharacterClass, const UnitAction&) override { }
    void ForEachFriendsDo(bool, int, const UnitAction&) override { }
    // Asked with checkKing true this returns false, otherwise true, without ever running the
    // action.
    bool ForEachEnemiesDo(bool, bool, int, const UnitAction&, bool checkKing) override { return !checkKing; }
    void AttackEnemyKing(bool, float) override { }
    bool AddBuff(bool, int, int, int) override { return false; }
    bool RemoveBuff(bool, int, int, int) override { return false; }
    void ShowPassiveSkill(int, Meta::SkillType) override { }
    void RemovePassiveSkill(Meta::SkillType) override { }
    void FocusOn(ISkillUnit&) override { }
    void SkillFired(bool, int, int) override { }
};

} // namespace

ISkillLane& SkillLaneSlot::None()
{
    // Stateless, so one shared instance holds nothing of any game.
    static EmptyLane none;
    return none;
}

ISkillLane* SkillLaneSlot::Of(Engine::World& world)
{
    return world.GetSystem<SkillLaneSlot>()._lane;
}

} // namespace Game::Battle
