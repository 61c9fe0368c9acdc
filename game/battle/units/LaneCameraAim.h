#pragma once

#include "game/battle/units/IAimButton.h"

namespace Engine {
class World;
}

namespace Game::Battle {

// The aim of a battle without an aim button: it never follows on its own, follows the
// player's front hero when asked, and lets the camera go of a hero that leaves. Without
// a battle camera in the world it does nothing.
class LaneCameraAim final : public IAimButton {
public:
    explicit LaneCameraAim(Engine::World& world)
        : _world(world)
    {
    }

    // The camera moves every aim shares.
    static void FollowFrontHero(Engine::World& world);
    static void LetGo(Engine::World& world, Engine::GameObject& hero);

    bool IsFollowMode() const override { return false; }
    void FollowCharacter() override { FollowFrontHero(_world); }
    void StopFollow(Engine::GameObject& hero) override { LetGo(_world, hero); }

private:
    Engine::World& _world;
};

} // namespace Game::Battle
