/*
 * Drives the mission chain: passes events to the current step, pays and saves the reward of a
 * completed one, and gives the console its shortcuts.
 */
#include "game/save/ProgressRepository.h"

#include "game/meta/MissionRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"

namespace Save {

ProgressRepository::ProgressRepository(MissionData& mission)
    : _mission(mission)
{
    _mission.SetMeta(false);
}

void ProgressRepository::Do(Meta::MissionType mission, int count)
{
    _mission.Do(mission, count, false);
}

const Meta::MissionMeta* ProgressRepository::GetReward(Meta::MissionType mission)
{
    const Meta::MissionMeta* row = Meta::MissionRepository::Get(_mission.Id());
    // The row is fetched before the claim, so it is the claimed step's even if the claim changes
    // the id. With no row, the claim is not tried.
    if (row == nullptr || !_mission.GetReward(mission)) {
        return nullptr;
    }
    UserDB::Currency().GetReward(row->RewardType, row->RewardCount, row->RewardValue);
    // Gemstone rewards ask for no save of their own.
    SaveRepository::Instance().Save();
    return row;
}

void ProgressRepository::CheatMoveMissionTo(int id)
{
    _mission.MoveTo(id);
}

void ProgressRepository::CheatClearMission()
{
    const Meta::MissionMeta* row = Meta::MissionRepository::Get(_mission.Id());
    if (row != nullptr) {
        // Adds just what is missing: a goal of 10 with a count of 7 adds 3.
        _mission.Do(_mission.Mission(), row->GoalCount - _mission.Count(), true);
    }
}

} // namespace Save
