#pragma once

#include "game/services/ICloudSave.h"

namespace Engine {
class World;
}

namespace Services {

// The player data's cloud save: hands the bytes to the store's saved game of the
// services object. Without one (no login scene has run) the save fails at once.
class StoreCloudSave final : public ICloudSave {
public:
    explicit StoreCloudSave(Engine::World& world)
        : _world(world)
    {
    }
    void SaveGame(const std::vector<std::uint8_t>& bytes, Answer answer) override;

private:
    Engine::World& _world;
};

} // namespace Services
