/*
 * Fills the result screen and moves it between two phases, the results and the rewards. Set puts
 * the parts into their win or loss state and goes back to the results; PassPhase fades the current
 * group out and the other one in. The score and level parts read the save, so Set has to run
 * before the result is applied there. Awake comes before both, as it finds the parts they use.
 */
#include "game/match/WinOrLoseView.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/ChildPart.h"
#include "game/match/LevelView.h"
#include "game/match/MoreChestButton.h"
#include "game/match/ResultScoreView.h"
#include "game/match/RewardsView.h"
#include "game/match/ScoreChange.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/NumberText.h"
#include "game/meta/StringRepository.h"
#include "game/save/LevelRepository.h"
#include "game/save/UserDB.h"

namespace Game::Match {

void WinOrLoseView::Awake()
{
    _winParticle = &ChildObject(*this, "WinParticle");
    _rewardsView = &ChildPart<RewardsView>(*this, "Rewards");
    _levelView = &ChildPart<LevelView>(*this, "Results/LevelView");
    _claimBtn = &ChildObject(*this, "Buttons/ButtonClaim");
    _moreChestBtn = &ChildPart<MoreChestButton>(*this, "Buttons/ButtonMoreChest");
    _rematchingBtn = &ChildObject(*this, "Buttons/ButtonRematching");
    _resultImg = &ChildPart<Engine::UI::Image>(*this, "ImageResult");
    _resultText = &ChildPart<Engine::UI::Text>(*this, "TextResult");
    _expPlusText = &ChildPart<Engine::UI::Text>(*this, "Results/TextExpPlus");
    _scoreView = &ChildPart<ResultScoreView>(*this, "Results/ScoreView");
    _passPhaseBtn = &ChildPart<Engine::UI::Button>(*this, "ButtonPassPhase");
    // The fade groups sit on the objects that hold the content, 'Results' for the first phase and
    // 'Rewards' for the second, so one alpha covers a whole phase.
    _phase1 = &ChildObject(*this, "Results").GetOrAddComponent<Engine::UI::CanvasGroup>();
    _phase2 = &ChildObject(*this, "Rewards").GetOrAddComponent<Engine::UI::CanvasGroup>();
    _passPhaseBtn->OnClick.Add([this] { PassPhase(); });
    View::Awake();
}

void WinOrLoseView::WhenDisabled()
{
    View::WhenDisabled();
    // A reward arriving after the screen has closed must not deal boxes, so a pending request is
    // dropped here.
    _moreChestBtn->Cancel();
}

void WinOrLoseView::Set(bool isWin, int aiId)
{
    // A fade left from the last result would go on changing the alphas set below, and the end of a
    // fade-out would switch the phase objects on and off.
    _fadeOut.Kill();
    _fadeIn.Kill();
    _phase1->GetGameObject().SetActive(true);
    _phase1->Alpha = 1.0f;
    _phase2->Alpha = 0.0f;
    _isPhase1 = true;
    _winParticle->SetActive(isWin);
    _rewardsView->Set(isWin);
    _claimBtn->SetActive(true);
    _moreChestBtn->GetGameObject().SetActive(isWin);
    // Called after a loss too, because Reset also cancels a request left from the previous result.
    _moreChestBtn->Reset(*_rewardsView);
    _rematchingBtn->SetActive(!isWin);
    // The stored score is taken as the start of the count. With 100 stored and a change of +25 it
    // runs from 100 to 125; read after the result was applied, it would run from 125 to 150.
    _scoreView->Set(ScoreChange::Of(isWin, aiId));
    // Only a win can be clicked on to the rewards phase; after a loss the button stays off.
    _passPhaseBtn->SetInteractable(isWin);

    const Save::LevelRepository& level = Save::UserDB::Level();
    // Counted from the values before the result; the live bar would overwrite the count.
    _levelView->NeedAttach = false;
    if (isWin) {
        _levelView->SetIncrease(level.GetLevel(), level.GetExp(), Meta::BaseRepository::GetWinExp());
    } else {
        _levelView->SetLevel(level.GetLevel(), level.GetExp());
    }
    // A win at the maximum level shows no experience gain, the same as a loss.
    _expPlusText->SetText(
        !isWin || level.IsMaxLevel() ? std::string() : Meta::SignedText(Meta::BaseRepository::GetWinExp()));
    _resultImg->Sprite = TitleSprites[isWin ? 0 : 1];
    _resultText->SetText(Meta::StringRepository::Get(isWin ? WinTextId : LoseTextId));
}

void WinOrLoseView::PassPhase()
{
    // A click in the middle of a fade turns the change around, because _isPhase1 has already
    // flipped.
    _fadeOut.Kill();
    _fadeIn.Kill();
    // Chosen before the flag flips. Both refer to groups outside this call, so the fade's callback
    // can still use them after the method has returned.
    Engine::UI::CanvasGroup& shown = _isPhase1 ? *_phase1 : *_phase2;
    Engine::UI::CanvasGroup& next = _isPhase1 ? *_phase2 : *_phase1;
    _isPhase1 = !_isPhase1;
    auto& tweens = GetWorld().GetSystem<Engine::Tweens>();
    // The fades run one after the other, so a full change takes twice FadeSeconds. The next object
    // is switched on and set to alpha 0 before its own fade starts, and the faded one is switched
    // off.
    _fadeOut = tweens.Fade(shown, 0.0f, FadeSeconds).OnComplete([this, &shown, &next] {
        next.GetGameObject().SetActive(true);
        next.Alpha = 0.0f;
        _fadeIn = GetWorld().GetSystem<Engine::Tweens>().Fade(next, 1.0f, FadeSeconds);
        shown.GetGameObject().SetActive(false);
    });
}

} // namespace Game::Match
