#pragma once

#include "game/save/TraitPointDataList.h"

#include <vector>

namespace Meta {
struct TraitMeta;
}

namespace Save {

class TraitPointRepository {
public:
    explicit TraitPointRepository(TraitPointDataList& traits) : _traits(traits) {}

    TraitPointDataList& Get() { return _traits; }
    TraitPointData& Get(int id);
    // 0 for a trait the player has no record of.
    int GetLevel(int id) const;
    int GetTraitPoint() const;
    int GetTotalLevel() const;
    void AddPoint(int add);
    void LevelUp(int id);
    bool ResetPoint();
    std::vector<TraitPointData*> GetPassives();
    const Meta::TraitMeta* GetASpell() const;
    bool HaveTwoSpell() const;
    std::vector<const Meta::TraitMeta*> GetTwoSpell() const;

private:
    TraitPointDataList& _traits;
};

} // namespace Save
