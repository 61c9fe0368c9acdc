#pragma once

#include "game/battle/presentation/ParticleSpawner.h"

namespace Game::Battle {

// On a skill's one-shot effect (a hit, a heal burst): it hides itself `duration`
// seconds after it is shown and always goes back to the spawner's queue. The hero that
// wore it sees it gone and no longer counts it among its effects.
class SkillParticleActivate final : public ParticleActivate {
public:
    SkillParticleActivate() { isInPool = true; }
};

} // namespace Game::Battle
