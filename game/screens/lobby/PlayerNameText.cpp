/*
 * Writes the games service's display name into the text each time the view is enabled, and does
 * not refresh it in between.
 */
#include "game/screens/lobby/PlayerNameText.h"

#include "engine/ui/Text.h"
#include "game/online/GooglePlayGameServiceAPI.h"
#include "game/ui/widgets/RequiredComponent.h"

namespace Screens {

std::string PlayerNameText::CurrentName(Engine::World& world)
{
    const Services::GooglePlayGameServiceAPI* games = Services::GooglePlayGameServiceAPI::Instance(world);
    // Without a service instance the name is empty, as for a guest.
    return games == nullptr ? std::string() : games->DisplayName();
}

void PlayerNameText::WhenEnabled()
{
    UI::RequiredComponent<Engine::UI::Text>(*this, "a text").SetText(CurrentName(GetWorld()));
}

} // namespace Screens
