#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

namespace Game::Match {

// The announcement of a cast on its side's spell popup: the spell's picture and
// name on a band across the screen, shown for the length of its animation.
class SpellEffectUI final : public Engine::Component {
public:
    static constexpr double AnimationSeconds = 1.6;

    // `spellId` is the spell's trait id: its picture goes on the band.
    void Set(int spellId, const std::string& name);
    void OnAnimationDone();

private:
    Engine::Routine Play();
};

} // namespace Game::Match
