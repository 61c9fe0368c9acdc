#pragma once

#include "engine/core/Object.h"
#include "game/save/BuyRepository.h"
#include "game/ui/views/View.h"

namespace Engine::UI {
class ScrollList;
class Slider;
} // namespace Engine::UI

namespace Screens {

// The progress bar that runs behind the pass list, under the step markers: one
// stretch per step, filled up to the points reached. It sits in the list's content and
// follows the list's scrolling, so it stays under the markers it belongs to.
class BattlePassProgressSliderView final : public UI::View {
public:
    static constexpr float StepWidth = 294.0f;
    static constexpr float Height = 45.14f;

    // The bar's value for the pass progress over `stepCount` steps: full once every
    // step is complete, else the finished steps' stretch plus the share of the current
    // one, each step counted at 284 units with the first one reaching its marker's middle.
    static float Value(const Save::BuyRepository::PassProgress& progress, int stepCount);

    void Awake() override;
    void WhenEnabled() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::UI::ScrollList> _list;
    Engine::Ref<Engine::UI::Slider> _slider;
};

} // namespace Screens
