#pragma once

#include "game/save/TraitPointDataList.h"

#include <vector>

namespace Meta {
struct TraitMeta;
}

namespace Save {

class TraitPointRepository {
public:
    explicit TraitPointRepository(TraitPointDataList& traits)
        : _traits(traits)
    {
    }

    TraitPointDataList& Get() { return _traits; }
    TraitPointData& Get(int id);
    // 0 for a trait the player has no record of.
    int GetLevel(int id) const;
    int GetTraitPoint() const;
    int GetTotalLevel() const;
    // Called with the number of account levels gained.
    void AddPoint(int add);
    // Raises the trait by one level for one point; false (nothing changes) when the
    // selection rule refuses it. Whether its group is open is the screen's question.
    bool LevelUp(int id);
    // Refunds every point for gold; false (nothing changes) when the gold is short.
    bool ResetPoint();
    // The taken passive traits, in table order.
    std::vector<TraitPointData*> GetPassives();

    // The spell choice. The single spell: the random spell when taken, else the first
    // taken spell of the spell group, else none (no spell panel).
    const Meta::TraitMeta* GetASpell() const;
    bool HaveTwoSpell() const;
    // The random spell twice, or the taken spells in group order.
    std::vector<const Meta::TraitMeta*> GetTwoSpell() const;
    // The match shows two spell buttons (trait 13 and two spells), else one.
    bool ShowsTwoSpells() const;

private:
    std::vector<const Meta::TraitMeta*> GetTakenSpells() const;

    TraitPointDataList& _traits;
};

} // namespace Save
