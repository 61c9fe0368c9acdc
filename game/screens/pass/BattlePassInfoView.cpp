/*
 * Draws the pass summary once per enable from the buy records and does not watch them, so a change
 * shows at the next enable. Either "HaveReward" or "NoReward" is active, and the step, points and
 * slider belong to the second.
 */
#include "game/screens/pass/BattlePassInfoView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/meta/StringRepository.h"
#include "game/save/UserDB.h"

#include <fmt/format.h>

namespace Screens {

namespace {

constexpr int AllCompleteTextId = 271;

} // namespace

void BattlePassInfoView::WhenEnabled()
{
    if (!Save::UserDB::IsLoaded()) {
        return;
    }
    Engine::GameObject& self = GetGameObject();
    const Save::BuyRepository::PassProgress progress = Save::UserDB::Buy().GetPassProgress();
    const bool reward = Save::UserDB::Buy().HaveAnyPassReward();
    self.FindRequired("HaveReward").SetActive(reward);
    Engine::GameObject& noReward = self.FindRequired("NoReward");
    noReward.SetActive(!reward);
    // The texts below are filled even while "NoReward" is hidden. With 30 of 100 points the second
    // one reads "30 / 100", the 30 in colour.
    noReward.FindRequired("TextStep")
        .GetComponent<Engine::UI::Text>()
        ->SetText(
            progress.AllComplete ? Meta::StringRepository::Get(AllCompleteTextId) : std::to_string(progress.Step));
    noReward.FindRequired("TextProgress")
        .GetComponent<Engine::UI::Text>()
        ->SetText(fmt::format("<color=#ffad37>{}</color> / {}", progress.Points, progress.NeedPoints));
    // The slider may be absent, and setting it without notifying keeps its change listeners quiet.
    if (auto* slider = noReward.FindRequired("ImageProgressBarBG/ProgressSlider").GetComponent<Engine::UI::Slider>()) {
        slider->SetValueWithoutNotify(static_cast<float>(progress.Fill));
    }
}

} // namespace Screens
