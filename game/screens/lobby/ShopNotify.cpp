/*
 * Supplies MenuNotify with its three answers for the shop: the currency record to watch, the four
 * kinds of report that matter, and whether the shop has something to buy.
 */
#include "game/screens/lobby/ShopNotify.h"

#include "game/save/UserDB.h"

namespace Screens {

std::vector<Save::Subject*> ShopNotify::Watched() const
{
    return { &Save::UserDB::Currency().Get() };
}

bool ShopNotify::Reacts(Save::ObserverType type) const
{
    return type == Save::ObserverType::Gold || type == Save::ObserverType::ShopAdd
        || type == Save::ObserverType::ShopRefresh || type == Save::ObserverType::ShopProductBuy;
}

bool ShopNotify::ShouldShow() const
{
    return Save::UserDB::Currency().CanBuyAnyInShop();
}

} // namespace Screens
