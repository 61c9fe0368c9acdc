/*
 * Awake writes the offset to the anchored position if the object has a RectTransform, and to the
 * local position otherwise.
 */
#include "game/battle/presentation/ParticlePositioner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Game::Battle {

void ParticlePositioner::Awake()
{
    if (auto* rect = GetComponent<Engine::UI::RectTransform>()) {
        rect->AnchoredPosition = pos;
    } else {
        GetTransform().SetLocalPosition(pos);
    }
}

} // namespace Game::Battle
