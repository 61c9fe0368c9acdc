/*
 * Wires the continue button so that a click first reports a Continue press to PlayerPresses and
 * then closes the popup; the base Awake runs after the wiring.
 */
#include "game/match/PausePopup.h"

#include "engine/ui/Button.h"
#include "game/battle/session/PlayerPresses.h"
#include "game/match/ChildPart.h"

namespace Game::Match {

void PausePopup::Awake()
{
    ChildPart<Engine::UI::Button>(*this, "Buttons/ButtonContinue").OnClick.Add([this] {
        Battle::PlayerPresses::Tell(GetWorld(), Battle::PlayerPress { Battle::PressKind::Continue });
        Close();
    });
    Popup::Awake();
}

} // namespace Game::Match
