#pragma once

#include "game/battle/core/MatchFlow.h"
#include "game/match/BattlePopupOpener.h"

namespace Game::Match {

// The popups of a practice battle: those of a real match until the end, which shows
// the practice summary instead of the result, and a match page on which nothing is
// recorded.
class PracticePopups final : public Battle::IBattlePopups {
public:
    explicit PracticePopups(Engine::World& world)
        : _world(world)
        , _match(world)
    {
    }

    void OpenMatching() override;
    void OpenFeverMode() override { _match.OpenFeverMode(); }
    void OpenResult(bool isWin) override;
    void StartSpellButton(Engine::GameObject* spellView) override { _match.StartSpellButton(spellView); }

private:
    Engine::World& _world;
    BattlePopupOpener _match;
};

} // namespace Game::Match
