/*
 * Runs the claim of the current score reward, from the pulsing icon through the press animation to
 * the payout. Enabling starts a watch on the level data, and score or reward notifications restart
 * or stop the pulse. A press remembers the reward level, plays a short tween and claims when it
 * completes. Pulse and press share the icon's scale, so each kills the other's tween before
 * starting its own.
 */
#include "game/screens/progress/GetScoreRewardsButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/meta/ScoreRewardsMeta.h"
#include "game/meta/ScoreRewardsRepository.h"
#include "game/meta/StringRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/announcements/GetRewardPopup.h"
#include "game/ui/popups/MessageOpener.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/sound/SoundManager.h"

namespace Screens {

namespace {

constexpr int AllClaimedTextId = 6014;
constexpr int NotYetTextId = 6021;

} // namespace

void GetScoreRewardsButton::Awake()
{
    // Both children are looked up once and kept as references; later uses test them for null
    // before touching them.
    _rewards = &GetGameObject().FindRequired("Rewards");
    _haveRewards = &GetGameObject().FindRequired("HaveRewards");
    ButtonSetter::Awake();
}

void GetScoreRewardsButton::WhenEnabled()
{
    if (Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::Level().Get());
        Redraw();
    }
}

void GetScoreRewardsButton::WhenDisabled()
{
    ButtonSetter::WhenDisabled();
    _watch.Clear();
    // This also kills a press animation still under way, and its grant with it. The reward level
    // has not moved by then, so the same reward can still be claimed later.
    if (Engine::GameObject* rewards = _rewards.Get()) {
        GetWorld().GetSystem<Engine::Tweens>().Kill(*rewards);
    }
}

bool GetScoreRewardsButton::IsPressable() const
{
    return Save::UserDB::Level().CanGetScoreReward();
}

void GetScoreRewardsButton::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::ExpScore || type == Save::ObserverType::ScoreRewards) {
        Redraw();
    }
}

void GetScoreRewardsButton::Redraw()
{
    const bool pressable = IsPressable();
    if (Engine::GameObject* particle = _haveRewards.Get()) {
        particle->SetActive(pressable);
    }
    Engine::GameObject* rewards = _rewards.Get();
    if (rewards == nullptr) {
        return;
    }
    auto& tweens = GetWorld().GetSystem<Engine::Tweens>();
    tweens.Kill(*rewards);
    if (pressable) {
        // A killed tween leaves the icon at whatever scale it had reached; without the reset the
        // new pulse would swing between that size and 1.4.
        rewards->GetTransform().SetLocalScale({ 1.0f, 1.0f });
        tweens.Scale(*rewards, 1.4f, PulseSeconds).SetEase(Engine::Ease::OutQuad).SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void GetScoreRewardsButton::OnButtonClicked()
{
    if (!IsPressable()) {
        // A refused press has two causes: all rewards are taken, or the score has not reached the
        // next goal.
        UI::MessageOpener::OpenError(GetWorld(),
            Meta::StringRepository::Get(
                Save::UserDB::Level().IsMaxScoreRewardLevel() ? AllClaimedTextId : NotYetTextId));
        return;
    }
    if (UI::SoundManager* sound = UI::SoundManager::Instance(GetWorld())) {
        sound->PlayEffect(UI::EffectSound::Gold);
    }
    const int level = Save::UserDB::Level().GetScoreRewardLevel();
    Engine::GameObject* rewards = _rewards.Get();
    // Without an icon there is no animation to wait for, so the reward is paid at once.
    if (rewards == nullptr) {
        Claim(level);
        return;
    }
    auto& tweens = GetWorld().GetSystem<Engine::Tweens>();
    // Killing the running pulse (or an earlier press) without completing it drops its
    // pending grant.
    tweens.Kill(*rewards);
    rewards->GetTransform().SetLocalScale({ 1.0f, 1.0f });
    // Two yoyo loops take the icon up to 1.5 and back to 1, and only then is the claim made. The
    // level is captured by value, so the claim knows which reward was pressed.
    tweens.Scale(*rewards, 1.5f, PressSeconds).SetLoops(2, Engine::LoopType::Yoyo).OnComplete([this, level] {
        Claim(level);
    });
}

void GetScoreRewardsButton::Claim(int level)
{
    // A claim counts only for the level it was pressed at: if 4 was captured and the stored level
    // is already 5, nothing is paid a second time.
    if (Save::UserDB::Level().GetScoreRewardLevel() != level) {
        return;
    }
    const Meta::ScoreRewardsMeta& row = Meta::ScoreRewardsRepository::Get(level);
    Save::UserDB::Currency().GetReward(row.RewardType, row.RewardCounts, row.RewardValue);
    // Moving to the next level is what marks this reward as taken: claiming 4 stores 5. The popup
    // below still shows the row of the level just paid.
    Save::UserDB::Level().SetScoreRewardLevel(level + 1);
    UI::PopupPool::Instance(GetWorld()).GetPopup<GetRewardPopup>(UI::PopupType::MissionGetReward)->Set(row);
}

} // namespace Screens
