#pragma once

#include "engine/core/System.h"

namespace Engine {
class World;
}

namespace Game::Battle {

class ISkillLane;

// The lane that heroes hand to their skills at each summon, attached by whoever runs
// the battle. Heroes summoned while none is attached fight without their skills.
class SkillLaneSlot final : public Engine::System {
public:
    using Engine::System::System;

    static ISkillLane* Of(Engine::World& world);
    // A lane with nothing on it, for a hero set up without a skill.
    static ISkillLane& None();

    // `lane` must outlive its attachment; null detaches.
    void Attach(ISkillLane* lane) { _lane = lane; }

private:
    ISkillLane* _lane = nullptr;
};

} // namespace Game::Battle
