/*
 * Shows one reward of a step and passes the same step on to its claim button. Set fills in what
 * depends only on the table row, the picture and the name, while Redraw handles what changes with
 * the player's records, the check and the lock. Enabling and the watched reports go through Redraw
 * alone.
 */
#include "game/screens/pass/BattlePassRewardView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/PassMeta.h"
#include "game/meta/PassRepository.h"
#include "game/save/UserDB.h"
#include "game/screens/pass/GetPassRewardButton.h"
#include "game/ui/pools/SpritePool.h"

namespace Screens {

void BattlePassRewardView::Set(int id)
{
    _id = id;
    const Meta::PassMeta& row = Meta::PassRepository::Get(id);
    Engine::GameObject& self = GetGameObject();
    // IsPremium picks the column here and is handed to the name and the button below, so it has to
    // be right before Set is called.
    self.FindRequired("ImageReward").GetComponent<Engine::UI::Image>()->Sprite = IsPremium
        ? UI::SpritePool::GetReward(row.PremiumRewardType, row.PremiumRewardValue)
        : UI::SpritePool::GetReward(row.FreeRewardType, row.FreeRewardValue);
    self.FindRequired("TextName").GetComponent<Engine::UI::Text>()->SetText(row.GetRewardName(IsPremium));
    if (auto* button = self.FindRequired("ButtonGet").GetComponent<GetPassRewardButton>()) {
        button->Set(IsPremium, id);
    }
    _watch.Clear();
    _watch.Watch(Save::UserDB::Buy().Get());
    Redraw();
}

void BattlePassRewardView::WhenEnabled()
{
    if (_id >= 0 && Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::Buy().Get());
        Redraw();
    }
}

void BattlePassRewardView::WhenDisabled()
{
    View::WhenDisabled();
    _watch.Clear();
}

void BattlePassRewardView::UpdateStatus(Save::ObserverType type)
{
    // A claim can change the check and a purchase can change the lock; other reports leave both
    // alone.
    if (type == Save::ObserverType::PassRewarded || type == Save::ObserverType::ShopProductBuy) {
        Redraw();
    }
}

void BattlePassRewardView::Redraw()
{
    Engine::GameObject& self = GetGameObject();
    self.FindRequired("Check").SetActive(Save::UserDB::Buy().Get().IsPassRewarded(IsPremium, _id));
    // The lock is optional, unlike "Check", and on a free reward it is switched off.
    if (Engine::GameObject* lock = self.Find("Lock")) {
        lock->SetActive(IsPremium && !Save::UserDB::Buy().HavePremiumPass());
    }
}

} // namespace Screens
