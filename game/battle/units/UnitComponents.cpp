#include "game/battle/units/UnitComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/lane/HpSetter.h"
#include "game/battle/lane/HpSlider.h"
#include "game/battle/lane/Sensor.h"
#include "game/battle/presentation/DamageView.h"
#include "game/battle/presentation/FlashColorSetter.h"
#include "game/battle/presentation/KingSound.h"
#include "game/battle/presentation/ParticleSpawner.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterAnimation.h"
#include "game/battle/units/King.h"
#include "game/battle/units/KingAnimation.h"

namespace Game::Battle {

namespace {

template <typename T> void RegisterSounds(Engine::ComponentRegistry::Binding<T> binding)
{
    binding.Property("playAttackSound", &FightSound::playAttackSound)
        .Property("playAttackedSound", &FightSound::playAttackedSound)
        .Property("playDieSound", &FightSound::playDieSound)
        .Property("attackSound", &FightSound::attackSound)
        .Property("attackedSound", &FightSound::attackedSound)
        .Property("dieSound", &FightSound::dieSound);
}

void RegisterDrawing(Engine::ComponentRegistry& registry)
{
    if (!registry.Find("SpriteRenderer")) {
        registry.Register<Engine::SpriteRenderer>("SpriteRenderer")
            .Property("sprite", &Engine::SpriteRenderer::Sprite)
            .Property("tint", &Engine::SpriteRenderer::Tint)
            .Property("addedTint", &Engine::SpriteRenderer::AddedTint)
            .Property("flipX", &Engine::SpriteRenderer::FlipX)
            .Property("size", &Engine::SpriteRenderer::Size)
            .Property("sortingLayer", &Engine::SpriteRenderer::SortingLayer)
            .Property("sortingOrder", &Engine::SpriteRenderer::SortingOrder);
    }
    if (!registry.Find("SortingGroup")) {
        registry.Register<Engine::SortingGroup>("SortingGroup")
            .Property("sortingLayer", &Engine::SortingGroup::SortingLayer)
            .Property("sortingOrder", &Engine::SortingGroup::SortingOrder);
    }
}

} // namespace

void RegisterUnitComponents(Engine::ComponentRegistry& registry)
{
    RegisterDrawing(registry);

    registry.Register<Character>("Character");
    registry.Register<King>("King").Property("isMine", &King::IsMine);
    registry.Register<CharacterAnimation>("CharacterAnimation")
        .Property("isNotBattle", &UnitAnimationEvents::isNotBattle);
    registry.Register<KingAnimation>("KingAnimation").Property("isNotBattle", &UnitAnimationEvents::isNotBattle);

    registry.Register<Sensor>("Sensor");
    registry.Register<HpSetter>("HpSetter")
        .Property("canDisappear", &HpSetter::canDisappear)
        .Property("blue", &HpSetter::blue)
        .Property("red", &HpSetter::red)
        .Property("yellow", &HpSetter::yellow);
    registry.Register<HpSlider>("HpSlider");

    RegisterSounds(registry.Register<FightSound>("FightSound"));
    auto kingSound = registry.Register<KingSound>("KingSound");
    kingSound.Property("longAttackSound", &KingSound::longAttackSound);
    RegisterSounds(kingSound);

    registry.Register<FlashColorSetter>("FlashColorSetter").Property("duration", &FlashColorSetter::duration);
    registry.Register<ParticleSpawner>("ParticleSpawner");
    registry.Register<ParticleActivate>("ParticleActivate")
        .Property("duration", &ParticleActivate::duration)
        .Property("isInPool", &ParticleActivate::isInPool)
        .Property("type", &ParticleActivate::SetType);
    registry.Register<DamageView>("DamageView").Property("numberPrefab", &DamageView::numberPrefab);
    registry.Register<FloatingNumber>("FloatingNumber");
}

} // namespace Game::Battle
