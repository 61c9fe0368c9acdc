#pragma once

#include "game/match/ISelection.h"
#include "game/ui/views/View.h"

#include <string>

namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace Game::Match {

// One closed gold box of the result. Opening it pays its gold and the piggy-bank share
// at once and saves; the boxes not chosen then show what they held.
class RewardsBoxView : public UI::View, public ISelector<RewardsBoxView> {
public:
    static constexpr int AlreadyChosenTextId = 6006;
    static constexpr double RevealDelay = 0.6;

    std::string ClosedSprite = "ui/popup/ChestClosed";
    std::string OpenSprite = "ui/popup/ChestOpen";

    void Awake() override;

    void SetOnSelected(std::function<void(RewardsBoxView&)> action) override { _onSelected = std::move(action); }
    // A choice is final: nothing happens on deselection.
    void SetOnDeselected(std::function<void(RewardsBoxView&)>) override { }
    void SetSelection(ISelection<RewardsBoxView>& selection) override { _selection = &selection; }

    // Closed, pressable, holding `reward` gold.
    void Set(int reward);
    void OnButtonClicked();
    // Another box was chosen: grey now, its gold shown a moment later.
    void ShowNotChosen();

    int Reward() const { return _reward; }
    bool IsOpen() const { return _isOpen; }
    bool IsPressable() const;

private:
    void Open();
    void Pay() const;
    Engine::Routine RevealRoutine();

    Engine::UI::Button* _boxBtn = nullptr;
    Engine::UI::Image* _boxView = nullptr;
    Engine::GameObject* _rewardsObj = nullptr;
    Engine::UI::Text* _rewardText = nullptr;
    Engine::GameObject* _selectedEffect = nullptr;
    std::function<void(RewardsBoxView&)> _onSelected;
    ISelection<RewardsBoxView>* _selection = nullptr;
    int _reward = 0;
    bool _isOpen = false;
};

} // namespace Game::Match
