/*
 * Switches its own object on and off as the main scene loads and unloads, through two handlers
 * that stay registered from Awake to OnDestroy, even while the object is inactive.
 */
#include "game/screens/lobby/ActiveInMainScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/values/Scene.h"

namespace Screens {

void ActiveInMainScene::Awake()
{
    Engine::SceneManager& scenes = GetWorld().GetScenes();
    _loaded = scenes.SceneLoaded.Add([this](int index) {
        if (index == Values::Scene::mainScene) {
            GetGameObject().SetActive(true);
        }
    });
    _unloaded = scenes.SceneUnloaded.Add([this](int index) {
        if (index == Values::Scene::mainScene) {
            GetGameObject().SetActive(false);
        }
    });
}

void ActiveInMainScene::OnDestroy()
{
    // Both handlers capture this, so leaving one registered would let a later scene change call
    // into a destroyed component.
    GetWorld().GetScenes().SceneLoaded.Remove(_loaded);
    GetWorld().GetScenes().SceneUnloaded.Remove(_unloaded);
}

} // namespace Screens
