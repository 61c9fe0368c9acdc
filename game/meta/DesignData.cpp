/*
 * Sets up a game's design data and finds the one that belongs to the running game. Construction
 * only stores references and loads no table, so the resources, preferences and generator must
 * outlive the object.
 */
#include "game/meta/DesignData.h"

#include "engine/core/World.h"
#include "game/context/GameContext.h"

namespace Meta {

DesignData::DesignData(const Engine::Resources& resources, Engine::Preferences& preferences, Engine::Random& random)
    : _resources(resources)
    , _preferences(preferences)
    , _random(random)
{
}

DesignData::DesignData(Engine::World& world)
    : DesignData(world.GetResources(), world.GetPreferences(), world.GetRandom())
{
}

DesignData& DesignData::Current()
{
    DesignData* data = Context::GameContext::FindRunning<DesignData>();
    if (data == nullptr) {
        Engine::Fatal("design data used with no game running");
    }
    return *data;
}

// Lets code that may run outside a game check first, since Current() is fatal there.
bool DesignData::HasCurrent()
{
    return Context::GameContext::FindRunning<DesignData>() != nullptr;
}

} // namespace Meta
