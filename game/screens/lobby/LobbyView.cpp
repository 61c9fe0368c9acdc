/*
 * Finds or creates the lobby view and, as it wakes, links the intro's events to the scene
 * animation and the menus. The parts do not know each other; this class is their only connection.
 */
#include "game/screens/lobby/LobbyView.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "game/screens/lobby/LobbyAnimator.h"
#include "game/screens/lobby/LobbyTimeline.h"
#include "game/screens/lobby/MainUIAnimation.h"
#include "game/ui/popups/ViewMaker.h"

namespace Screens {

LobbyView* LobbyView::Find(Engine::World& world)
{
    // Checked first so that a mere lookup leaves a world without a ViewMaker as it is.
    if (!UI::ViewMaker::Exists(world)) {
        return nullptr;
    }
    Engine::GameObject* view = UI::ViewMaker::Instance(world).GetGameObject().Find(TemplateName);
    return view == nullptr ? nullptr : view->GetComponent<LobbyView>();
}

LobbyView& LobbyView::Ensure(Engine::World& world)
{
    // An existing view is reused, so repeated calls do not build a second intro.
    if (LobbyView* view = Find(world)) {
        return *view;
    }
    UI::ViewMaker& root = UI::ViewMaker::Instance(world);
    auto* made = root.MakeView<LobbyView>(TemplateName, &root.GetGameObject());
    if (made == nullptr) {
        Engine::Fatal("the lobby template '{}' carries no LobbyView", TemplateName);
    }
    return *made;
}

void LobbyView::Awake()
{
    Engine::GameObject& root = GetGameObject();
    auto* intro = root.GetComponentInChildren<LobbyTimeline>(true);
    auto* scene = root.GetComponentInChildren<LobbyAnimator>(true);
    auto* menu = root.GetComponentInChildren<MainUIAnimation>(true);
    if (intro == nullptr) {
        // Without an intro there are no events to hook up; a missing scene or menu just leaves its
        // own link out.
        return;
    }
    if (scene != nullptr) {
        intro->Restarted.Add([scene] { scene->Play(); });
    }
    if (menu != nullptr) {
        intro->Finished.Add([menu] { menu->IntroFinished(); });
    }
}

} // namespace Screens
