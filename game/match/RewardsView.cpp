/*
 * Deals gold to the boxes after a win and acts as the selection they share. A deal empties the
 * selection, which allows one box to be opened; that box reports back through AddToSelection,
 * which shows the buttons and greys the others. MoreChestButton calls SetRewardBoxes again for an
 * extra deal.
 */
#include "game/match/RewardsView.h"

#include "engine/core/GameObject.h"
#include "game/match/ChildPart.h"
#include "game/match/RewardCalculator.h"
#include "game/match/RewardsBoxView.h"
#include "game/match/random/ListAlgorithms.h"
#include "game/match/random/WorldDraws.h"
#include "game/meta/DesignData.h"

#include <algorithm>
#include <stdexcept>

namespace Game::Match {

namespace {

constexpr const char* NoCancelMessage = "리워드 취소는 불가능합니다.";

} // namespace

void RewardsView::Awake()
{
    _yesRewards = &ChildObject(*this, "Rewards");
    _noRewards = &ChildObject(*this, "TextNoRewards_805");
    Engine::GameObject* parent = GetGameObject().GetParent();
    // The buttons are a sibling and not a child, so the lookup goes through the parent. A missing
    // parent and a missing 'Buttons' end in the same fatal error.
    _goNextObjs = parent == nullptr ? nullptr : parent->Find("Buttons");
    if (_goNextObjs == nullptr) {
        Engine::Fatal("'{}' needs a sibling 'Buttons'", GetGameObject().GetName());
    }
    for (std::size_t index = 0; index < _yesRewards->GetChildCount(); ++index) {
        if (auto* box = _yesRewards->GetChild(index).GetComponent<RewardsBoxView>()) {
            _boxes.push_back(box);
        }
    }
    View::Awake();
}

void RewardsView::Set(bool isWin)
{
    _selections.clear();
    _yesRewards->SetActive(isWin);
    _noRewards->SetActive(!isWin);
    // After a loss there is no box to open, so the buttons show at once; after a win they wait for
    // a choice.
    _goNextObjs->SetActive(!isWin);
    if (isWin) {
        MakeRewards();
    }
    // Shown by the phase button.
    SetOn(false);
}

void RewardsView::MakeRewards()
{
    for (RewardsBoxView* box : _boxes) {
        // Wired before the deal on each win. The setter replaces the former callback, so repeated
        // results do not stack up calls.
        box->SetSelection(*this);
        box->SetOnSelected([this](RewardsBoxView& chosen) { AddToSelection(chosen); });
    }
    SetRewardBoxes();
}

void RewardsView::SetRewardBoxes()
{
    _goNextObjs->SetActive(false);
    _selections.clear();
    const std::vector<int> values = RewardCalculator::GetRewards();
    // The smaller size keeps the index within the boxes: 3 values and 2 boxes deal 2.
    const int count = static_cast<int>(std::min(values.size(), _boxes.size()));
    WorldDraws draws(Meta::DesignData::Current().GetRandom());
    const std::vector<int> dealt = ListAlgorithms::GetExclusiveSelection(draws, values, count);
    for (int index = 0; index < count; ++index) {
        _boxes[static_cast<std::size_t>(index)]->Set(dealt[static_cast<std::size_t>(index)]);
    }
}

void RewardsView::AddToSelection(RewardsBoxView& adding)
{
    // From here on CanAddMore is false, which makes the boxes refuse further clicks until the next
    // deal.
    _selections.push_back(&adding);
    _goNextObjs->SetActive(true);
    for (RewardsBoxView* box : _boxes) {
        if (box != &adding) {
            box->ShowNotChosen();
        }
    }
}

void RewardsView::RemoveFromSelection(RewardsBoxView&)
{
    throw std::logic_error(NoCancelMessage);
}

bool RewardsView::CanRemoveMore() const
{
    throw std::logic_error(NoCancelMessage);
}

} // namespace Game::Match
