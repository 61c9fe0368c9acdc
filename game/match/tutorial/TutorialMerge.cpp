/*
 * Plays a sample card merge in the tutorial, timed by animation events. OnAnimationEvent maps the
 * event's name to a step: the first two set off the merge animation of the source cards, and the
 * last spawns the merge particles on the target.
 */
#include "game/match/tutorial/TutorialMerge.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/battle/presentation/ParticleSpawner.h"

namespace Game::Match {

namespace {

// A missing card or animator is skipped, so the rest of the sequence still plays.
void TriggerMerge(Engine::GameObject& owner, std::string_view path)
{
    Engine::GameObject* card = owner.Find(path);
    if (auto* animator = card == nullptr ? nullptr : card->GetComponent<Engine::Animator>()) {
        animator->SetTrigger("Merge");
    }
}

} // namespace

void TutorialMerge::OnAnimationEvent(std::string_view name)
{
    // The names must match the events in the animation exactly; others are ignored.
    if (name == "MergeStart") {
        MergeStart();
    } else if (name == "MergeStart2") {
        MergeStart2();
    } else if (name == "MergeEnd") {
        MergeEnd();
    }
}

void TutorialMerge::MergeStart()
{
    TriggerMerge(GetGameObject(), "From");
}

void TutorialMerge::MergeStart2()
{
    TriggerMerge(GetGameObject(), "From2");
}

void TutorialMerge::MergeEnd()
{
    Engine::GameObject* to = GetGameObject().Find("To");
    Battle::ParticleSpawner* particles = Battle::ParticleSpawner::Instance(GetWorld());
    if (to != nullptr && particles != nullptr) {
        particles->Spawn(Meta::ParticleType::SummonDeckMerged, *to);
    }
}

} // namespace Game::Match
