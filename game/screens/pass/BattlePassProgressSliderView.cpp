/*
 * Sizes, fills and moves the bar behind the pass list. Awake finds the list two parents up and
 * sets the width from the step count, WhenEnabled sets the fill through Value, and LateUpdate
 * shifts the bar with the list's scroll position.
 */
#include "game/screens/pass/BattlePassProgressSliderView.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "game/meta/PassRepository.h"
#include "game/save/UserDB.h"

namespace Screens {

namespace {

constexpr float StepLength = 284.0f;
// Half of StepWidth (294), not half of the 284 counted per step.
constexpr float HalfStep = 147.0f;
constexpr float Margin = 10.0f;

// The length of the bar up to step `n`: to the middle of its marker, or to the end of
// the bar for the whole track.
float Length(int n, bool isTotal)
{
    if (n <= 0) {
        return 0.0f;
    }
    return static_cast<float>(n) * StepLength - (isTotal ? 0.0f : HalfStep) + Margin;
}

} // namespace

float BattlePassProgressSliderView::Value(const Save::BuyRepository::PassProgress& progress, int stepCount)
{
    if (progress.AllComplete) {
        return 1.0f;
    }
    const float total = Length(stepCount, true);
    // With no steps the length is 0, and this return avoids dividing by it.
    if (total <= 0.0f) {
        return 0.0f;
    }
    // Example for step 4 of 10, half filled: three finished steps give 3 * 284 - 147 + 10 = 715,
    // the half step adds 142, and 857 / 2850 is about 0.30.
    return (Length(progress.Step - 1, false) + static_cast<float>(progress.Fill) * StepLength) / total;
}

void BattlePassProgressSliderView::Awake()
{
    _slider = GetComponent<Engine::UI::Slider>();
    Engine::GameObject* content = GetGameObject().GetParent();
    Engine::GameObject* list = content == nullptr ? nullptr : content->GetParent();
    _list = list == nullptr ? nullptr : list->GetComponent<Engine::UI::ScrollList>();
    if (!_slider || !_list) {
        Engine::Fatal("pass bar '{}' needs a Slider and a ScrollList two levels up", GetGameObject().GetName());
    }
    auto& rect = GetGameObject().GetOrAddComponent<Engine::UI::RectTransform>();
    // Anchors and pivot share the left middle, so the bar extends to the right from there; ten
    // steps make it 2940 units wide.
    rect.AnchorMin = { 0.0f, 0.5f };
    rect.AnchorMax = { 0.0f, 0.5f };
    rect.Pivot = { 0.0f, 0.5f };
    rect.SizeDelta = { static_cast<float>(Meta::PassRepository::GetCount()) * StepWidth, Height };
    View::Awake();
}

void BattlePassProgressSliderView::WhenEnabled()
{
    if (!Save::UserDB::IsLoaded() || !_slider) {
        return;
    }
    _slider->SetValueWithoutNotify(Value(Save::UserDB::Buy().GetPassProgress(), Meta::PassRepository::GetCount()));
}

void BattlePassProgressSliderView::LateUpdate()
{
    Engine::UI::ScrollList* list = _list.Get();
    auto* rect = GetGameObject().GetComponent<Engine::UI::RectTransform>();
    if (list == nullptr || rect == nullptr) {
        return;
    }
    // Scrolling forward moves the content left, hence the minus: a position of 588 puts the bar at
    // x = -588, two cells over. The height stays as it was.
    rect->AnchoredPosition = { -list->GetScrollPosition(), rect->AnchoredPosition.y };
}

} // namespace Screens
