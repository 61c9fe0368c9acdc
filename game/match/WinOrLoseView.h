#pragma once

#include "engine/tween/Tween.h"
#include "game/ui/views/View.h"

#include <array>
#include <string>

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace Engine::UI

namespace Game::Match {

class LevelView;
class MoreChestButton;
class ResultScoreView;
class RewardsView;

// The body of the result: phase 1 with the outcome, the score and the experience bar;
// after a win, phase 2 with the gold boxes, switched back and forth by the phase button.
class WinOrLoseView : public UI::View {
public:
    static constexpr int WinTextId = 802;
    static constexpr int LoseTextId = 803;
    static constexpr double FadeSeconds = 0.25;

    std::array<std::string, 2> TitleSprites { "ui/popup/Badge", "ui/popup/BadgeGrey" };

    void Awake() override;
    void WhenDisabled() override;

    // Reads the player data as it is before the result is applied, for the match
    // played at AI level `aiId`.
    void Set(bool isWin, int aiId);
    void PassPhase();
    bool IsPhase1() const { return _isPhase1; }

private:
    Engine::GameObject* _winParticle = nullptr;
    RewardsView* _rewardsView = nullptr;
    LevelView* _levelView = nullptr;
    Engine::GameObject* _claimBtn = nullptr;
    MoreChestButton* _moreChestBtn = nullptr;
    Engine::GameObject* _rematchingBtn = nullptr;
    Engine::UI::Image* _resultImg = nullptr;
    Engine::UI::Text* _resultText = nullptr;
    Engine::UI::Text* _expPlusText = nullptr;
    ResultScoreView* _scoreView = nullptr;
    Engine::UI::Button* _passPhaseBtn = nullptr;
    Engine::UI::CanvasGroup* _phase1 = nullptr;
    Engine::UI::CanvasGroup* _phase2 = nullptr;
    Engine::TweenHandle _fadeOut;
    Engine::TweenHandle _fadeIn;
    bool _isPhase1 = true;
};

} // namespace Game::Match
