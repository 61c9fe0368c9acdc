/*
 * The save and the object's persistence are settled before the lobby load is requested, so the
 * lobby finds player data and the script's routine keeps its owner.
 */
#include "game/app/LobbyScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/save/PlayerState.h"
#include "game/values/Scene.h"

namespace App {

void LobbyScript::Start()
{
    Save::PlayerState& player = Save::PlayerState::Current();
    if (!player.HasUserDB()) {
        player.GetSaveRepository().SetGuestData();
    }
    GetWorld().DontDestroyOnLoad(GetGameObject());
    GetWorld().GetScenes().LoadScene(Values::Scene::mainScene);
    StartRoutine(Script());
}

} // namespace App
