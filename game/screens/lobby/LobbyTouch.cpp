/*
 * Turns a pointer press on the open scene into a reaction from a lobby character. Update filters
 * out presses that belong to the UI and converts the rest to world coordinates; TapAt then finds
 * the character and triggers its answer. A King also passes the tap on to the heroes held by
 * HeroInMainParent.
 */
#include "game/screens/lobby/LobbyTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/screens/lobby/HeroInMainParent.h"
#include "game/screens/lobby/LobbyCharacter.h"
#include "game/ui/popups/PopupPool.h"

namespace Screens {

void LobbyTouch::Update()
{
    Engine::World& world = GetWorld();
    auto& events = world.GetSystem<Engine::UI::EventSystem>();
    if (!world.GetInput().WasPointerPressed() || events.IsPointerOverUI()) {
        return;
    }
    Engine::Camera* camera = Engine::Camera::Main(world);
    if (camera == nullptr) {
        return;
    }
    TapAt(camera->ScreenToWorld(world.GetInput().GetPointer(), events.GetScreen().Size()));
}

// Checks for open popups itself, so the rule also holds for callers that skip Update.
bool LobbyTouch::TapAt(Engine::Vec2 point)
{
    Engine::World& world = GetWorld();
    if (UI::PopupPool::Instance(world).IsPopupOpened()) {
        return false;
    }
    for (Engine::BoxCollider* box :
        world.GetSystem<Engine::Physics2D>().OverlapPoint(point, Engine::LayerBit(LobbyCharacter::Layer))) {
        auto* character = box->GetGameObject().GetComponentInParent<LobbyCharacter>();
        // A collider on the layer without a character above it does not use up the tap; the next
        // one is tried.
        if (character == nullptr) {
            continue;
        }
        character->Touch();
        if (character->IsKing) {
            if (HeroInMainParent* heroes = HeroInMainParent::Instance(world)) {
                for (int slot = 0; slot < HeroInMainParent::SlotCount; ++slot) {
                    // Slots without a figure, such as those before the walk-in, are skipped.
                    if (LobbyCharacter* hero = heroes->At(slot)) {
                        hero->Salute();
                    }
                }
            }
        }
        // One character answers per tap, even where neighbours overlap: the first in the order the
        // physics query returns them.
        return true;
    }
    return false;
}

} // namespace Screens
