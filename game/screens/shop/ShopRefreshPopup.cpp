/*
 * Writes the price into the question at each enable, before the base popup's own enabling. It
 * reads the same repository value that RefreshShopGemstoneButton returns as its price, so question
 * and button agree.
 */
#include "game/screens/shop/ShopRefreshPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/NumberText.h"
#include "game/meta/StringRepository.h"

namespace Screens {

namespace {

constexpr int QuestionTextId = 219;

} // namespace

void ShopRefreshPopup::WhenEnabled()
{
    GetGameObject()
        .FindRequired("TextMessage")
        .GetComponent<Engine::UI::Text>()
        ->SetText(Meta::StringRepository::GetWithFormat(
            QuestionTextId, Meta::FormatThousands(Meta::BaseRepository::GetShopResetGold())));
    PopupHaveOpener::WhenEnabled();
}

} // namespace Screens
