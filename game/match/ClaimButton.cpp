/*
 * Wires a required button so that a click loads the main scene; the handler itself neither pays
 * nor saves anything.
 */
#include "game/match/ClaimButton.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/ui/widgets/RequiredComponent.h"
#include "game/values/Scene.h"

namespace Game::Match {

void ClaimButton::Awake()
{
    UI::RequiredComponent<Engine::UI::Button>(*this, "a button").OnClick.Add([this] { OnButtonClicked(); });
}

void ClaimButton::OnButtonClicked()
{
    GetWorld().GetScenes().LoadScene(Values::Scene::mainScene);
}

} // namespace Game::Match
