#pragma once

#include "engine/core/System.h"
#include "game/battle/session/IBattleEvents.h"

namespace Engine {
class World;
}

namespace Game::Battle {

// Where a world's battle reports its events: the attached sink, or nowhere. One per
// world; a caller reports through Of(world) and never keeps the sink.
class BattleEvents final : public Engine::System {
public:
    explicit BattleEvents(Engine::World& world);

    static IBattleEvents& Of(Engine::World& world);

    // `sink` must outlive its attachment; null detaches.
    void Attach(IBattleEvents* sink) { _sink = sink; }
    IBattleEvents& Get();

private:
    IBattleEvents* _sink = nullptr;
};

} // namespace Game::Battle
