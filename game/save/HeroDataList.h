#pragma once

#include "game/save/HeroData.h"
#include "game/save/IntMap.h"

namespace Save {

class RangeFix;

// The hero collection by hero id, in the order of the hero table.
class HeroDataList {
public:
    void Init();

    IntMap<HeroData>& Heroes() { return _heroes; }
    const IntMap<HeroData>& Heroes() const { return _heroes; }

    void ToJson(Json& out) const;
    // Saved heroes replace the new player's; heroes added to the table since the save
    // was written keep their new records.
    void FromJson(const Json& in);
    // Brings loaded values into range (see RangeFix).
    void KeepInRange(RangeFix& fix);

private:
    IntMap<HeroData> _heroes;
};

} // namespace Save
