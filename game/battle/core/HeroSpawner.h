#pragma once

namespace Engine {
class GameObject;
class World;
} // namespace Engine

namespace Game::Battle {

class Character;

// The one way a hero of either side comes onto the lane: a pooled hero object for the
// hero id under `parent`, set up with its identifier, star grade and level (which also
// registers it). The player's summons and the opponent's both pass through here.
class HeroSpawner {
public:
    HeroSpawner() = delete;

    static Character& Spawn(
        Engine::World& world, bool isMine, int identifier, int id, int star, int level, Engine::GameObject* parent);
};

} // namespace Game::Battle
