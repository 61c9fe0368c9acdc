#pragma once

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

namespace Game::Battle {

class HpSetter;

// Puts a unit on its side: the physics layers of its boxes, its bar colour and its facing.
class SideSelector : public Engine::Component {
public:
    void Awake() override;

    // secondLook: the unit's other drawing on that side, where it has one.
    void Enabling(bool isMine, bool secondLook = false);

private:
    Engine::GameObject* _sprite = nullptr;
    Engine::GameObject* _attackColliderObj = nullptr;
    Engine::GameObject* _bodyColliderObj = nullptr;
    HpSetter* _hpSetter = nullptr;
};

} // namespace Game::Battle
