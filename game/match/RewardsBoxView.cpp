/*
 * Runs one gold box from closed to opened or revealed. Set deals it a reward and resets its look;
 * an accepted click opens it, pays, and then tells the callback, through which RewardsView records
 * the choice and calls ShowNotChosen on the other boxes. Awake must run first, since it finds the
 * parts that the other methods use without a check.
 */
#include "game/match/RewardsBoxView.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/ChildPart.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/NumberText.h"
#include "game/meta/StringRepository.h"
#include "game/save/BuyRepository.h"
#include "game/save/CurrencyRepository.h"
#include "game/save/SaveRepository.h"
#include "game/save/UserDB.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/widgets/RequiredComponent.h"

namespace Game::Match {

namespace {

// Puts one grey factor on the images found under the root: 0 for a freshly dealt box, 1 for one
// that was not chosen.
void SetGrey(Engine::GameObject& root, float factor)
{
    for (Engine::UI::Image* image : root.GetComponentsInChildren<Engine::UI::Image>(true)) {
        image->SetGreyScale(factor);
    }
}

} // namespace

void RewardsBoxView::Awake()
{
    _boxBtn = &UI::RequiredComponent<Engine::UI::Button>(*this, "a button");
    _boxView = &ChildPart<Engine::UI::Image>(*this, "ImageBox");
    _rewardsObj = &ChildObject(*this, "Rewards");
    _rewardText = &ChildPart<Engine::UI::Text>(*this, "Rewards/TextReward");
    _selectedEffect = &ChildObject(*this, "BattleRewardEffect");
    _boxBtn->OnClick.Add([this] { OnButtonClicked(); });
    View::Awake();
}

bool RewardsBoxView::IsPressable() const
{
    return _boxBtn->GetInteractable();
}

void RewardsBoxView::Set(int reward)
{
    // A reveal still waiting from the previous deal would otherwise open this box again after it
    // has been closed.
    StopAllRoutines();
    _reward = reward;
    _isOpen = false;
    _rewardText->SetText(Meta::FormatThousands(reward));
    _boxBtn->SetInteractable(true);
    _boxView->Sprite = ClosedSprite;
    // The closed sprite is drawn at half scale and the open one at full scale, so a change of
    // sprite has to come with a change of scale.
    _boxView->GetGameObject().GetTransform().SetLocalScale({ 0.5f, 0.5f });
    // Open leaves the root at scale 1.4, so a box opened in an earlier deal has to be brought back
    // to 1.
    GetGameObject().GetTransform().SetLocalScale({ 1.0f, 1.0f });
    _rewardsObj->SetActive(false);
    SetGrey(GetGameObject(), 0.0f);
    _selectedEffect->SetActive(false);
}

void RewardsBoxView::OnButtonClicked()
{
    // The boxes not chosen stay pressable until their reveal, and a click in that time ends here
    // with the message. Without a selection this limit does not apply, and _isOpen alone stops a
    // second payment.
    if (_selection != nullptr && !_selection->CanAddMore()) {
        UI::MessageOpener::OpenError(GetWorld(), Meta::StringRepository::Get(AlreadyChosenTextId));
        return;
    }
    if (_isOpen) {
        return;
    }
    Open();
    Pay();
    // Runs last, so the box is already open and its gold paid when the selection reacts.
    if (_onSelected) {
        _onSelected(*this);
    }
}

void RewardsBoxView::Open()
{
    _isOpen = true;
    _boxBtn->SetInteractable(false);
    _boxView->Sprite = OpenSprite;
    _boxView->GetGameObject().GetTransform().SetLocalScale({ 1.0f, 1.0f });
    auto& tweens = GetWorld().GetSystem<Engine::Tweens>();
    Engine::GameObject& box = GetGameObject();
    // The box swells to 2.0 in 0.2 s and then settles at 1.4 in 0.4 s. The second tween starts
    // when the first completes, so the two do not pull at the scale together.
    tweens.Scale(box, 2.0f, 0.2).OnComplete([&tweens, &box] { tweens.Scale(box, 1.4f, 0.4); });
    _rewardsObj->SetActive(true);
    _selectedEffect->SetActive(true);
}

void RewardsBoxView::Pay() const
{
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::Gold);
    }
    Save::UserDB::Currency().AddGold(_reward);
    // The share comes on top of the gold and is not taken out of it: a reward of 100 with a factor
    // of 2 pays 100 to the player and 200 to the piggy bank.
    Save::UserDB::Buy().AddPiggyGold(_reward * Meta::BaseRepository::GetPiggyBankGiveTimes());
    Save::SaveRepository::Instance().SaveImmediate(true);
}

void RewardsBoxView::ShowNotChosen()
{
    SetGrey(GetGameObject(), 1.0f);
    StopAllRoutines();
    StartRoutine(RevealRoutine());
}

Engine::Routine RewardsBoxView::RevealRoutine()
{
    co_await Wait(RevealDelay);
    _boxView->Sprite = OpenSprite;
    _boxView->GetGameObject().GetTransform().SetLocalScale({ 1.0f, 1.0f });
    _rewardsObj->SetActive(true);
    _boxBtn->SetInteractable(false);
}

} // namespace Game::Match
