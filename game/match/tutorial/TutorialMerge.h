#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace Game::Match {

// The tutorial's drawing of two equal cards merging: its animation starts the merge
// of "From" (and "From2") and ends with the merge burst on "To".
class TutorialMerge : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    void OnAnimationEvent(std::string_view name) override;

    void MergeStart();
    void MergeStart2();
    void MergeEnd();
};

// Takes the summon card's own animation events in a drawing that reuses that
// animation and has nothing to do at them.
class TutorialMergeReceiver : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    void OnAnimationEvent(std::string_view) override { }

    void ShowMergeEffect() { }
    void AfterMergeAnimationDone() { }
};

} // namespace Game::Match
