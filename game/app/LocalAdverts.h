#pragma once

#include "game/services/adverts/LocalAdvertService.h"
#include "game/services/adverts/RewardedAdAPI.h"

#include <cstdint>
#include <optional>

namespace Engine {
class World;
}

namespace Screens {
class AdvertScreen;
}

namespace App {

// The game's rewarded adverts on this machine: the in-game advert screen, our own
// advert service playing on it, and the RewardedAdAPI the screens use. A request still
// waiting for an advert is dropped when its scene goes.
class LocalAdverts {
public:
    explicit LocalAdverts(Engine::World& world);
    LocalAdverts(const LocalAdverts&) = delete;
    LocalAdverts& operator=(const LocalAdverts&) = delete;
    ~LocalAdverts();

    Services::RewardedAdAPI& GetAPI() { return *_api; }
    Screens::AdvertScreen& GetScreen() { return _screen; }

private:
    Engine::World& _world;
    Screens::AdvertScreen& _screen;
    Services::LocalAdvertService _service;
    std::optional<Services::RewardedAdAPI> _api;
    std::uint64_t _sceneListener = 0;
};

} // namespace App
