/*
 * Missions form a chain in which one step is active and gathers progress until its goal is met.
 * Events arrive through Do, and GetReward moves to the next step once the goal is reached. Only
 * the step and its count are saved; SetMeta derives the mission type and completion from them. It
 * must therefore run after a load, before progress is reported.
 */
#include "game/save/MissionData.h"

#include "game/meta/MissionRepository.h"
#include "game/save/PlayerMessages.h"
#include "game/save/RangeFix.h"
#include "game/save/UserDB.h"

#include <optional>

namespace Save {

void MissionData::Init()
{
    _id = 1;
    _count = 0;
}

void MissionData::ToJson(Json& out) const
{
    out["_id"] = _id;
    out["_count"] = _count;
}

void MissionData::FromJson(const Json& in)
{
    ReadMember(in, "_id", _id);
    ReadMember(in, "_count", _count);
}

namespace {

// The count an `AccountLevel` or `TraitPoint` mission shows: the standing value, not a
// tally of events.
std::optional<int> StandingCount(Meta::MissionType mission)
{
    switch (mission) {
    case Meta::MissionType::AccountLevel:
        return UserDB::Level().GetLevel();
    case Meta::MissionType::TraitPoint:
        return UserDB::TraitPoint().GetTotalLevel();
    default:
        return std::nullopt;
    }
}

constexpr int missionCompleteText = 42;

} // namespace

void MissionData::SetMeta(bool resetCount)
{
    const Meta::MissionMeta* row = Meta::MissionRepository::Get(_id);
    if (row == nullptr) {
        _mission = Meta::MissionType::Finish;
        // A finished chain has nothing left to claim.
        _isComplete = false;
        return;
    }
    _mission = row->Type;
    if (resetCount) {
        // A standing mission starts at the present value, so it may be complete at once: a goal of
        // level 5 is already met at level 6. Other missions start at zero.
        _count = StandingCount(_mission).value_or(0);
    }
    _isComplete = _count >= row->GoalCount;
}

void MissionData::Do(Meta::MissionType mission, int count, bool isCheat)
{
    // A completed mission ignores further events until its reward is taken, so the message opens
    // once. The Finish check also guards the row lookup below, since a finished chain has no row.
    if (mission != _mission || _isComplete || _mission == Meta::MissionType::Finish) {
        return;
    }
    const std::optional<int> standing = isCheat ? std::nullopt : StandingCount(mission);
    // At account level 6 an event of 1 sets the count to 6, while a tally of 3 becomes 4. A cheat
    // skips the standing value and adds its count directly.
    _count = standing.value_or(AddWithin(_count, count, 0, CountCeiling));
    _isComplete = _count >= Meta::MissionRepository::Get(_id)->GoalCount;
    if (_isComplete) {
        PlayerMessages::Instance().OpenConfirm(missionCompleteText);
        Notify(ObserverType::MissionComplete);
    }
    Notify(ObserverType::MissionCount);
}

// This only advances the chain; the caller grants the reward itself when true is returned.
bool MissionData::GetReward(Meta::MissionType mission)
{
    if (mission != _mission || !_isComplete) {
        return false;
    }
    _id += 1;
    SetMeta(true);
    Notify(ObserverType::Mission);
    return true;
}

void MissionData::MoveTo(int id)
{
    _id = id;
    // The count is kept and measured against the new step's goal, which can complete it
    // immediately.
    SetMeta(false);
    Notify(ObserverType::Mission);
}

void MissionData::KeepInRange(RangeFix& fix)
{
    // A step past the table's last is the finished chain, which is valid.
    fix.Clamp("mission _id", _id, 1, CountCeiling);
    fix.Clamp("mission _count", _count, 0, CountCeiling);
}

} // namespace Save
