/*
 * Writes the current reset price into the popup's message each time it is enabled.
 */
#include "game/screens/trait/TraitResetPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/NumberText.h"
#include "game/meta/StringRepository.h"

namespace Screens {

namespace {

constexpr int InfoTextId = 405;

} // namespace

void TraitResetPopup::WhenEnabled()
{
    // The price is formatted with thousands grouping first and then inserted into the message,
    // before the base class is enabled.
    GetGameObject()
        .FindRequired("TextMessage")
        .GetComponent<Engine::UI::Text>()
        ->SetText(Meta::StringRepository::GetWithFormat(
            InfoTextId, Meta::FormatThousands(Meta::BaseRepository::GetPointResetGold())));
    PopupHaveOpener::WhenEnabled();
}

} // namespace Screens
