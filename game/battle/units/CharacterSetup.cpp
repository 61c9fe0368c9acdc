/*
 * Prepares a pooled hero in two stages. Awake finds or adds the components once and keeps plain
 * pointers to them; Set runs for each summon, writes the identity first, then feeds the row's
 * figures to the components, and at the end announces and registers the hero. The first run is
 * left to AfterSpawnFade, called back by the spawn effect.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/lane/AnimationTrigger.h"
#include "game/battle/lane/Attacker.h"
#include "game/battle/lane/HpChecker.h"
#include "game/battle/lane/HpSetter.h"
#include "game/battle/lane/LaneSorting.h"
#include "game/battle/lane/Runner.h"
#include "game/battle/lane/SideSelector.h"
#include "game/battle/presentation/FightSound.h"
#include "game/battle/presentation/FlashColorSetter.h"
#include "game/battle/presentation/ParticleSpawner.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/skills/SkillInvoker.h"
#include "game/battle/stats/HeroFigures.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/battle/units/SkillLaneSlot.h"
#include "game/meta/CharacterMeta.h"
#include "game/meta/SkillRepository.h"
#include "game/ui/pools/SpritePool.h"

// Building a pooled hero once, and setting it up again for each summon: the lane
// components, the node its effects ride on, the numbers of the row and the
// registration with the lane.
namespace Game::Battle {

namespace {

// A hero whose reach is beyond this is answered by a King's long attack.
constexpr float LongAttackerLength = 2.5f;

} // namespace

void Character::Awake()
{
    Engine::GameObject& root = GetGameObject();
    _sound = &root.FindRequired("Sound").GetOrAddComponent<FightSound>();
    _animation = &root.GetOrAddComponent<AnimationTrigger>();
    _attacker = &root.GetOrAddComponent<Attacker>();
    _sideSelector = &root.GetOrAddComponent<SideSelector>();
    _skill = &root.GetOrAddComponent<SkillInvoker>();
    _flashColorSetter = &root.FindRequired("Character").GetOrAddComponent<FlashColorSetter>();

    // Beside the art, not under it: the art turns to face the enemy and shakes when hit,
    // and what the hero wears does neither.
    _wornEffects = &root.CreateChild("WornEffects");
    auto& sorting = _wornEffects->AddComponent<Engine::SortingGroup>();
    sorting.SortingOrder = LaneSorting::WornEffectsOrder;
    sorting.OverrideSorting = true;
    _wornEffects->SetActive(false);
    // The node has to exist before this and before the runner's SetFxParent below, as both are
    // given a reference to it.
    _effects.SetAnchor(*_wornEffects);

    _runner = &root.GetOrAddComponent<Runner>();
    _runner->SetFxParent(*_wornEffects);

    _hpChecker = &root.GetOrAddComponent<HpChecker>();
    root.FindRequired("HpFrame").SetActive(false);
}

// Poison, freeze timers and stacked buffs are not reset here, because Die has already cleared them
// for the previous summon.
void Character::Set(bool isMine, std::int32_t identifier, int star, int level, const Meta::CharacterMeta& meta)
{
    _identifier = identifier;
    _star = star;
    _level = level;
    _isAttacking = false;
    _isSkillAttacking = false;
    _isMine = isMine;
    _characterId = meta.Id;
    _characterClass = meta.Class;
    _status = CharacterStatus::Standing;
    // Measured on the row's own Length, not on the computed Reach. The bound is exclusive: 2.5 is
    // not a long attacker, 2.6 is.
    _isLongAttacker = meta.Length > LongAttackerLength;

    // Die switched this node off at the end of the last summon.
    _wornEffects->SetActive(true);
    const HeroFigures figures = HeroFigures::Of(isMine, meta, level, star);
    _animation->Enabling(figures.AttackSpeed);
    _runner->Enabling(isMine, figures.MoveSpeed);
    // The attacker gets the opposite flag, !isMine, where the other components get isMine.
    _attacker->Enabling(figures.Attack, !isMine, figures.Reach);
    // Tag() reads _isMine and _identifier, so both must be written by now; set before Enabling,
    // the checker already holds this summon's tag.
    _hpChecker->SetEventTag(Tag());
    _hpChecker->Enabling(figures.Hp, isMine);
    _sideSelector->Enabling(isMine);
    ISkillLane* lane = SkillLaneSlot::Of(GetWorld());
    // The skill is null when no lane is set or the row's Skill is 0. The invoker is set up either
    // way, with None() standing in for an absent lane.
    const Meta::SkillMeta* skill = lane && meta.Skill != 0 ? &Meta::SkillRepository::Get(meta.Skill) : nullptr;
    _skill->Set(star, skill, *this, isMine, lane ? *lane : SkillLaneSlot::None());

    Engine::GameObject& frame = _hpChecker->GetHpSetter().GetGameObject();
    if (auto* frameSprite = frame.GetComponent<Engine::SpriteRenderer>()) {
        frameSprite->Sprite = UI::SpritePool::GetHpBar(star);
    }
    if (Engine::GameObject* levelNode = frame.Find("ImageLevel")) {
        if (auto* levelSprite = levelNode->GetComponent<Engine::SpriteRenderer>()) {
            levelSprite->Sprite = UI::SpritePool::GetLevel(level);
        }
    }

    // Spawned comes before Add because Add may hand over saved buffs, which are reported to the
    // same event sink under this hero's tag. Add also follows each Enabling, since those buffs act
    // on the lane components and need this summon's figures in place.
    BattleEvents::Of(GetWorld()).Spawned(Tag(), meta.Id, star, level, figures.Attack, figures.Hp);
    CharacterHolder::Instance(GetWorld()).Add(isMine, identifier, *this);

    if (ParticleSpawner* spawner = ParticleSpawner::Instance(GetWorld())) {
        spawner->SpawnAboveUI(Meta::ParticleType::HeroSummon, GetGameObject());
    }
    _flashColorSetter->PlaySpawnEffect([this] { AfterSpawnFade(); });
}

} // namespace Game::Battle
