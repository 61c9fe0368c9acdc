/*
 * Joins two texts from the string repository, attack above hit points, the order the unlock
 * popup's figures follow.
 */
#include "game/screens/announcements/StatLabels.h"

#include "game/meta/StringRepository.h"

namespace Screens {

namespace {

constexpr int AttackTextId = 983;
constexpr int HpTextId = 984;

} // namespace

std::string StatLabels()
{
    return Meta::StringRepository::Get(AttackTextId) + "\n" + Meta::StringRepository::Get(HpTextId);
}

} // namespace Screens
