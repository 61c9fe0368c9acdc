/*
 * Puts the camera, login screen and version check under one root named after the scene, and ties
 * them to the UI root, which is reused when it already exists.
 */
#include "game/app/LoginScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/online/GooglePlayGameServiceAPI.h"
#include "game/online/ServicesObject.h"
#include "game/online/VersionChecker.h"
#include "game/ui/popups/ViewMaker.h"

namespace App {

void BuildLoginScene(Engine::World& world, Engine::Scene& scene)
{
    Engine::GameObject& root = world.CreateObject(scene.GetName());
    root.CreateChild("Main Camera").AddComponent<Engine::Camera>().Background = { 0.07f, 0.09f, 0.15f, 1.0f };
    // The UI root may be made here and not awake yet: its canvases are found by name.
    Engine::GameObject& ui = UI::ViewMaker::Exists(world) ? UI::ViewMaker::Instance(world).GetGameObject()
                                                          : world.Instantiate("ViewMaker");
    Engine::GameObject* front = ui.Find("FrontCanvas");
    // A reused UI root can still hold the chooser from an earlier build of this scene, so a second
    // one is not added; without a front canvas the chooser is skipped.
    if (front != nullptr && front->Find("ProfileChooser") == nullptr) {
        world.Instantiate("ProfileChooser", front);
    }
    Engine::GameObject& screen = world.Instantiate("LoginScreen", &root);
    Engine::GameObject& services = Services::MakeServicesObject(world);
    // The screen has to exist by now, because the service is handed the buttons found inside it.
    services.GetComponent<Services::GooglePlayGameServiceAPI>()->SetLoginButtons(screen.Find("LoginButtons"));
    root.AddComponent<Services::VersionChecker>();
}

} // namespace App
