/*
 * Runs one side's King: loads its figures, strikes enemies in range and takes damage until it
 * dies. Awake gathers the components, then Start registers the King and calls Set. An attack goes
 * from NewInAttackRange to Attack and ends in AttackMotionEnd, which strikes again or goes idle.
 * The shared `_status` steers the rest: Standing takes damage, Invincible turns it away while
 * attacks go on, and Dead stops both.
 */
#include "game/battle/units/King.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/lane/AnimationTrigger.h"
#include "game/battle/lane/Attacker.h"
#include "game/battle/lane/HpChecker.h"
#include "game/battle/lane/HpCheckerWithSlider.h"
#include "game/battle/lane/SideSelector.h"
#include "game/battle/presentation/KingSound.h"
#include "game/battle/presentation/ParticleSpawner.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/session/BattleSession.h"
#include "game/battle/session/Striker.h"
#include "game/battle/stats/StatCalculator.h"
#include "game/battle/units/CharacterHolder.h"
#include "game/meta/BaseRepository.h"
#include "game/meta/KingRepository.h"
#include "game/save/LevelRepository.h"
#include "game/save/UserDB.h"

namespace Game::Battle {

void King::Awake()
{
    Engine::GameObject& root = GetGameObject();
    _sound = &root.FindRequired("Sound").GetOrAddComponent<KingSound>();
    _animation = &root.GetOrAddComponent<AnimationTrigger>();
    _attacker = &root.GetOrAddComponent<Attacker>();
    _hpCheckerWithSlider = &root.GetOrAddComponent<HpCheckerWithSlider>();
    _sideSelector = &root.GetOrAddComponent<SideSelector>();
    _longAttackEffect = &root.FindRequired("KingLongEffect");
}

void King::Start()
{
    CharacterHolder::Instance(GetWorld()).SetKing(IsMine, *this);
    // The callback and the slider are handed over before Set, so they are in place when it enables
    // the hit points.
    _hpCheckerWithSlider->SetUnderInvincibleThreshold([this] { HpUnderInvincibleThreshold(); });
    _hpCheckerWithSlider->SetHpSetter(_hpSlider);
    Set();
}

void King::Set()
{
    const int id = Save::UserDB::Level().GetKing(IsMine);
    const Meta::KingMeta& row = Meta::KingRepository::Get(id);
    _status = KingStatus::Standing;
    _isAttacking = false;
    _animation->Enabling(row.ASpeed);
    _attacker->Enabling(StatCalculator::GetKingAttack(IsMine, id), !IsMine, StatCalculator::GetKingLength(IsMine, id));
    _hpCheckerWithSlider->GetHpChecker().SetEventTag(UnitTag::King(IsMine));
    _hpCheckerWithSlider->Enabling(StatCalculator::GetKingHp(IsMine, id), IsMine);
    // Kings of even rows wear the side's second look.
    _sideSelector->Enabling(IsMine, id % 2 == 0);
}

Engine::Vec2 King::GetPosition() const
{
    return GetTransform().GetPosition();
}

float King::GetHp() const
{
    return _hpCheckerWithSlider->Hp();
}

void King::NewInAttackRange()
{
    // A newcomer does not restart a swing in progress; AttackMotionEnd checks for targets again
    // when that swing is over.
    if (_status != KingStatus::Dead && !_isAttacking) {
        Attack();
    }
}

void King::Attack()
{
    _isAttacking = true;
    // Asked once per swing, so the motion and the sound agree on the kind of attack.
    const bool isLong = _attacker->NeedLongAttack();
    _animation->Attack(isLong);
    if (isLong) {
        _sound->OnLongAttack();
    } else {
        _sound->OnAttack();
    }
}

void King::Idle()
{
    _isAttacking = false;
    _animation->SetIdle();
}

void King::MakeDamage()
{
    // Has to be a named local: it marks this King as the striker until the method returns, whereas
    // an unnamed temporary would be gone before the damage is dealt.
    const StrikeScope strike(GetWorld(), Striker::OfUnit(UnitTag::King(IsMine)));
    _attacker->MakeDamageWithLongEffect(_longAttackEffect);
}

void King::AttackMotionEnd()
{
    // Told to the animation even when the King died during the swing; only the choice of a next
    // move is skipped then.
    _animation->AttackDone(false, false);
    if (_status == KingStatus::Dead) {
        return;
    }
    // True goes straight into the next swing; false clears the way for NewInAttackRange to start
    // one later.
    _isAttacking = _attacker->CheckAttack();
    if (_isAttacking) {
        Attack();
    } else {
        Idle();
    }
}

bool King::Attacked(float damage, DamageType type)
{
    if (_status == KingStatus::Dead) {
        return false;
    }
    // The blow shows as a miss and returns false, as it does for a dead King; true means the
    // damage was passed on to the hit points.
    if (_status == KingStatus::Invincible) {
        _hpCheckerWithSlider->Miss();
        return false;
    }
    _sound->OnAttacked();
    _hpCheckerWithSlider->Attacked(damage, type);
    return true;
}

void King::HpUnderInvincibleThreshold()
{
    if (_canUseInvincible && _status != KingStatus::Dead) {
        StartRoutine(InvincibleRoutine());
    }
}

Engine::Routine King::InvincibleRoutine()
{
    // Cleared ahead of the wait, so falling below the threshold again, during it or later, starts
    // no second routine.
    _canUseInvincible = false;
    ParticleSpawner* spawner = ParticleSpawner::Instance(GetWorld());
    Engine::GameObject* effect
        = spawner ? &spawner->SpawnAboveUI(Meta::ParticleType::InvincibleKing, GetGameObject()) : nullptr;
    _hpCheckerWithSlider->SetInvincible(true);
    // Attacked tests this status, so it has to change along with the checker's own flag.
    _status = KingStatus::Invincible;
    BattleEvents::Of(GetWorld()).KingInvincible(IsMine, true);

    co_await Wait(Meta::BaseRepository::GetKingInvincibleTime());

    // A forced end of the match may have killed the King meanwhile; it stays Dead.
    if (_status == KingStatus::Invincible) {
        _status = KingStatus::Standing;
    }
    // Undone whatever the status is, so a King that died during the wait also loses the effect,
    // and the event sent with true is followed by one with false.
    _hpCheckerWithSlider->SetInvincible(false);
    if (effect && spawner) {
        spawner->StopParticleAndTurnBack(Meta::ParticleType::InvincibleKing, *effect);
    }
    BattleEvents::Of(GetWorld()).KingInvincible(IsMine, false);
}

void King::Die(bool isWin)
{
    if (_status == KingStatus::Dead) {
        return;
    }
    _sound->OnDie();
    // Set before the event and GameOver go out, so a call back into Die or Attacked from either
    // returns at once, and the death is reported once.
    _status = KingStatus::Dead;
    _animation->Die(isWin);
    BattleEvents::Of(GetWorld()).Died(UnitTag::King(IsMine), isWin);
    // Only a King that dies without a win ends the match, with its own side negated: the player's
    // King falling calls GameOver(false, false). With no match set, nothing more happens.
    if (!isWin) {
        if (IMatchEnd* match = BattleSession::Of(GetWorld()).Match) {
            match->GameOver(!IsMine, false);
        }
    }
}

} // namespace Game::Battle
