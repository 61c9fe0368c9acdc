/*
 * Shows the energy count against its cap and runs a countdown while energy is below it. Enabling
 * registers with the currency, level and trait subjects, whose notices lead through UpdateStatus
 * to Redraw. Redraw recomputes everything from the saved data and replaces the running countdown.
 */
#include "game/screens/currency/EnergyView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/save/EnergyCalculator.h"
#include "game/save/PlayerState.h"
#include "game/save/UserDB.h"

#include <fmt/format.h>

namespace Screens {

namespace {

// Trait 17 raises the energy cap.
constexpr int EnergyCapTraitId = 17;

} // namespace

std::string EnergyView::CountdownText(std::int64_t seconds)
{
    // Only the seconds are padded: 65 gives "1:05" and 600 gives "10:00".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void EnergyView::Awake()
{
    Engine::GameObject& self = GetGameObject();
    _energy = self.FindRequired("TextEnergy").GetComponent<Engine::UI::Text>();
    _charging = &self.FindRequired("ChargingCoolTime");
    _chargingText = _charging->GetComponentInChildren<Engine::UI::Text>(true);
    View::Awake();
}

void EnergyView::WhenEnabled()
{
    // Without loaded player data there are no subjects to register with and nothing to draw.
    if (!Save::UserDB::IsLoaded()) {
        return;
    }
    _watch.Watch(Save::UserDB::Currency().Get());
    _watch.Watch(Save::UserDB::Level().Get());
    _watch.Watch(Save::UserDB::TraitPoint().Get(EnergyCapTraitId));
    Redraw();
}

void EnergyView::WhenDisabled()
{
    View::WhenDisabled();
    _watch.Clear();
}

void EnergyView::UpdateStatus(Save::ObserverType type)
{
    if (type == Save::ObserverType::Energy || type == Save::ObserverType::AccountLevel
        || type == Save::ObserverType::Trait) {
        Redraw();
    }
}

void EnergyView::Redraw()
{
    const int energy = Save::UserDB::Currency().GetEnergy();
    const int cap = Save::EnergyCalculator::GetMaxEnergy();
    if (auto* text = _energy.Get()) {
        text->SetText(fmt::format("{} / {}", energy, cap));
    }
    // The old countdown must end first, or two routines would write different times into the same
    // text.
    StopRoutine(_countdown);
    _countdown = {};
    const bool charging = energy < cap;
    if (auto* node = _charging.Get()) {
        node->SetActive(charging);
    }
    if (!charging) {
        return;
    }
    // Blanked so that no earlier time stays visible if the new countdown starts at zero and writes
    // nothing.
    if (auto* text = _chargingText.Get()) {
        text->SetText("");
    }
    _countdown = StartRoutine(
        Countdown(Save::EnergyCalculator::GetEnergyChargeSeconds(Save::PlayerState::Current().GetClock().GetNow())));
}

// Counts down once a second from the time the recharge timer has left; the next grant
// notifies and starts a fresh count, so the last second shown is 0:01.
Engine::Routine EnergyView::Countdown(std::int64_t seconds)
{
    // Starting from 3, this writes 0:03, 0:02 and 0:01, then ends and leaves the last text
    // standing.
    for (; seconds > 0; --seconds) {
        if (auto* text = _chargingText.Get()) {
            text->SetText(CountdownText(seconds));
        }
        co_await Wait(1.0);
    }
}

} // namespace Screens
