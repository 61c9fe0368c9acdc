/*
 * Plays the menu layer's entry animation and uses its end as the moment for the lobby's one-time
 * work. The state sits in LobbyRun, fetched from the world: Need lets a load of the main scene
 * play the entry, IsFirst holds until the first checks are done, and DoOnce guards the scene
 * hooks. An end event goes through OnAnimationEvent to OnAnimationEnd, which does the work that is
 * due and then switches the animator off.
 */
#include "game/screens/lobby/MainUIAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/match/tutorial/TutorialManager.h"
#include "game/save/UserDB.h"
#include "game/screens/lobby/LobbyRun.h"
#include "game/screens/lobby/MainEntry.h"
#include "game/ui/popups/PopupPool.h"
#include "game/ui/popups/ViewMaker.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/widgets/RequiredComponent.h"
#include "game/values/Scene.h"

namespace Screens {

void MainUIAnimation::Awake()
{
    _homeAnimator = &UI::RequiredComponent<Engine::Animator>(*this, "an animator for its entry animation");
    _loaded = GetWorld().GetScenes().SceneLoaded.Add([this](int index) {
        // Before the intro has played the menu waits for it.
        if (index == Values::Scene::mainScene && LobbyRun::Of(GetWorld()).Need) {
            PlayEntry();
        }
    });
}

void MainUIAnimation::OnDestroy()
{
    // The callback captures this, so it has to leave the event before the component goes.
    GetWorld().GetScenes().SceneLoaded.Remove(_loaded);
}

void MainUIAnimation::OnAnimationEvent(std::string_view name)
{
    if (name == "OnAnimationEnd") {
        OnAnimationEnd();
    }
}

void MainUIAnimation::IntroFinished()
{
    // If Need is already set, this call goes on to switch the animator off, so PlayEntry has to
    // come after it.
    OnAnimationEnd();
    PlayEntry();
}

void MainUIAnimation::PlayEntry()
{
    _homeAnimator->SetEnabled(true);
    _homeAnimator->Rebind();
    _homeAnimator->Evaluate(0.0);
}

bool MainUIAnimation::IsEntering() const
{
    return _homeAnimator->IsEnabled();
}

void MainUIAnimation::OnAnimationEnd()
{
    LobbyRun& run = LobbyRun::Of(GetWorld());
    if (!run.Need) {
        run.Need = true;
        return;
    }
    // IsFirst is cleared only in the branch without a tutorial, so a pending tutorial or data that
    // is not loaded leaves the checks for the next end.
    if (run.IsFirst && Save::UserDB::IsLoaded()) {
        if (Save::UserDB::Record().NeedTutorial()) {
            // The daily reward and the season wait for an entry without a tutorial.
            if (Game::Match::TutorialManager::Instance(GetWorld()) == nullptr) {
                UI::ViewMaker::Instance(GetWorld()).MakeView(TutorialView);
            }
        } else {
            run.IsFirst = false;
            if (MainEntry* home = Home()) {
                home->DailyRewardCheck();
            }
            Save::UserDB::Buy().CheckPassSeason();
        }
    }
    if (run.DoOnce) {
        SetSceneHooks();
        run.DoOnce = false;
    }
    _homeAnimator->SetEnabled(false);
}

void MainUIAnimation::SetSceneHooks()
{
    // The hooks capture the world rather than this, because they stay registered after this
    // component is destroyed.
    Engine::World& world = GetWorld();
    world.GetScenes().SceneUnloaded.Add([&world](int index) {
        UI::PopupPool& pool = UI::PopupPool::Instance(world);
        pool.CloseAllPopups();
        if (index == Values::Scene::mainScene) {
            pool.CloseMain();
        }
    });
    world.GetScenes().SceneLoaded.Add([&world](int index) {
        if (index == Values::Scene::matchingScene) {
            if (UI::SoundManager* sound = UI::SoundManager::Instance(world)) {
                sound->PlayBg(UI::BgSound::Battle);
            }
        }
    });
}

MainEntry* MainUIAnimation::Home() const
{
    return dynamic_cast<MainEntry*>(UI::PopupPool::Instance(GetWorld()).GetPopup(UI::PopupType::Home));
}

} // namespace Screens
