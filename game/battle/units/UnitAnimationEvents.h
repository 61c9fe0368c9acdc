#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/NameId.h"

#include <string_view>

namespace Engine {
class Animator;
}

namespace Game::Battle {

// The clip events every unit's animator sends, whatever the unit. Copies shown on menu
// screens (isNotBattle) play the menu attack loop and ignore the battle events.
class UnitAnimationEvents : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    bool isNotBattle = false;

    void Awake() override;
    void OnAnimationEventId(Engine::NameId name) override;
    // The same, interning the name first.
    void OnAnimationEvent(std::string_view name) override;

    // Fires the queued attack again while one is wanted.
    void CheckAttack();
    void ChangeUIAnimationToAttack();
    void ChangeUIAnimationToIdle();

protected:
    // A battle event of the unit (not CheckAttack); true when the name was known.
    virtual bool OnBattleEvent(Engine::NameId name) = 0;
    virtual void FindUnit() = 0;

private:
    Engine::Animator* _animator = nullptr;
};

} // namespace Game::Battle
