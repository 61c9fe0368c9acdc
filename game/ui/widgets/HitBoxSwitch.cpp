#include "game/ui/widgets/HitBoxSwitch.h"

#include "engine/core/Preferences.h"
#include "engine/core/World.h"
#include "engine/physics/ColliderOutlines.h"
#include "game/values/PlayerPrefKey.h"

namespace UI {

void HitBoxSwitch::Update()
{
    // Read every frame: the console may flip it in the middle of a match.
    GetWorld().GetSystem<Engine::ColliderOutlines>().Shown
        = GetWorld().GetPreferences().GetInt(Values::PlayerPrefKey::hitBoxes) == 1;
}

void HitBoxSwitch::OnDisable()
{
    GetWorld().GetSystem<Engine::ColliderOutlines>().Shown = false;
}

} // namespace UI
