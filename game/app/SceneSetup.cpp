#include "game/app/SceneSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/app/BattleSandbox.h"
#include "game/app/GalleryScene.h"
#include "game/app/LobbyReview.h"
#include "game/app/LoginScene.h"
#include "game/app/MatchScenes.h"
#include "game/app/PopupReview.h"
#include "game/app/PracticeReview.h"
#include "game/app/SignInReview.h"
#include "game/values/Scene.h"

namespace App {

void RegisterScenes(Engine::SceneManager& scenes)
{
    scenes.Register(Values::Scene::loginScene, "login", BuildLoginScene);
    scenes.Register(Values::Scene::mainScene, "main", BuildMainScene);
    scenes.Register(Values::Scene::matchingScene, "matching", BuildMatchingScene);
    scenes.Register(Values::Scene::battleScene, "battle", BuildBattleScene);
    scenes.Register(GallerySceneIndex, "gallery", BuildGalleryScene);
    scenes.Register(BattleSandboxSceneIndex, "battle-sandbox", BuildBattleSandbox);
    scenes.Register(PopupReviewSceneIndex, "popup-review", BuildPopupReviewScene);
    scenes.Register(SignInReviewSceneIndex, "sign-in-review", BuildSignInReview);
    scenes.Register(LobbyReviewSceneIndex, "lobby-review", BuildLobbyReviewScene);
    scenes.Register(PracticeReviewSceneIndex, "practice-review", BuildPracticeReviewScene);
}

} // namespace App
