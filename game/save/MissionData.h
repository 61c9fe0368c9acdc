#pragma once

#include "game/meta/Enums.h"
#include "game/save/SaveJson.h"
#include "game/save/Subject.h"

namespace Save {

class RangeFix;

// The current step of the mission chain and its progress.
class MissionData : public Subject {
public:
    void Init();

    int Id() const { return _id; }
    int Count() const { return _count; }
    Meta::MissionType Mission() const { return _mission; }
    bool IsComplete() const { return _isComplete; }

    // Recomputes the type and completion of step `_id`; `resetCount` starts its count.
    void SetMeta(bool resetCount);
    void Do(Meta::MissionType mission, int count, bool isCheat);
    bool GetReward(Meta::MissionType mission);
    // Jumps to step `id`, keeping the count, and tells Mission.
    void MoveTo(int id);

    void ToJson(Json& out) const;
    void FromJson(const Json& in);
    // Brings loaded values into range (see RangeFix).
    void KeepInRange(RangeFix& fix);

private:
    int _id = 1;
    int _count = 0;
    Meta::MissionType _mission = Meta::MissionType::Finish; // not saved
    bool _isComplete = false; // not saved
};

} // namespace Save
