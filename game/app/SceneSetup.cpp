/*
 * Keeps one table that ties a scene's build index and name to the function that builds it.
 * RegisterScenes passes its rows to the scene manager and the command line's help lists the same
 * rows, so a scene added to the table appears in both.
 */
#include "game/app/SceneSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/app/BackupReview.h"
#include "game/app/BattleSandbox.h"
#include "game/app/GalleryScene.h"
#include "game/app/HeroPanelReview.h"
#include "game/app/HeroSheetReview.h"
#include "game/app/LobbyReview.h"
#include "game/app/LoginScene.h"
#include "game/app/MatchScenes.h"
#include "game/app/PopupReview.h"
#include "game/app/PracticeReview.h"
#include "game/app/SignInReview.h"
#include "game/values/Scene.h"

namespace App {

std::span<const SceneEntry> GameScenes()
{
    // The returned span only points at this array, so it has to be static: a plain local would be
    // gone when the caller reads it.
    static constexpr SceneEntry scenes[] = {
        { Values::Scene::loginScene, "login", BuildLoginScene },
        { Values::Scene::mainScene, "main", BuildMainScene },
        { Values::Scene::matchingScene, "matching", BuildMatchingScene },
        { Values::Scene::battleScene, "battle", BuildBattleScene },
        { GallerySceneIndex, "gallery", BuildGalleryScene },
        { BattleSandboxSceneIndex, "battle-sandbox", BuildBattleSandbox },
        { PopupReviewSceneIndex, "popup-review", BuildPopupReviewScene },
        { SignInReviewSceneIndex, "sign-in-review", BuildSignInReview },
        { LobbyReviewSceneIndex, "lobby-review", BuildLobbyReviewScene },
        { PracticeReviewSceneIndex, "practice-review", BuildPracticeReviewScene },
        { HeroPanelReviewSceneIndex, "hero-panel-review", BuildHeroPanelReview },
        { BackupReviewSceneIndex, "backup-review", BuildBackupReviewScene },
        { HeroSheetReviewSceneIndex, "hero-sheet-review", BuildHeroSheetReviewScene },
    };
    return scenes;
}

void RegisterScenes(Engine::SceneManager& scenes)
{
    for (const SceneEntry& scene : GameScenes()) {
        scenes.Register(scene.Index, scene.Name, scene.Build);
    }
}

} // namespace App
