/*
 * Keeps one player's trait levels and unspent points and moves them to and from JSON. Init makes a
 * record for each id in the trait table, FromJson then lays the saved values over those, and
 * KeepInRange drops ids the table does not have and checks the rest. Changes to the points notify
 * the list's observers.
 */
#include "game/save/TraitPointDataList.h"

#include "game/meta/TraitRepository.h"
#include "game/save/RangeFix.h"
#include "game/save/UserDB.h"

#include <algorithm>

namespace Save {

void TraitPointDataList::Init()
{
    _traits.Clear();
    for (const int id : Meta::TraitRepository::GetIds()) {
        _traits.Set(id, TraitPointData()).Init(id);
    }
    _point = 1;
}

void TraitPointDataList::ToJson(Json& out) const
{
    Json traits = Json::object();
    _traits.ForEach([&](int id, const TraitPointData& trait) { trait.ToJson(traits[std::to_string(id)]); });
    out["_traits"] = std::move(traits);
    out["_point"] = _point;
}

void TraitPointDataList::FromJson(const Json& in)
{
    if (const Json* traits = FindObject(in, "_traits")) {
        for (const auto& [key, value] : traits->items()) {
            if (!value.is_object()) {
                throw SaveFormatError("trait " + key + " is not an object");
            }
            // A record that is already there is filled in place. An id without one gets a new
            // record even when the trait table lacks it; KeepInRange sorts that out.
            const int id = ParseKey(key);
            TraitPointData* trait = _traits.Find(id);
            if (trait == nullptr) {
                trait = &_traits.Set(id, TraitPointData());
                trait->Init(id);
            }
            trait->FromJson(value);
        }
    }
    ReadMember(in, "_point", _point);
}

void TraitPointDataList::AddPoint(int add)
{
    _point = AddWithin(_point, add, 0, CountCeiling);
    Notify(ObserverType::TraitPoint);
}

void TraitPointDataList::ResetPoint()
{
    // The pool is set from the account level, not summed from the levels taken back: at level 7
    // with 4 points spent it becomes 7. Both notifications wait until levels and points agree.
    _point = UserDB::Level().GetLevel();
    _traits.ForEach([](int, TraitPointData& trait) { trait.SetLevel(0); });
    Notify(ObserverType::TraitPoint);
    Notify(ObserverType::Trait);
}

int TraitPointDataList::GetTotalLevel() const
{
    int total = 0;
    _traits.ForEach([&](int, const TraitPointData& trait) { total += trait.Level(); });
    return total;
}

void TraitPointDataList::KeepInRange(RangeFix& fix)
{
    const std::vector<int> known = Meta::TraitRepository::GetIds();
    // Walks a copy of the keys, because Erase changes the map during the loop.
    for (const int id : std::vector<int>(_traits.Keys())) {
        if (std::find(known.begin(), known.end(), id) == known.end()) {
            fix.Dropped("trait " + std::to_string(id));
            _traits.Erase(id);
        } else {
            _traits.Find(id)->KeepInRange(fix, id);
        }
    }
    fix.Clamp("_point", _point, 0, CountCeiling);
}

} // namespace Save
