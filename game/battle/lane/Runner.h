#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace Engine {
class GameObject;
}

namespace Game::Battle {

class Positioner;
class RunningEffector;

// Moves a hero along the lane in the physics step; speeds are world units per second,
// signed by side (the player's heroes run toward larger x).
class Runner : public Engine::Component {
public:
    void Awake() override;
    void FixedUpdate() override;

    void Enabling(bool isMine, float maxRunSpeed);
    void SetRun();
    void SetRunStop(bool addToLine);
    void SetRunSpeed(float percent);
    void OutFromLine();
    void SetFxParent(Engine::GameObject& fxParent);

    bool IsRunning() const { return _isRunning; }
    float GetRunSpeed() const { return _maxRunSpeed; }
    RunningEffector& GetEffector() const { return *_effector; }
    Positioner& GetPositioner() const { return *_positioner; }

private:
    RunningEffector* _effector = nullptr;
    Positioner* _positioner = nullptr;
    float _maxRunSpeed = 0;
    bool _isRunning = false;
    float _originalRunSpeed = 0;
    bool _isMine = false;
    Engine::Vec2 _movingPosition;
};

} // namespace Game::Battle
