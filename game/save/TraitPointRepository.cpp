/*
 * Answers questions about the player's traits and carries out the two paid actions on them, over a
 * TraitPointDataList it refers to but does not own. Trait table rows give the order and the kind
 * of a trait, the list gives its level, and the spell methods combine both.
 */
#include "game/save/TraitPointRepository.h"

#include "game/meta/BaseRepository.h"
#include "game/meta/TraitRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/TraitId.h"
#include "game/save/UserDB.h"

namespace Save {

TraitPointData& TraitPointRepository::Get(int id)
{
    return _traits.Traits().At(id, "trait");
}

int TraitPointRepository::GetLevel(int id) const
{
    const TraitPointData* trait = _traits.Traits().Find(id);
    return trait == nullptr ? 0 : trait->Level();
}

int TraitPointRepository::GetTraitPoint() const
{
    return _traits.Point();
}

int TraitPointRepository::GetTotalLevel() const
{
    return _traits.GetTotalLevel();
}

void TraitPointRepository::AddPoint(int add)
{
    _traits.AddPoint(add);
}

bool TraitPointRepository::LevelUp(int id)
{
    TraitPointData* trait = _traits.Traits().Find(id);
    if (trait == nullptr || !trait->CanLevelUp()) {
        return false;
    }
    // The level and the point change together before the save, so the stored data holds both or
    // neither.
    trait->LevelUp();
    AddPoint(-1);
    // A spent point is the player's choice; nothing else would save it.
    SaveRepository::Instance().Save();
    return true;
}

bool TraitPointRepository::ResetPoint()
{
    const int price = Meta::BaseRepository::GetPointResetGold();
    // Gold equal to the price is enough: at a price of 100, 100 passes and 99 is refused before
    // anything changes.
    if (UserDB::Currency().GetGold() < price) {
        return false;
    }
    UserDB::Currency().AddGold(-price);
    _traits.ResetPoint();
    return true;
}

std::vector<TraitPointData*> TraitPointRepository::GetPassives()
{
    std::vector<TraitPointData*> passives;
    for (const Meta::TraitMeta* row : Meta::TraitRepository::GetAll()) {
        // The pointers lead into the live list, so a change made through them changes the player's
        // data.
        TraitPointData* trait = _traits.Traits().Find(row->Id);
        if (trait != nullptr && row->IsPassive() && trait->Level() > 0) {
            passives.push_back(trait);
        }
    }
    return passives;
}

std::vector<const Meta::TraitMeta*> TraitPointRepository::GetTakenSpells() const
{
    std::vector<const Meta::TraitMeta*> taken;
    for (const Meta::TraitMeta* row : Meta::TraitRepository::GetInLevel(TraitId::spellGroupLevel)) {
        if (GetLevel(row->Id) > 0) {
            taken.push_back(row);
        }
    }
    return taken;
}

const Meta::TraitMeta* TraitPointRepository::GetASpell() const
{
    if (GetLevel(TraitId::randomSpell) > 0) {
        return &Meta::TraitRepository::Get(TraitId::randomSpell);
    }
    const auto taken = GetTakenSpells();
    return taken.empty() ? nullptr : taken.front();
}

bool TraitPointRepository::HaveTwoSpell() const
{
    // The random spell alone counts as two, matching the pair GetTwoSpell builds from it.
    // Otherwise exactly two spells of the group must be taken.
    return GetLevel(TraitId::randomSpell) > 0 || GetTakenSpells().size() == 2;
}

std::vector<const Meta::TraitMeta*> TraitPointRepository::GetTwoSpell() const
{
    if (GetLevel(TraitId::randomSpell) > 0) {
        const Meta::TraitMeta* random = &Meta::TraitRepository::Get(TraitId::randomSpell);
        return { random, random };
    }
    // May hold fewer than two entries, so ask HaveTwoSpell before using both.
    return GetTakenSpells();
}

bool TraitPointRepository::ShowsTwoSpells() const
{
    return GetLevel(TraitId::crossSelection) > 0 && HaveTwoSpell();
}

} // namespace Save
