/*
 * Shows or hides a canvas that outlives scene changes, driven by the scene manager's load and
 * unload events. Both events end in Follow, which switches the canvas and then raises the matching
 * enable or disable event for registered views.
 */
#include "game/screens/currency/CurrencyView.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/values/Scene.h"

namespace Screens {

void CurrencyView::Awake()
{
    Engine::SceneManager& scenes = GetWorld().GetScenes();
    _loaded = scenes.SceneLoaded.Add([this](int index) { Follow(index); });
    _unloaded = scenes.SceneUnloaded.Add([this](int) { Follow(-1); });
    // The starting state is set directly, without raising either event, so listeners hear of later
    // changes only.
    _shown = scenes.GetActiveSceneIndex() == Values::Scene::mainScene;
    if (auto* canvas = GetComponent<Engine::UI::Canvas>()) {
        canvas->SetEnabled(_shown);
    }
}

void CurrencyView::OnDestroy()
{
    Engine::SceneManager& scenes = GetWorld().GetScenes();
    scenes.SceneLoaded.Remove(_loaded);
    scenes.SceneUnloaded.Remove(_unloaded);
}

void CurrencyView::Follow(int sceneIndex)
{
    const bool shown = sceneIndex == Values::Scene::mainScene;
    // Repeated loads with the same outcome stop here, so the two events strictly alternate.
    if (shown == _shown) {
        return;
    }
    _shown = shown;
    if (auto* canvas = GetComponent<Engine::UI::Canvas>()) {
        canvas->SetEnabled(shown);
    }
    if (shown) {
        _whenEnabled.Raise();
    } else {
        _whenDisabled.Raise();
    }
}

} // namespace Screens
