/*
 * Shows how full the piggy bank is, as two gold amounts, a percentage and a bar, all worked out
 * from one reading of the save data. It draws on enabling and again on each piggy notification,
 * and watches the buy data only while enabled.
 */
#include "game/screens/piggy/PiggyBankPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/NumberText.h"
#include "game/save/TextFormat.h"
#include "game/save/UserDB.h"

namespace Screens {

void PiggyBankPopup::WhenEnabled()
{
    if (Save::UserDB::IsLoaded()) {
        _watch.Watch(Save::UserDB::Buy().Get());
        Redraw();
    }
    PopupHaveOpener::WhenEnabled();
}

void PiggyBankPopup::WhenDisabled()
{
    _watch.Clear();
    PopupHaveOpener::WhenDisabled();
}

void PiggyBankPopup::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::Piggy) {
        Redraw();
    }
}

void PiggyBankPopup::Redraw()
{
    Engine::GameObject& self = GetGameObject();
    const int max = Meta::BaseRepository::GetMaxPiggyBank();
    const int gold = Save::UserDB::Buy().GetPiggyGold();
    // The cast keeps the fraction that integer division would lose: 1500 of 6000 gives 0.25. A
    // maximum of 0 or less counts as empty, which avoids dividing by zero.
    const double ratio = max > 0 ? static_cast<double>(gold) / max : 0.0;
    self.FindRequired("TextMax").GetComponent<Engine::UI::Text>()->SetText(Meta::FormatThousands(max));
    self.FindRequired("TextGold").GetComponent<Engine::UI::Text>()->SetText(Meta::FormatThousands(gold));
    self.FindRequired("TextRatio").GetComponent<Engine::UI::Text>()->SetText(Save::WholePercent(ratio));
    if (auto* slider = self.FindRequired("Slider").GetComponent<Engine::UI::Slider>()) {
        // The bar only displays the ratio, so it is set without raising its change event.
        slider->SetValueWithoutNotify(static_cast<float>(ratio));
    }
}

} // namespace Screens
