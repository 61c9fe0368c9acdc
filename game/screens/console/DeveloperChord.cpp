/*
 * Checks the keyboard each frame and turns on the pooled cheat popup when D goes down with Control
 * and Shift held. Keeping D pressed does not trigger it again.
 */
#include "game/screens/console/DeveloperChord.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupPool.h"

namespace Screens {

void DeveloperChord::Update()
{
    const Engine::Input& input = GetWorld().GetInput();
    if (input.GetKey(Engine::Key::Control) && input.GetKey(Engine::Key::Shift)
        && input.GetKeyDown(Engine::CharKey('d'))) {
        UI::PopupPool::Instance(GetWorld()).GetPopup(UI::PopupType::Cheat)->SetOn(true);
    }
}

} // namespace Screens
