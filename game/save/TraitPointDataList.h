#pragma once

#include "game/save/IntMap.h"
#include "game/save/TraitPointData.h"

namespace Save {

class RangeFix;

// Trait levels by trait id (trait table order) and the unspent trait points.
class TraitPointDataList : public Subject {
public:
    void Init();

    IntMap<TraitPointData>& Traits() { return _traits; }
    const IntMap<TraitPointData>& Traits() const { return _traits; }
    int Point() const { return _point; }

    void AddPoint(int add);
    void ResetPoint();
    int GetTotalLevel() const;

    void ToJson(Json& out) const;
    // Saved traits replace the new player's; traits added to the table since keep theirs.
    void FromJson(const Json& in);
    // Brings loaded values into range (see RangeFix).
    void KeepInRange(RangeFix& fix);

private:
    IntMap<TraitPointData> _traits;
    int _point = 1;
};

} // namespace Save
