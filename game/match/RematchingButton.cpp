/*
 * On a click, checks the stored energy and either opens the no-energy error message or loads the
 * matching scene.
 */
#include "game/match/RematchingButton.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/match/PlayButton.h"
#include "game/meta/StringRepository.h"
#include "game/save/CurrencyRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/widgets/RequiredComponent.h"
#include "game/values/Scene.h"

namespace Game::Match {

void RematchingButton::Awake()
{
    UI::RequiredComponent<Engine::UI::Button>(*this, "a button").OnClick.Add([this] { OnButtonClicked(); });
}

void RematchingButton::OnButtonClicked()
{
    // This is only a check and deducts nothing: 1 is enough to go on, 0 or less is refused. The
    // text id belongs to PlayButton, so a change there changes this message too.
    if (Save::UserDB::Currency().GetEnergy() <= 0) {
        UI::MessageOpener::OpenError(GetWorld(), Meta::StringRepository::Get(PlayButton::NoEnergyTextId));
        return;
    }
    GetWorld().GetScenes().LoadScene(Values::Scene::matchingScene);
}

} // namespace Game::Match
