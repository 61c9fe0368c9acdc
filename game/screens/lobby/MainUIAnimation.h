#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class Animator;
}

namespace Screens {

class MainEntry;

// The lobby's menu layer: its entry animation plays at each return to the lobby, and
// the end of it runs the checks of the lobby's first entry in this run: the tutorial
// for a new player, otherwise the daily reward and the pass season. The first end of
// the run (the intro's) only arms the handler, so the menu's own entry animation that
// follows the intro runs the checks.
class MainUIAnimation : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    static constexpr std::string_view TutorialView = "TutorialView";

    void Awake() override;
    void OnDestroy() override;
    void OnAnimationEvent(std::string_view name) override;

    void OnAnimationEnd();
    // The intro has finished: it arms the handler and lets the menu layer in.
    void IntroFinished();
    // Plays the menu layer's entry animation again from its start.
    void PlayEntry();
    // Whether the entry animation runs (the entry's checks come at its end).
    bool IsEntering() const;

private:
    void SetSceneHooks();
    MainEntry* Home() const;

    Engine::Animator* _homeAnimator = nullptr;
    Engine::Event<int>::Token _loaded = 0;
};

} // namespace Screens
