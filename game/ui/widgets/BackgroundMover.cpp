/*
 * Shifts a background layer sideways by a share of the camera's movement since the last frame.
 */
#include "game/ui/widgets/BackgroundMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/widgets/CameraDrag.h"

namespace UI {

void BackgroundMover::OnEnable()
{
    _movePosition = GetTransform().GetPosition();
    const CameraDrag* camera = CameraDrag::Instance(GetWorld());
    // Without a camera the speed is 0, and the layer stands still until it is enabled again.
    if (!camera) {
        _speed = 0.0f;
        return;
    }
    _speed = camera->GetSpeedOfLayer(layer);
    _prevMovePos = camera->GetMovePosition();
}

void BackgroundMover::Update()
{
    const CameraDrag* camera = CameraDrag::Instance(GetWorld());
    if (_speed == 0.0f || !camera) {
        return;
    }
    const Engine::Vec2 movePosition = camera->GetMovePosition();
    // With speed 0.6, a camera move of 2 shifts the layer by 1.2; y never changes.
    _movePosition.x += (movePosition.x - _prevMovePos.x) * _speed;
    GetTransform().SetPosition(_movePosition);
    _prevMovePos = movePosition;
}

} // namespace UI
