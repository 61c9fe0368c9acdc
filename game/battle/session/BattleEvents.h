#pragma once

#include "engine/core/System.h"
#include "game/battle/session/BattleEventsFanout.h"
#include "game/battle/session/IBattleEvents.h"

#include <vector>

namespace Engine {
class World;
}

namespace Game::Battle {

// Where a world's battle reports its events: the attached sink, or nowhere, and every
// watcher after it. One per world; a caller reports through Of(world) and never keeps
// the sink.
class BattleEvents final : public Engine::System {
public:
    explicit BattleEvents(Engine::World& world);

    static IBattleEvents& Of(Engine::World& world);

    // `sink` must outlive its attachment; null detaches.
    void Attach(IBattleEvents* sink);
    // Watchers hear every event after the attached sink; each must outlive its watch.
    void Watch(IBattleEvents& watcher);
    void Unwatch(IBattleEvents& watcher);
    IBattleEvents& Get();

private:
    void Rebuild();

    IBattleEvents* _sink = nullptr;
    std::vector<IBattleEvents*> _watchers;
    // The sink and the watchers, when there is more than one to tell.
    BattleEventsFanout _fanout;
};

} // namespace Game::Battle
