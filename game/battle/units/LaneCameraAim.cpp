/*
 * Turns aim requests into battle camera calls, looking the camera up anew on each request.
 */
#include "game/battle/units/LaneCameraAim.h"

#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/ui/widgets/CameraDrag.h"

namespace Game::Battle {

void LaneCameraAim::FollowFrontHero(Engine::World& world)
{
    UI::CameraDrag* camera = UI::CameraDrag::Instance(world);
    Character* front = CharacterHolder::Instance(world).GetFirstMine();
    // With no front hero the camera is left as it is, neither moved nor released.
    if (camera != nullptr && front != nullptr) {
        camera->Follow(front->GetGameObject());
    }
}

void LaneCameraAim::LetGo(Engine::World& world, Engine::GameObject& hero)
{
    if (UI::CameraDrag* camera = UI::CameraDrag::Instance(world)) {
        camera->StopFollow(hero);
    }
}

} // namespace Game::Battle
