#pragma once

#include "game/battle/session/IBattleEvents.h"

#include <optional>

namespace Engine {
class World;
}

namespace Game::Battle {

// Who deals the hits being dealt now: a unit's attack or a side's spell. Set for the
// length of one strike, so that whoever hears a hit can tell where it came from; hits
// of lingering effects (poison, skills) come with none.
struct Striker {
    bool IsMine = true;
    // The striking unit, or none for a spell.
    std::optional<UnitTag> Unit;
    // The spell's trait id, or 0 for a unit.
    int SpellId = 0;

    static Striker OfUnit(UnitTag unit) { return Striker { unit.IsMine, unit, 0 }; }
    static Striker OfSpell(bool isMine, int spellId) { return Striker { isMine, std::nullopt, spellId }; }
};

// Names the striker of the hits dealt while it lives; strikes may nest.
class StrikeScope {
public:
    StrikeScope(Engine::World& world, const Striker& striker);
    StrikeScope(const StrikeScope&) = delete;
    StrikeScope& operator=(const StrikeScope&) = delete;
    ~StrikeScope();

    // The striker of the hit being dealt now, if one is named.
    static const std::optional<Striker>& Current(Engine::World& world);

private:
    Engine::World& _world;
    std::optional<Striker> _outer;
};

} // namespace Game::Battle
