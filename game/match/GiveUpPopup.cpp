/*
 * Wires the two answers to a give-up. Keep reports the press and closes this popup. Quit goes
 * through ToMain, which settles the time, the tutorial and the match record before it loads the
 * main scene and closes the popups.
 */
#include "game/match/GiveUpPopup.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/session/PlayerPresses.h"
#include "game/match/ChildPart.h"
#include "game/match/MatchRecord.h"
#include "game/match/tutorial/TutorialManager.h"
#include "game/ui/popups/PopupPool.h"
#include "game/values/Scene.h"

namespace Game::Match {

void GiveUpPopup::Awake()
{
    ChildPart<Engine::UI::Button>(*this, "ButtonQuit").OnClick.Add([this] { ToMain(); });
    ChildPart<Engine::UI::Button>(*this, "ButtonKeep").OnClick.Add([this] {
        Battle::PlayerPresses::Tell(GetWorld(), Battle::PlayerPress { Battle::PressKind::Keep });
        Close();
    });
    Popup::Awake();
}

void GiveUpPopup::ToMain()
{
    Battle::PlayerPresses::Tell(GetWorld(), Battle::PlayerPress { Battle::PressKind::Quit });
    if (Battle::BattleManager* manager = Battle::BattleManager::Instance(GetWorld())) {
        // A battle without a time view is left with no time recorded.
        if (manager->Flow.TimeView != nullptr) {
            manager->Flow.TimeView->RecordTime();
        }
    }
    if (TutorialManager* tutorial = TutorialManager::Instance(GetWorld())) {
        tutorial->Remove();
    }
    // After this a late end of the match has no effect in GameResultPopup::Set, which returns
    // early once the match was left.
    MatchRecord::Of(GetWorld()).Leave();
    GetWorld().GetScenes().LoadScene(Values::Scene::mainScene);
    // This popup goes first, so that the Pop after it meets the one beneath.
    Close();
    // The pause popup below.
    GetPool().Pop(true);
}

} // namespace Game::Match
