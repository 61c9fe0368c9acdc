#include "game/battle/units/LaneCameraAim.h"

#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/ui/widgets/CameraDrag.h"

namespace Game::Battle {

void LaneCameraAim::FollowCharacter()
{
    UI::CameraDrag* camera = UI::CameraDrag::Instance(_world);
    Character* front = CharacterHolder::Instance(_world).GetFirstMine();
    if (camera != nullptr && front != nullptr) {
        camera->Follow(front->GetGameObject());
    }
}

void LaneCameraAim::StopFollow(Engine::GameObject& hero)
{
    if (UI::CameraDrag* camera = UI::CameraDrag::Instance(_world)) {
        camera->StopFollow(hero);
    }
}

} // namespace Game::Battle
