#include "game/save/TraitPointDataList.h"

#include "game/meta/TraitRepository.h"
#include "game/save/UserDB.h"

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
    _point += add;
    Notify(ObserverType::TraitPoint);
}

void TraitPointDataList::ResetPoint()
{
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

} // namespace Save
