/*
 * Shows a hit on its object as a colour flash plus a position shake. One shake tween is made on
 * the first hit that needs it and restarted on later ones, and ResetEffect returns both colour and
 * position to rest.
 */
#include "game/battle/lane/AttackedEffector.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/battle/presentation/FlashColorSetter.h"
#include "game/ui/access/AccessibilityOptions.h"

namespace Game::Battle {

void AttackedEffector::Awake()
{
    _colorSetter = &GetGameObject().GetOrAddComponent<FlashColorSetter>();
}

void AttackedEffector::Attacked()
{
    _colorSetter->Set();
    // A player who asked for less motion sees the flash alone.
    if (UI::AccessibilityOptions::Of(GetWorld()).ReducedMotion()) {
        return;
    }
    // Restarting the kept tween stops quick hits from stacking several shakes on one position;
    // turning auto-kill off below is what keeps it for reuse.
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
    // Comes after the shake is completed, so the tween's last write cannot override it. The
    // object's resting place is its parent's origin.
    GetTransform().SetLocalPosition({});
}

} // namespace Game::Battle
