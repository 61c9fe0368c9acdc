/*
 * Binds component types to the names that templates use for them, and their fields to property
 * names. The strings are the contract with the template data: changing one here without changing
 * the templates breaks the match, whereas a C++ member can be renamed freely as long as its string
 * stays.
 */
#include "game/battle/units/UnitComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle/lane/HpSetter.h"
#include "game/battle/lane/HpSlider.h"
#include "game/battle/lane/Sensor.h"
#include "game/battle/lane/SideSprite.h"
#include "game/battle/presentation/DamageView.h"
#include "game/battle/presentation/FlashColorSetter.h"
#include "game/battle/presentation/IceStormStunAnimator.h"
#include "game/battle/presentation/KingSound.h"
#include "game/battle/presentation/ParticlePlayer.h"
#include "game/battle/presentation/ParticlePositioner.h"
#include "game/battle/presentation/ParticleSpawner.h"
#include "game/battle/presentation/SkillParticleActivate.h"
#include "game/battle/units/AimButton.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterAnimation.h"
#include "game/battle/units/King.h"
#include "game/battle/units/KingAnimation.h"

namespace Game::Battle {

namespace {

// Shared by FightSound and KingSound so that both offer the same sound properties. The members are
// named through FightSound, which works for T only while T is FightSound or derives from it.
template <typename T> void RegisterSounds(Engine::ComponentRegistry::Binding<T> binding)
{
    binding.Property("playAttackSound", &FightSound::playAttackSound)
        .Property("playAttackedSound", &FightSound::playAttackedSound)
        .Property("playDieSound", &FightSound::playDieSound)
        .Property("attackSound", &FightSound::attackSound)
        .Property("attackedSound", &FightSound::attackedSound)
        .Property("dieSound", &FightSound::dieSound);
}

} // namespace

void RegisterUnitComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<Character>("Character");
    // The property is spelled isMine although the field is IsMine; templates have to use the
    // lower-case form.
    registry.Register<King>("King").Property("isMine", &King::IsMine);
    // The flag is declared in UnitAnimationEvents, so it is bound through the base class here and
    // for KingAnimation. Each derived type still needs its own binding, as the registration is
    // made per type.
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
    registry.Register<SideSprite>("SideSprite")
        .Property("mine", &SideSprite::mine)
        .Property("yours", &SideSprite::yours)
        .Property("mineSecond", &SideSprite::mineSecond)
        .Property("yoursSecond", &SideSprite::yoursSecond);

    RegisterSounds(registry.Register<FightSound>("FightSound"));
    // The binding is kept in a variable because it is used twice: for the sound that only
    // KingSound adds, then for the shared ones.
    auto kingSound = registry.Register<KingSound>("KingSound");
    kingSound.Property("longAttackSound", &KingSound::longAttackSound);
    RegisterSounds(kingSound);

    registry.Register<FlashColorSetter>("FlashColorSetter").Property("duration", &FlashColorSetter::duration);
    registry.Register<ParticleSpawner>("ParticleSpawner");
    // The type property goes through SetType instead of being written straight to a field, unlike
    // the two before it.
    registry.Register<ParticleActivate>("ParticleActivate")
        .Property("duration", &ParticleActivate::duration)
        .Property("isInPool", &ParticleActivate::isInPool)
        .Property("type", &ParticleActivate::SetType);
    // Duration and type come from ParticleActivate, but isInPool is not offered here, so a
    // template cannot set it by that name on this component.
    registry.Register<SkillParticleActivate>("SkillParticleActivate")
        .Property("duration", &ParticleActivate::duration)
        .Property("type", &ParticleActivate::SetType);
    registry.Register<ParticlePlayer>("ParticlePlayer").Property("seconds", &ParticlePlayer::seconds);
    registry.Register<ParticlePositioner>("ParticlePositioner").Property("pos", &ParticlePositioner::pos);
    registry.Register<IceStormStunAnimator>("IceStormStunAnimator");
    registry.Register<AimButton>("AimButton")
        .Property("yesSprite", &AimButton::yesSprite)
        .Property("noSprite", &AimButton::noSprite);
    registry.Register<DamageView>("DamageView").Property("numberPrefab", &DamageView::numberPrefab);
    registry.Register<FloatingNumber>("FloatingNumber");
}

} // namespace Game::Battle
