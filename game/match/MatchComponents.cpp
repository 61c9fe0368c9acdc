/*
 * Ties the match's C++ component types to the name strings that templates refer to. A chained
 * Property exposes one setting under a name of its own, bound either to a public field or, for the
 * tutorial's mask sprites, to a setter. The names are matched as text, so renaming a class leaves
 * templates working, while changing a string here breaks those that use it.
 */
#include "game/match/MatchComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/match/BattleMatchingPopup.h"
#include "game/match/BattleStartPopup.h"
#include "game/match/ClaimButton.h"
#include "game/match/DotAddedText.h"
#include "game/match/FeverModePopup.h"
#include "game/match/GameResultPopup.h"
#include "game/match/GiveUpButton.h"
#include "game/match/GiveUpPopup.h"
#include "game/match/LevelView.h"
#include "game/match/MatchingManager.h"
#include "game/match/MoreChestButton.h"
#include "game/match/PausePopup.h"
#include "game/match/PlayButton.h"
#include "game/match/RematchingButton.h"
#include "game/match/ResultScoreView.h"
#include "game/match/RewardsBoxView.h"
#include "game/match/RewardsView.h"
#include "game/match/TimeView.h"
#include "game/match/WinOrLoseView.h"
#include "game/match/spells/IceStormEffect.h"
#include "game/match/spells/MeteorEffect.h"
#include "game/match/spells/PoisonCloudEffect.h"
#include "game/match/spells/SpellView.h"
#include "game/match/tutorial/ReverseMask.h"
#include "game/match/tutorial/TutorialManager.h"
#include "game/match/tutorial/TutorialMerge.h"
#include "game/match/views/BattleInfoDeckView.h"
#include "game/match/views/BattleInfoView.h"
#include "game/match/views/PlayerInfoView.h"

namespace Game::Match {

void RegisterMatchComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<MatchingManager>("MatchingManager");
    // Takes no property: the text id and the step time are constants of the class.
    registry.Register<DotAddedText>("DotAddedText");
    registry.Register<PlayButton>("PlayButton");
    // maskSprites: the hole's picture per step, "-" for none, separated by spaces.
    registry.Register<TutorialManager>("TutorialManager").Property("maskSprites", &TutorialManager::SetMaskSprites);
    registry.Register<ReverseMask>("ReverseMask");
    registry.Register<TutorialMerge>("TutorialMerge");
    // Has no include of its own above; the type comes in through another of the included headers.
    registry.Register<TutorialMergeReceiver>("TutorialMergeReceiver");
    // presentationSeconds: how long the opening plays before the next step.
    registry.Register<BattleMatchingPopup>("BattleMatchingPopup")
        .Property("presentationSeconds", &BattleMatchingPopup::PresentationSeconds);
    // A template's value replaces the field's default of 1.5 seconds. The routine reads the field
    // anew at each enabling of the popup.
    registry.Register<BattleStartPopup>("BattleStartPopup")
        .Property("presentationSeconds", &BattleStartPopup::PresentationSeconds);
    // Its four seconds are a class constant, so a template cannot change them.
    registry.Register<FeverModePopup>("FeverModePopup");
    registry.Register<TimeView>("TimeView");
    registry.Register<PausePopup>("PausePopup");
    registry.Register<GiveUpButton>("GiveUpButton");
    // The template needs the children "ButtonQuit" and "ButtonKeep", each with a button; Awake
    // ends in a fatal error without them.
    registry.Register<GiveUpPopup>("GiveUpPopup");
    // The template needs a child "WinOrLose" carrying the WinOrLoseView registered next, or Awake
    // ends in a fatal error.
    registry.Register<GameResultPopup>("GameResultPopup");
    registry.Register<WinOrLoseView>("WinOrLoseView");
    registry.Register<ResultScoreView>("ResultScoreView");
    registry.Register<RewardsView>("RewardsView");
    registry.Register<RewardsBoxView>("RewardsBoxView")
        .Property("closedSprite", &RewardsBoxView::ClosedSprite)
        .Property("openSprite", &RewardsBoxView::OpenSprite);
    // needAttach: follow the player's level live (the result's bar counts instead).
    registry.Register<LevelView>("LevelView")
        .Property("needAttach", &LevelView::NeedAttach)
        .Property("fillSprite", &LevelView::FillSprite)
        .Property("maxFillSprite", &LevelView::MaxFillSprite);
    registry.Register<ClaimButton>("ClaimButton");
    registry.Register<MoreChestButton>("MoreChestButton");
    registry.Register<RematchingButton>("RematchingButton");
    // MatchDressing::Dress looks up this very name to decide whether the whole set is registered.
    // Under another spelling it would run this function again for each lane it dresses.
    registry.Register<SpellView>("SpellView");
    registry.Register<PlayerInfoView>("PlayerInfoView").Property("isMe", &PlayerInfoView::isMe);
    registry.Register<BattleInfoView>("BattleInfoView").Property("isMine", &BattleInfoView::isMine);
    registry.Register<BattleInfoDeckView>("BattleInfoDeckView");
    registry.Register<MeteorEffect>("MeteorEffect");
    registry.Register<IceStormEffect>("IceStormEffect");
    registry.Register<PoisonCloudEffect>("PoisonCloudEffect");
}

} // namespace Game::Match
