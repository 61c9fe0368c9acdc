/*
 * A hero's level, gemstones and lock live here, along with the checks that price its next level.
 * Changes to level or gemstones notify observers, while a first unlock sets a condition instead.
 * Levelling spans two owners: the caller checks the price and takes the gold, then LevelUp takes
 * the gemstones and advances the mission.
 */
#include "game/save/HeroData.h"

#include "game/meta/BaseRepository.h"
#include "game/meta/CharacterLevelRepository.h"
#include "game/meta/CharacterRepository.h"
#include "game/save/ConditionChecker.h"
#include "game/save/RangeFix.h"
#include "game/save/UserDB.h"

#include <algorithm>

namespace Save {

void HeroData::Init(int id)
{
    _id = id;
    _level = 1;
    _gemstone = 0;
    // Heroes of tier 1 or lower start unlocked; the others wait for UnlockIt.
    _isUnlocked = Meta::CharacterRepository::GetTier(id) <= 1;
}

bool HeroData::CanLevelUp(const Meta::CharacterLevelMeta& need) const
{
    return _level < Meta::BaseRepository::GetMaxCharacterLevel() && _gemstone >= need.NeedGemstone
        && UserDB::Currency().GetGold() >= static_cast<std::int64_t>(need.NeedGold);
}

bool HeroData::CanLevelUp() const
{
    // The top level has no next price, so it is ruled out before the row for _level + 1 is looked
    // up.
    if (_level >= Meta::BaseRepository::GetMaxCharacterLevel()) {
        return false;
    }
    const auto& need = Meta::CharacterLevelRepository::Get(_level + 1);
    return _isUnlocked && _gemstone >= need.NeedGemstone
        && UserDB::Currency().GetGold() >= static_cast<std::int64_t>(need.NeedGold);
}

// Ask this after a refusal: gold is not tested, and 2 is reached by elimination. If the next level
// needs 10 gemstones, holding 7 gives 1 and holding 12 gives 2.
int HeroData::ReasonOfCannnotLevelUp() const
{
    if (_level >= Meta::BaseRepository::GetMaxCharacterLevel()) {
        return 0;
    }
    return _gemstone < Meta::CharacterLevelRepository::Get(_level + 1).NeedGemstone ? 1 : 2;
}

// Nothing is checked here, so the caller must have passed CanLevelUp with the same row; otherwise
// the gemstones could go negative.
void HeroData::LevelUp(const Meta::CharacterLevelMeta& need)
{
    ++_level;
    _gemstone -= need.NeedGemstone;
    Notify(ObserverType::Hero);
    UserDB::Mission().Do(Meta::MissionType::HeroLevelUp, 1);
}

void HeroData::UnlockIt()
{
    // Repeated unlocks stop here, so NewHero is set only when the lock really opens.
    if (_isUnlocked) {
        return;
    }
    _isUnlocked = true;
    ConditionChecker::Instance().SetCondition(ConditionType::NewHero);
}

void HeroData::SetLevel(int level)
{
    _level = std::clamp(level, 1, Meta::BaseRepository::GetMaxCharacterLevel());
    Notify(ObserverType::Hero);
}

void HeroData::AddGemstone(int count)
{
    _gemstone = AddWithin(_gemstone, count, 0, CountCeiling);
    Notify(ObserverType::Hero);
}

void HeroData::ToJson(Json& out) const
{
    out["_id"] = _id;
    out["_level"] = _level;
    out["_gemstone"] = _gemstone;
    out["_isUnlocked"] = _isUnlocked;
}

void HeroData::FromJson(const Json& in)
{
    ReadMember(in, "_id", _id);
    ReadMember(in, "_level", _level);
    ReadMember(in, "_gemstone", _gemstone);
    ReadMember(in, "_isUnlocked", _isUnlocked);
}

void HeroData::KeepInRange(RangeFix& fix, int id)
{
    // Equal bounds force the stored id to match the key the hero is filed under.
    fix.Clamp("hero _id", _id, id, id);
    fix.Clamp("hero _level", _level, 1, Meta::BaseRepository::GetMaxCharacterLevel());
    fix.Clamp("hero _gemstone", _gemstone, 0, CountCeiling);
}

} // namespace Save
