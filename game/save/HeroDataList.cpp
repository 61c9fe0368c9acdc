/*
 * The collection is first filled with a fresh record for each hero in the table, and a save is
 * then read over those records. KeepInRange must follow the load, since loading accepts ids the
 * table does not know and unchecked values. That final pass drops the unknown heroes and clamps
 * the rest.
 */
#include "game/save/HeroDataList.h"

#include "game/meta/CharacterRepository.h"
#include "game/save/RangeFix.h"

#include <algorithm>

namespace Save {

void HeroDataList::Init()
{
    _heroes.Clear();
    for (const int id : Meta::CharacterRepository::GetIds()) {
        _heroes.Set(id, HeroData()).Init(id);
    }
}

void HeroDataList::ToJson(Json& out) const
{
    Json heroes = Json::object();
    _heroes.ForEach([&](int id, const HeroData& hero) { hero.ToJson(heroes[std::to_string(id)]); });
    out["_heroes"] = std::move(heroes);
}

void HeroDataList::FromJson(const Json& in)
{
    const Json* heroes = FindObject(in, "_heroes");
    // Without a saved collection the records already present stay as they are.
    if (heroes == nullptr) {
        return;
    }
    for (const auto& [key, value] : heroes->items()) {
        if (!value.is_object()) {
            throw SaveFormatError("hero " + key + " is not an object");
        }
        const int id = ParseKey(key);
        HeroData* hero = _heroes.Find(id);
        if (hero == nullptr) {
            // Every hero of the table is here already: this one is unknown to it, and the
            // range check after the load leaves it out.
            hero = &_heroes.Set(id, HeroData());
        }
        // Reading into the existing record keeps its address and its place in the order.
        hero->FromJson(value);
    }
}

void HeroDataList::KeepInRange(RangeFix& fix)
{
    const std::vector<int> known = Meta::CharacterRepository::GetIds();
    // The keys are copied because Erase changes the list being walked.
    for (const int id : std::vector<int>(_heroes.Keys())) {
        if (std::find(known.begin(), known.end(), id) == known.end()) {
            fix.Dropped("hero " + std::to_string(id));
            _heroes.Erase(id);
        } else {
            _heroes.Find(id)->KeepInRange(fix, id);
        }
    }
}

} // namespace Save
