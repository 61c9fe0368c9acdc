#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

namespace Game::Match {

// The announcement of a cast on its side's spell popup: the spell's name and the
// King casting, shown for the length of its animation.
class SpellEffectUI final : public Engine::Component {
public:
    static constexpr double AnimationSeconds = 1.6;

    void Set(const std::string& name);
    void OnAnimationDone();

private:
    Engine::Routine Play();
};

} // namespace Game::Match
