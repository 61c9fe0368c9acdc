#pragma once

#include "engine/core/Random.h"
#include "game/match/random/IMatchDraws.h"

namespace Game::Match {

// Draws from a generator the caller keeps alive: the world's seeded one in a match.
class WorldDraws final : public IMatchDraws {
public:
    explicit WorldDraws(Engine::Random& random)
        : _random(random)
    {
    }

    double Value() override { return _random.Value(); }
    int Range(int min, int max) override { return _random.Range(min, max); }
    float Range(float min, float max) override { return _random.Range(min, max); }

private:
    Engine::Random& _random;
};

} // namespace Game::Match
