#pragma once

#include "engine/core/Component.h"
#include "game/save/IObserver.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Save {
class Subject;
}

namespace Screens {

// A lobby menu's dot ("Notify"): shown while something there waits for the player.
// It watches its records while its object is active and redraws on what it reacts to.
class MenuNotify : public Engine::Component, public Save::IObserver {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateStatus(Save::ObserverType type) override;

    bool IsDotShown() const;

protected:
    // The records to watch, read when the object becomes active.
    virtual std::vector<Save::Subject*> Watched() const = 0;
    virtual bool Reacts(Save::ObserverType type) const
    {
        static_cast<void>(type);
        return true;
    }
    virtual bool ShouldShow() const = 0;

private:
    void Redraw();

    Engine::GameObject* _dot = nullptr;
    std::vector<Save::Subject*> _watched;
};

} // namespace Screens
