/*
 * Draws the season, step and points from the buy records and runs a countdown to the season's end.
 * Set does both, and the countdown calls Set again when it runs out, which starts the next
 * countdown. The handle in _timer ties the two together, so that one countdown runs at a time.
 */
#include "game/screens/pass/BattlePassPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/meta/StringRepository.h"
#include "game/save/PlayerState.h"
#include "game/save/UserDB.h"
#include "game/screens/pass/PassTimeText.h"

#include <fmt/format.h>

#include <chrono>

namespace Screens {

namespace {

constexpr int SeasonTextId = 263;
constexpr int StepTextId = 264;
constexpr int AllCompleteTextId = 271;
constexpr auto MinuteCountdownLimit = std::chrono::minutes(5);

// Zero or negative once the end date has passed, measured on the player state's clock.
Values::TimeSpan TimeLeft()
{
    return Save::UserDB::Buy().GetPassEndDate() - Save::PlayerState::Current().GetClock().GetNow();
}

} // namespace

void BattlePassPopup::WhenEnabled()
{
    if (Save::UserDB::IsLoaded()) {
        Set();
    }
    PopupHaveOpener::WhenEnabled();
}

void BattlePassPopup::Set()
{
    Engine::GameObject& self = GetGameObject();
    const Save::BuyRepository::PassProgress progress = Save::UserDB::Buy().GetPassProgress();
    // The season is padded to two digits: 3 becomes "03".
    self.FindRequired("Season/TextSeason")
        .GetComponent<Engine::UI::Text>()
        ->SetText(Meta::StringRepository::GetWithFormat(
            SeasonTextId, fmt::format("{:02}", Save::UserDB::Buy().GetMyPassSeason())));
    self.FindRequired("Season/Progress/TextStep")
        .GetComponent<Engine::UI::Text>()
        ->SetText(progress.AllComplete ? Meta::StringRepository::Get(AllCompleteTextId)
                                       : Meta::StringRepository::GetWithFormat(StepTextId, progress.Step));
    self.FindRequired("Season/Progress/TextProgress")
        .GetComponent<Engine::UI::Text>()
        ->SetText(fmt::format("<color=#ffad37>{}</color> / {}", progress.Points, progress.NeedPoints));
    if (auto* slider = self.FindRequired("Season/Progress").GetComponent<Engine::UI::Slider>()) {
        slider->SetValueWithoutNotify(static_cast<float>(progress.Fill));
    }
    // Set can run again while a countdown is going, so the old one is stopped first; otherwise two
    // would write the same text.
    StopRoutine(_timer);
    _timer = StartRoutine(RemainingTime());
}

// Minutes (rounded up) while more than five are left, then minutes and seconds; at the
// end the next season starts and the popup redraws for it.
Engine::Routine BattlePassPopup::RemainingTime()
{
    using namespace std::chrono;
    Engine::UI::Text* text = GetGameObject().FindRequired("Season/TextTime").GetComponent<Engine::UI::Text>();
    Values::TimeSpan left = TimeLeft();
    // Adding a minute to a broken one rounds the whole minutes up: 12 min 30 s becomes 13 min 30 s
    // and counts as 13, while exactly 12 min stays 12.
    if (duration_cast<seconds>(left).count() % 60 != 0) {
        left += minutes(1);
    }
    while (left > MinuteCountdownLimit) {
        text->SetText(PassTimeText(left, false));
        co_await Wait(60.0);
        left -= minutes(1);
    }
    // Read afresh, because the value above may carry the added minute and the waits need not match
    // the clock exactly.
    left = TimeLeft();
    while (left > Values::TimeSpan::zero()) {
        text->SetText(PassTimeText(left, true));
        co_await Wait(1.0);
        left -= seconds(1);
    }
    // The season check comes before Set, so that the redraw and its new countdown read the records
    // as the check leaves them.
    Save::UserDB::Buy().CheckPassSeason();
    Set();
}

} // namespace Screens
