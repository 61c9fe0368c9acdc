#pragma once

#include "game/save/MissionData.h"

namespace Meta {
struct MissionMeta;
}

namespace Save {

class ProgressRepository {
public:
    // Recomputes the mission type and completion (the saved count is kept).
    explicit ProgressRepository(MissionData& mission);

    MissionData& GetMission() { return _mission; }
    // Every countable event passes through here.
    void Do(Meta::MissionType mission, int count);
    // The claimed row, or null when `mission` is not the current one or not complete.
    const Meta::MissionMeta* GetReward(Meta::MissionType mission);

    // Developer console.
    void CheatMoveMissionTo(int id);
    void CheatClearMission();

private:
    MissionData& _mission;
};

} // namespace Save
