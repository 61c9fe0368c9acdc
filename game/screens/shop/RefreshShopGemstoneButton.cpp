/*
 * Supplies the shop reset price and the forced refresh to the gold confirm button it derives from.
 */
#include "game/screens/shop/RefreshShopGemstoneButton.h"

#include "game/meta/BaseRepository.h"
#include "game/save/UserDB.h"

namespace Screens {

int RefreshShopGemstoneButton::Price() const
{
    return Meta::BaseRepository::GetShopResetGold();
}

void RefreshShopGemstoneButton::Buy()
{
    Save::UserDB::Currency().RefreshShop(true);
}

} // namespace Screens
