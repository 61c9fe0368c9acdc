/*
 * Binds the names used in templates to the lobby's component classes, and selected template
 * properties to their public fields. Components registered without properties work from class
 * defaults, saved data or objects they find by name.
 */
#include "game/screens/lobby/LobbyComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/screens/lobby/ActiveInMainScene.h"
#include "game/screens/lobby/AnimationRandomDelaySetter.h"
#include "game/screens/lobby/BattlePassNotify.h"
#include "game/screens/lobby/HeroInMainParent.h"
#include "game/screens/lobby/HeroMenuNotify.h"
#include "game/screens/lobby/LobbyAnimator.h"
#include "game/screens/lobby/LobbyCamera.h"
#include "game/screens/lobby/LobbyCharacter.h"
#include "game/screens/lobby/LobbyTimeline.h"
#include "game/screens/lobby/LobbyTouch.h"
#include "game/screens/lobby/LobbyView.h"
#include "game/screens/lobby/MainEntry.h"
#include "game/screens/lobby/MainUIAnimation.h"
#include "game/screens/lobby/PlayerNameText.h"
#include "game/screens/lobby/RankingText.h"
#include "game/screens/lobby/ShopNotify.h"
#include "game/screens/lobby/TraitMenuNotify.h"
#include "game/screens/lobby/ViewSlot.h"

namespace Screens {

// The strings are the contract with the templates: renaming one here means renaming it there as
// well, while a C++ class can be renamed freely.
void RegisterLobbyComponents(Engine::ComponentRegistry& registry)
{
    // This is the component's name; the template that carries it is called IntroAndLobby, and
    // LobbyView::Ensure stops fatally if the component is missing from it.
    registry.Register<LobbyView>("LobbyView");
    // heroOpener, dailyRewardOpener: paths below the home popup of the buttons that
    // open the hero and the daily reward popups.
    registry.Register<MainEntry>("MainEntry")
        .Property("heroOpener", &MainEntry::HeroOpenerPath)
        .Property("dailyRewardOpener", &MainEntry::DailyRewardOpenerPath);
    // LobbyView looks for this below its root and tells it when the intro has finished.
    registry.Register<MainUIAnimation>("MainUIAnimation");
    registry.Register<RankingText>("RankingText");
    registry.Register<PlayerNameText>("PlayerNameText");
    registry.Register<HeroMenuNotify>("HeroMenuNotify");
    registry.Register<TraitMenuNotify>("TraitMenuNotify");
    registry.Register<ShopNotify>("ShopNotify");
    registry.Register<BattlePassNotify>("BattlePassNotify");
    // Times in seconds of the intro's signals.
    registry.Register<LobbyTimeline>("LobbyTimeline")
        .Property("loopStart", &LobbyTimeline::LoopStart)
        .Property("loopAt", &LobbyTimeline::LoopAt)
        .Property("restartAt", &LobbyTimeline::RestartAt)
        .Property("length", &LobbyTimeline::Length);
    registry.Register<LobbyAnimator>("LobbyAnimator");
    // Takes no slot positions as properties; they come from child objects named Pos0 to Pos4.
    registry.Register<HeroInMainParent>("HeroInMainParent");
    // isKing defaults to false. Setting it fixes the voice at 0 and makes a tap salute the deck.
    registry.Register<LobbyCharacter>("LobbyCharacter").Property("isKing", &LobbyCharacter::IsKing);
    registry.Register<LobbyTouch>("LobbyTouch");
    // The visible half sizes are not exposed to templates, so the defaults in the class apply.
    registry.Register<LobbyCamera>("LobbyCamera");
    registry.Register<AnimationRandomDelaySetter>("AnimationRandomDelaySetter");
    registry.Register<ActiveInMainScene>("ActiveInMainScene");
    // template: the name of the view made in this place.
    registry.Register<ViewSlot>("ViewSlot").Property("template", &ViewSlot::Template);
}

} // namespace Screens
