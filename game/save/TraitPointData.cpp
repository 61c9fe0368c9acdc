/*
 * Holds the level of one trait and decides whether it may rise. The limits come from the trait's
 * table row, the points and the other traits' levels from the user database. Level changes are
 * announced to observers, and some traits also touch energy or the spell record.
 */
#include "game/save/TraitPointData.h"

#include "game/meta/TraitRepository.h"
#include "game/save/EnergyTimeTracker.h"
#include "game/save/RangeFix.h"
#include "game/save/TraitId.h"
#include "game/save/UserDB.h"

#include <algorithm>

namespace Save {

void TraitPointData::Init(int id)
{
    _id = id;
    _level = 0;
}

void TraitPointData::ToJson(Json& out) const
{
    out["_id"] = _id;
    out["_level"] = _level;
}

void TraitPointData::FromJson(const Json& in)
{
    ReadMember(in, "_id", _id);
    ReadMember(in, "_level", _level);
}

namespace {

const Meta::TraitMeta& Row(int id)
{
    return Meta::TraitRepository::Get(id);
}

} // namespace

bool TraitPointData::IsOpened() const
{
    return UserDB::Level().GetLevel() >= Row(_id).StartLevel;
}

bool TraitPointData::IsMaxLevel() const
{
    return _level == Row(_id).MaxLevel;
}

bool TraitPointData::CanLevelUp() const
{
    const Meta::TraitMeta& row = Row(_id);
    TraitPointRepository& traits = UserDB::TraitPoint();
    if (_level >= row.MaxLevel || traits.GetTraitPoint() <= 0) {
        return false;
    }
    if (row.CanCrossSelection()) {
        return true;
    }
    // Trait 13 lets a trait share its group with one other taken trait.
    int allowance = row.CanCountCross(traits.GetLevel(TraitId::crossSelection)) ? 1 : 0;
    // Without the allowance the first taken trait refuses (0 becomes -1); with it the first passes
    // (1 becomes 0) and a second refuses.
    for (const int other : Meta::TraitRepository::GetExclusiveIds(_id)) {
        if (traits.GetLevel(other) > 0 && --allowance < 0) {
            return false;
        }
    }
    return true;
}

int TraitPointData::ReasonOfCannnotLevelUp() const
{
    // Missing points win over a full level. The 2 is whatever remains, so ask only after
    // CanLevelUp() has refused.
    if (UserDB::TraitPoint().GetTraitPoint() <= 0) {
        return 0;
    }
    return _level == Row(_id).MaxLevel ? 1 : 2;
}

// Does not ask CanLevelUp() itself; that check is left to the caller.
void TraitPointData::LevelUp()
{
    _level += 1;
    Notify(ObserverType::Trait);
    if (_id == TraitId::energyCoolTime) {
        if (EnergyTimeTracker* tracker = EnergyTimeTracker::Instance()) {
            tracker->RefreshEnergyCharge();
        }
    }
    UserDB::Mission().Do(Meta::MissionType::TraitPoint, 1);
    if (Row(_id).StartLevel == TraitId::spellGroupLevel) {
        UserDB::Record().AddRecord(RecordType::EquipSpell, _id);
    }
}

void TraitPointData::SetLevel(int level)
{
    _level = std::max(0, level);
    Notify(ObserverType::Trait);
    if (_id == TraitId::maxEnergy) {
        UserDB::Currency().AddEnergy(0, true);
    }
    if (Row(_id).StartLevel == TraitId::spellGroupLevel) {
        UserDB::Record().AddRecord(RecordType::EquipSpell, -1);
    }
}

void TraitPointData::KeepInRange(RangeFix& fix, int id)
{
    // Equal bounds force the id to the expected one, and this goes first because the next line
    // looks up the maximum by _id.
    fix.Clamp("trait _id", _id, id, id);
    fix.Clamp("trait _level", _level, 0, Row(_id).MaxLevel);
}

} // namespace Save
