/*
 * Adds the two opponent components to the object it is given, or reuses those already there, and
 * passes on the draws when it has some. Both should get the same object, because AIManager finds
 * the traits on its own.
 */
#include "game/match/opponent/OpponentFactory.h"

#include "engine/core/GameObject.h"
#include "game/match/opponent/AIManager.h"
#include "game/match/opponent/AITraitManager.h"

namespace Game::Match {

Battle::IAIManager& OpponentFactory::CreateAIManager(Engine::GameObject& manager)
{
    auto& ai = manager.GetOrAddComponent<AIManager>();
    if (_draws != nullptr) {
        ai.SetDraws(*_draws);
    }
    return ai;
}

Battle::IAITraitManager& OpponentFactory::CreateAITraitManager(Engine::GameObject& manager)
{
    auto& traits = manager.GetOrAddComponent<AITraitManager>();
    if (_draws != nullptr) {
        traits.SetDraws(*_draws);
    }
    return traits;
}

} // namespace Game::Match
