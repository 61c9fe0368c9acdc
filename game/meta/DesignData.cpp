#include "game/meta/DesignData.h"

#include "engine/core/World.h"

namespace Meta {

namespace {
DesignData* current = nullptr;
}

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

DesignData::~DesignData()
{
    if (current == this) {
        current = nullptr;
    }
}

DesignData& DesignData::Current()
{
    if (current == nullptr) {
        Engine::Fatal("design data used with no game running");
    }
    return *current;
}

bool DesignData::HasCurrent()
{
    return current != nullptr;
}

void DesignData::MakeCurrent()
{
    current = this;
}

} // namespace Meta
