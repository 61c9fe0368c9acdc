/*
 * Checks at the moment of the press whether the daily gold pack can be bought, then either shows
 * the reason as an error or calls GrantProduct.
 */
#include "game/screens/shop/SpecialButton.h"

#include "engine/core/World.h"
#include "game/meta/StringRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/shop/ProductGrant.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/values/ProductId.h"

namespace Screens {

void SpecialButton::OnButtonClicked()
{
    const int id = Values::ProductId::dailySpecialGold;
    if (!Save::UserDB::Buy().CanBuy(id)) {
        UI::MessageOpener::OpenError(GetWorld(), Meta::StringRepository::Get(Save::UserDB::Buy().CannotBuyReason(id)));
        return;
    }
    GrantProduct(GetWorld(), id);
}

} // namespace Screens
