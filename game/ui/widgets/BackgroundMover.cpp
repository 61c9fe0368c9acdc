#include "game/ui/widgets/BackgroundMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/widgets/CameraDrag.h"

namespace UI {

void BackgroundMover::OnEnable()
{
    const CameraDrag* camera = CameraDrag::Instance(GetWorld());
    _speed = camera ? camera->GetSpeedOfLayer(layer) : 0.0f;
    _movePosition = GetTransform().GetPosition();
}

void BackgroundMover::Update()
{
    const CameraDrag* camera = CameraDrag::Instance(GetWorld());
    if (_speed == 0.0f || !camera) {
        return;
    }
    const Engine::Vec2 movePosition = camera->GetMovePosition();
    _movePosition.x += (movePosition.x - _prevMovePos.x) * _speed;
    GetTransform().SetPosition(_movePosition);
    _prevMovePos = movePosition;
}

} // namespace UI
