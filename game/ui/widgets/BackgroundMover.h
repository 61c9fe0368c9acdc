#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace UI {

// One parallax layer: moves by the battle camera's movement times its layer's speed.
class BackgroundMover : public Engine::Component {
public:
    int layer = 0;

    void OnEnable() override;
    void Update() override;

private:
    float _speed = 0.0f;
    // The camera's position when last seen, from the moment the layer is enabled: the
    // layer follows only the camera's moves since then.
    Engine::Vec2 _prevMovePos;
    Engine::Vec2 _movePosition;
};

} // namespace UI
