#include "game/battle/lane/AttackedEffector.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/battle/presentation/FlashColorSetter.h"

namespace Game::Battle {

void AttackedEffector::Awake()
{
    _colorSetter = &GetGameObject().GetOrAddComponent<FlashColorSetter>();
}

void AttackedEffector::Attacked()
{
    _colorSetter->Set();
    if (_shake.Get()) {
        _shake.Restart();
        return;
    }
    _shake = GetWorld()
                 .GetSystem<Engine::Tweens>()
                 .Shake(GetGameObject(), Engine::TransformProperty::Position, ShakeStrength, ShakeDuration,
                     ShakeVibrato, ShakeRandomness, true)
                 .SetAutoKill(false);
}

void AttackedEffector::ResetEffect()
{
    _colorSetter->ResetColor();
    if (_shake.Get()) {
        _shake.Complete();
    }
    GetTransform().SetLocalPosition({});
}

} // namespace Game::Battle
