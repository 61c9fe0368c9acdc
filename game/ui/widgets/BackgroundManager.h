#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/widgets/Background.h"

namespace Engine {
class GameObject;
class Random;
} // namespace Engine

namespace UI {

// Picks and shows the battle background when the battle starts, and gives it back to
// the pool when the battle scene ends. One instance per world.
class BackgroundManager : public Engine::Component {
public:
    static BackgroundManager* Instance(Engine::World& world);

    // The tutorial always fights on the field; otherwise each of the four is as likely.
    static Background Choose(bool needTutorial, Engine::Random& random);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Change();
    Engine::GameObject* GetShown() const { return _shown.Get(); }

private:
    Engine::Ref<Engine::GameObject> _shown;
};

// On a background object: hides it and gives it back to the pool.
class BackgroundReturner : public Engine::Component {
public:
    void ReturnIt();
};

} // namespace UI
