#pragma once

#include "game/match/ScoreChange.h"
#include "game/ui/views/View.h"

namespace Engine::UI {
class Text;
}

namespace Game::Match {

// The score part of the result: the change earned, the rank-down warning, and the
// score counted from where it was to where it goes.
class ResultScoreView : public UI::View {
public:
    void Awake() override;
    void WhenDisabled() override;

    // Read before the result is applied: the count starts at the score the match began with.
    void Set(const ScoreChange& score);

private:
    Engine::Routine CountRoutine(ScoreChange score);

    Engine::UI::Text* _scoreText = nullptr;
    Engine::UI::Text* _scoreGainText = nullptr;
    Engine::GameObject* _rankDownObj = nullptr;
};

} // namespace Game::Match
