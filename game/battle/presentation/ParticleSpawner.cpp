/*
 * Hands out effect objects and takes them back, so that finished effects are reused instead of
 * made anew. Every spawning method goes through Take, which prefers an idle object of the kind and
 * instantiates the template otherwise; the caller then sets any placement it needs.
 * ParticleActivate closes the circle: enabling an effect starts its timer, and the end of the
 * timer hides the object and, for a pooled one, queues it again. Awake has to make the queues
 * before anything is taken or returned.
 */
#include "game/battle/presentation/ParticleSpawner.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/presentation/ParticlePositioner.h"
#include "game/ui/pools/InstanceSlot.h"

namespace Game::Battle {

ParticleSpawner* ParticleSpawner::Instance(Engine::World& world)
{
    return UI::InstanceSlot<ParticleSpawner>::Of(world);
}

std::string ParticleSpawner::TemplateName(Meta::ParticleType type)
{
    for (const auto& [name, member] : Meta::EnumMembers<Meta::ParticleType>::Items) {
        if (member == type) {
            return std::string(TemplatePath) + std::string(name);
        }
    }
    Engine::Fatal("no effect template for particle kind {}", static_cast<int>(type));
}

void ParticleSpawner::Awake()
{
    if (!GetWorld().GetSystem<UI::InstanceSlot<ParticleSpawner>>().Claim(*this)) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    // Gives each kind but X an empty queue up front, because Take and TurnParticleBack look it up
    // with `at`, which throws for a missing key.
    for (const auto& [name, member] : Meta::EnumMembers<Meta::ParticleType>::Items) {
        if (member != Meta::ParticleType::X) {
            _particles[member];
        }
    }
}

Engine::GameObject& ParticleSpawner::Take(Meta::ParticleType type, Engine::GameObject& parent)
{
    auto& idle = _particles.at(type);
    while (!idle.empty()) {
        Engine::GameObject* pooled = idle.front().Get();
        // Popped before it is checked, so a dead entry leaves the queue for good and a live one
        // cannot be handed out twice.
        idle.pop_front();
        // An entry destroyed with its old parent is dropped and a new one made instead.
        if (pooled && !pooled->IsDestroyQueued()) {
            // The parent is set before activation, so whatever runs on enabling already finds the
            // effect under its new parent.
            pooled->SetParent(&parent);
            pooled->SetActive(true);
            return *pooled;
        }
    }
    return GetWorld().Instantiate(TemplateName(type), &parent);
}

Engine::GameObject& ParticleSpawner::Spawn(Meta::ParticleType type, Engine::GameObject& parent, Engine::Vec2 size)
{
    Engine::GameObject& particle = Take(type, parent);
    // Only footsteps use `size`; for other kinds it is ignored. The height is drawn again on every
    // reuse, between 0.13 and 0.23.
    if (type == Meta::ParticleType::FootStep) {
        particle.GetTransform().SetLocalPosition({ 0.05f, GetWorld().GetCosmeticRandom().Range(0.13f, 0.23f) });
        particle.GetTransform().SetLocalScale(size);
    }
    return particle;
}

Engine::GameObject& ParticleSpawner::Spawn(Meta::ParticleType type)
{
    return Spawn(type, GetGameObject());
}

Engine::GameObject& ParticleSpawner::SpawnAboveUI(Meta::ParticleType type, Engine::GameObject& parent)
{
    const auto* target = parent.GetComponent<Engine::UI::RectTransform>();
    Engine::UI::Canvas* canvas = target == nullptr ? nullptr : target->GetRootCanvas();
    // Covers both a parent without a RectTransform and one that has it but sits under no canvas.
    if (canvas == nullptr) {
        Engine::GameObject& particle = Spawn(type, GetGameObject());
        particle.GetTransform().SetPosition(parent.GetTransform().GetPosition());
        return particle;
    }
    // A UI element lives in canvas space, not in the world: the effect joins the
    // element's canvas as its last child, drawn over everything on it, centred on
    // the element.
    Engine::GameObject& particle = Spawn(type, canvas->GetGameObject());
    auto* rect = particle.GetComponent<Engine::UI::RectTransform>();
    if (rect == nullptr) {
        Engine::Fatal("effect \"{}\" is shown over the UI and needs a RectTransform", TemplateName(type));
    }
    // Both anchors are put on the same corner, so the anchored position is a plain offset from it
    // and no stretching applies.
    rect->AnchorMin = { 0.0f, 0.0f };
    rect->AnchorMax = { 0.0f, 0.0f };
    rect->AnchoredPosition = target->GetCanvasRect().Center();
    return particle;
}

Engine::GameObject& ParticleSpawner::SpawnAboveUI(Meta::ParticleType type)
{
    return Spawn(type, GetGameObject());
}

Engine::GameObject& ParticleSpawner::SpawnAt(Meta::ParticleType type, Engine::Vec2 position)
{
    Engine::GameObject& particle = Spawn(type, GetGameObject());
    const auto* placement = particle.GetComponent<ParticlePositioner>();
    // Set on every spawn, since a reused object still has its last position. A point (2, 1) with a
    // template offset of (0, 0.5) gives (2, 1.5).
    particle.GetTransform().SetPosition(placement ? position + placement->pos : position);
    return particle;
}

Meta::ParticleType ParticleSpawner::HitOf(Meta::CharacterClass striker)
{
    switch (striker) {
    case Meta::CharacterClass::Melee:
        return Meta::ParticleType::HitMelee;
    case Meta::CharacterClass::Ranged:
        return Meta::ParticleType::HitRanged;
    case Meta::CharacterClass::Tank:
        return Meta::ParticleType::HitTank;
    case Meta::CharacterClass::Wizard:
        return Meta::ParticleType::HitWizard;
    }
    Engine::Fatal("no hit effect for hero class {}", static_cast<int>(striker));
}

void ParticleSpawner::StopParticleAndTurnBack(Meta::ParticleType type, Engine::GameObject& particle)
{
    particle.SetActive(false);
    TurnParticleBack(type, particle);
}

void ParticleSpawner::TurnParticleBack(Meta::ParticleType type, Engine::GameObject& particle)
{
    auto& idle = _particles.at(type);
    // Returning an object twice must have no effect: with two entries, Take would give the same
    // object to two callers.
    for (const auto& entry : idle) {
        if (entry.Get() == &particle) {
            return;
        }
    }
    idle.emplace_back(&particle);
}

std::size_t ParticleSpawner::IdleCount(Meta::ParticleType type) const
{
    // Uses `find`, so a kind without a queue counts as 0 instead of throwing. Entries whose object
    // was destroyed still count until Take drops them.
    const auto found = _particles.find(type);
    return found == _particles.end() ? 0 : found->second.size();
}

void ParticleActivate::SetType(const std::string& name)
{
    for (const auto& [member, value] : Meta::EnumMembers<Meta::ParticleType>::Items) {
        if (member == name) {
            type = value;
            return;
        }
    }
    Engine::Fatal("'{}' is no particle kind", name);
}

void ParticleActivate::OnEnable()
{
    // Runs on each activation, so a reused effect gets a fresh timer.
    if (duration > 0.0f) {
        StartRoutine(Expire());
    }
}

Engine::Routine ParticleActivate::Expire()
{
    co_await Wait(duration);
    // Looked up after the wait, as the spawner may have gone by then; without one the effect is
    // just hidden. `type` must be the kind the object was spawned as, or it would join another
    // kind's queue.
    ParticleSpawner* spawner = ParticleSpawner::Instance(GetWorld());
    if (isInPool && spawner) {
        spawner->StopParticleAndTurnBack(type, GetGameObject());
    } else {
        GetGameObject().SetActive(false);
    }
}

} // namespace Game::Battle
