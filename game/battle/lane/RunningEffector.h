#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"

namespace Engine {
class Presentation;
}

namespace Game::Battle {

// Footsteps behind a running hero, left under the node its effects ride on.
class RunningEffector : public Engine::Component {
public:
    static constexpr Engine::Vec2 NormalSize { 1.0f, 1.0f };
    static constexpr Engine::Vec2 LargeSize { 1.7f, 1.7f };
    static constexpr double FastStep = 0.1;
    static constexpr double SlowStep = 0.2;
    // A normal run starts with this many quick steps before it settles.
    static constexpr int QuickStartSteps = 4;

    void Awake() override;
    // Leaves footsteps while the run lasts, when the world is shown.
    void ShowEffect();
    void StopEffect();
    void SetSize(bool isLarge);
    void SetParent(Engine::GameObject& parent) { _fxParent = &parent; }

    bool IsLarge() const { return _isLarge; }
    Engine::Vec2 GetSize() const { return _size; }
    bool IsShowing() const { return static_cast<bool>(_routine); }

private:
    Engine::Routine Steps();

    Engine::Presentation* _presentation = nullptr;
    Engine::Vec2 _size = NormalSize;
    bool _isLarge = false;
    Engine::Ref<Engine::GameObject> _fxParent;
    Engine::RoutineHandle _routine;
};

} // namespace Game::Battle
