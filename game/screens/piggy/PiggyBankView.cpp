/*
 * Draws the saved gold in the lobby and starts an endless pulse when the bank is full. Enabling
 * starts the watch and draws, and piggy or purchase notifications draw again. Once the product is
 * owned, the view stops watching and switches itself off.
 */
#include "game/screens/piggy/PiggyBankView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/meta/NumberText.h"
#include "game/meta/StringRepository.h"
#include "game/save/UserDB.h"
#include "game/values/ProductId.h"

namespace Screens {

namespace {

constexpr int GoldTextId = 225;

} // namespace

void PiggyBankView::WhenEnabled()
{
    if (Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::Buy().Get());
        Redraw();
    }
}

void PiggyBankView::WhenDisabled()
{
    View::WhenDisabled();
    _watch.Clear();
    // The pulse loops without end, so it has to be killed here; clearing the flag as well lets the
    // next enabling start it again if the bank is still full.
    GetWorld().GetSystem<Engine::Tweens>().Kill(GetGameObject());
    _pulsing = false;
}

void PiggyBankView::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::Piggy || type == Save::ObserverType::ShopProductBuy) {
        Redraw();
    }
}

void PiggyBankView::Redraw()
{
    Engine::GameObject& self = GetGameObject();
    // Ownership is tested before anything is drawn, so a bought bank neither updates its text nor
    // starts a pulse.
    if (Save::UserDB::Buy().HaveProduct(Meta::ProductType::OnceInAccount, Values::ProductId::piggyBankId)) {
        _watch.Clear();
        SetOn(false);
        return;
    }
    self.FindRequired("TextGold")
        .GetComponent<Engine::UI::Text>()
        ->SetText(Meta::StringRepository::GetWithFormat(
            GoldTextId, Meta::FormatThousands(Save::UserDB::Buy().GetPiggyGold())));
    const bool full = Save::UserDB::Buy().IsPiggyFull();
    self.FindRequired("Full").SetActive(full);
    // Several notifications can arrive while the bank is full; the flag keeps each of them from
    // adding another scale tween on the same object.
    if (full && !_pulsing) {
        _pulsing = true;
        GetWorld()
            .GetSystem<Engine::Tweens>()
            .Scale(self, PulseScale, PulseSeconds)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

} // namespace Screens
