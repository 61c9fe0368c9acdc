#include "game/save/HeroDataList.h"

#include "game/meta/CharacterRepository.h"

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
            hero = &_heroes.Set(id, HeroData());
            hero->Init(id);
        }
        hero->FromJson(value);
    }
}

} // namespace Save
