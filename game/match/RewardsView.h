#pragma once

#include "game/match/ISelection.h"
#include "game/ui/views/View.h"

#include <vector>

namespace Game::Match {

class RewardsBoxView;

// The result's gold boxes after a win (or the no-rewards line after a loss): one box
// may be opened per deal; the buttons below show once it is.
class RewardsView : public UI::View, public ISelection<RewardsBoxView> {
public:
    void Awake() override;

    void Set(bool isWin);
    // A new deal: the box values in a random order, every box closed, the buttons hidden.
    void SetRewardBoxes();

    std::vector<RewardsBoxView*> GetSelection() const override { return _selections; }
    void AddToSelection(RewardsBoxView& adding) override;
    // A choice is final: both fail.
    void RemoveFromSelection(RewardsBoxView& removing) override;
    bool CanAddMore() const override { return _selections.empty(); }
    bool CanRemoveMore() const override;

    const std::vector<RewardsBoxView*>& Boxes() const { return _boxes; }

private:
    void MakeRewards();

    Engine::GameObject* _yesRewards = nullptr;
    Engine::GameObject* _noRewards = nullptr;
    Engine::GameObject* _goNextObjs = nullptr;
    std::vector<RewardsBoxView*> _boxes;
    std::vector<RewardsBoxView*> _selections;
};

} // namespace Game::Match
