#pragma once

namespace Engine {
class GameObject;
class World;
} // namespace Engine

namespace Game::Battle {

class BattleManager;
class King;

// The battle's scene tree without the match-flow screens: the object pool, the effect
// and damage-number spawners, both
// Kings at the lane's ends, the two spawn points and the battle manager. The player's
// side is on the left and advances toward larger x.
struct BattleLane {
    static constexpr float MyKingX = -10.0F;
    static constexpr float YourKingX = 10.0F;
    // Heroes appear a little in front of their King.
    static constexpr float SpawnOffset = 1.0F;
    // The King templates; each King reads its id from player data when it starts.
    static constexpr const char* MyKingTemplate = "MyKing";
    static constexpr const char* YourKingTemplate = "YourKing";
    // The camera's view: half its height in world units, and its height over the lane.
    // The lane is wider than one view, so the camera drags and follows along it.
    static constexpr float CameraHalfHeight = 5.0F;
    static constexpr float CameraY = 1.5F;
    // How far beyond each King the camera may still show.
    static constexpr float CameraMargin = 2.5F;

    Engine::GameObject* Root = nullptr;
    Engine::GameObject* MineParent = nullptr;
    Engine::GameObject* EnemyParent = nullptr;
    King* MyKing = nullptr;
    King* YourKing = nullptr;
    BattleManager* Manager = nullptr;

    // What a world needs before a lane can be built: the unit components (unless
    // registered already), the pooled templates and the lane's physics layers.
    static void PrepareWorld(Engine::World& world);
    // Builds the tree under a new root object named "Battle" of the loaded scene.
    static BattleLane Build(Engine::World& world);
    // The battle camera ("Main Camera" under the root), dragged along the lane or
    // following a hero between markers just beyond the Kings; it starts at the left end.
    Engine::GameObject& AddCamera() const;
};

} // namespace Game::Battle
