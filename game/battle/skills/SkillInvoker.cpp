/*
 * Runs one skill row for one hero. Set arms the row, CheckSkill compares each moment with the
 * row's condition, and DoSkill spends the single use and applies the effect. FinishSkill undoes
 * what must be undone; it is reached at once for attacks, from DurationRoutine when time runs out,
 * or from CheckSkillEnd. The row stays in `_skill` after firing, because the impact of an attack
 * and the end of a buff still read it. Every target is reached through ForEachTargetDo, which
 * translates the row's target type and sort into lane enumerations.
 */
#include "game/battle/skills/SkillInvoker.h"

#include "engine/core/Fatal.h"
#include "engine/core/World.h"
#include "game/battle/skills/BuffKind.h"

namespace Game::Battle {

using Meta::SkillCondition;
using Meta::SkillType;
using Meta::TargetSort;
using Meta::TargetType;

void SkillInvoker::Set(int star, const Meta::SkillMeta* skill, ISkillUnit& character, bool isMine, ISkillLane& lane)
{
    // A timer left over from the previous summon would otherwise call FinishSkill on the newly set
    // row and hero.
    StopTimer();
    _character = &character;
    _isMine = isMine;
    _lane = &lane;
    // The grade itself is enough: with a TriggerGrade of 3, a two-star hero gets no skill and a
    // three-star hero does.
    if (skill == nullptr || star < skill->TriggerGrade) {
        _skill = nullptr;
        _canUseSkill = false;
        return;
    }
    _skill = skill;
    _canUseSkill = true;
    // The reach changes now, not on firing, so the hero meets its enemy at the skill's distance;
    // that meeting then fires the skill.
    if (skill->SkillCondition == SkillCondition::Length) {
        character.ChangeAttackLength(skill->TriggerValue);
    }
}

bool SkillInvoker::CheckSkill(SkillCondition condition, float amount)
{
    // `_canUseSkill` is set only together with a row, so testing it first keeps Matches from
    // reading a null `_skill`.
    if (!_canUseSkill || !Matches(condition, amount)) {
        return false;
    }
    DoSkill();
    return _skill->NeedStop;
}

bool SkillInvoker::Matches(SkillCondition condition, float amount) const
{
    const SkillCondition own = _skill->SkillCondition;
    switch (condition) {
    case SkillCondition::FirstAttacked:
        return own == SkillCondition::FirstAttacked;
    case SkillCondition::MeetEnemy:
        return own == SkillCondition::MeetEnemy || own == SkillCondition::Length;
    case SkillCondition::Spawn:
        return own == SkillCondition::Spawn || own == SkillCondition::Alive;
    case SkillCondition::Hp:
        return own == SkillCondition::Hp && amount <= _skill->TriggerValue;
    case SkillCondition::Length:
    case SkillCondition::Alive:
        break;
    }
    return false;
}

void SkillInvoker::DoSkill()
{
    const Meta::SkillMeta& skill = *_skill;
    ISkillUnit& self = *_character;
    // Spent before any effect runs, so a moment raised by the effects themselves can't fire the
    // skill a second time.
    _canUseSkill = false;
    _lane->SkillFired(_isMine, self.Identifier(), skill.Id);

    if (skill.SkillCondition == SkillCondition::Alive) {
        // The buff is saved for either side, but only the player's side has an icon list, and only
        // the first buff of a kind adds to it.
        const bool first = _lane->AddBuff(_isMine, self.CharacterId(), self.Identifier(), skill.Id);
        if (_isMine && first) {
            _lane->ShowPassiveSkill(self.CharacterId(), skill.SkillType);
        }
    }
    if (skill.HaveAnimation()) {
        self.SkillFX(true, skill.IsAnimationTrigger, *skill.Animation);
    }
    if (skill.HaveEffectToMe()) {
        self.SpawnSkillFX(true, skill.EffectToMe);
    }

    switch (skill.SkillType) {
    case SkillType::Attack:
        self.SkillAttack(skill.Animation.value_or(std::string {}));
        // The skill is finished before its hit lands. AttackToTarget still works later because
        // FinishSkill leaves `_skill` in place.
        FinishSkill();
        break;
    case SkillType::Hp:
        ForEachTargetDo(
            [&](ISkillUnit& target) {
                target.Heal(static_cast<float>(skill.SkillAmount));
                if (skill.HaveEffectToTarget()) {
                    target.SpawnSkillFX(true, skill.EffectToTarget);
                }
            },
            false);
        break;
    case SkillType::MultipleAttack:
        ForEachTargetDo([&](ISkillUnit& target) { target.ChangeAttackSpeed(skill.SkillAmount); }, false);
        break;
    // No timer is started for this kind; under an Alive condition it lasts until CheckSkillEnd.
    case SkillType::AttackBuff:
        AddBuffToTargets();
        break;
    case SkillType::DefenceBuff:
    case SkillType::MoveSpeedBuff:
    case SkillType::AttackSpeedBuff:
    case SkillType::Time:
    case SkillType::Range:
        _skillRoutine = StartRoutine(DurationRoutine(skill.SkillTime));
        try {
            AddBuffToTargets();
        } catch (...) {
            // A kind without buff lists: no timer may come back later to fail again.
            StopTimer();
            throw;
        }
        break;
    }
    // A hit that kills may still fire its hero's skill, after the death has ended the
    // skill; what needs ending must end now, for a dead hero's timer stops with its object.
    if (self.IsDie()) {
        CheckSkillEnd();
    }
}

void SkillInvoker::AddBuffToTargets()
{
    const Meta::SkillMeta& skill = *_skill;
    // The caster's identifier marks the buff on each target, and FinishSkill passes the same one
    // to take it back.
    const int source = _character->Identifier();
    ForEachTargetDo(
        [&](ISkillUnit& target) {
            _lane->GiveBuff(target, source, skill.SkillType, static_cast<float>(skill.SkillAmount));
            if (skill.HaveEffectToTarget()) {
                target.SpawnSkillFX(true, skill.EffectToTarget);
            }
        },
        false);
}

void SkillInvoker::FinishSkill()
{
    const Meta::SkillMeta& skill = *_skill;
    ISkillUnit& self = *_character;

    if (skill.SkillCondition == SkillCondition::Alive) {
        const bool last = _lane->RemoveBuff(_isMine, self.CharacterId(), self.Identifier(), skill.Id);
        if (_isMine && last) {
            _lane->RemovePassiveSkill(skill.SkillType);
        }
    }
    if (skill.HaveAnimation()) {
        self.SkillFX(false, skill.IsAnimationTrigger, *skill.Animation);
    }
    if (IsBuffKind(skill.SkillType)) {
        // Stopped even when the targets are gone, so no effect outlives its buff.
        if (skill.HaveEffectToMe()) {
            self.SpawnSkillFX(false, skill.EffectToMe);
        }
        const int source = self.Identifier();
        // Targets aren't remembered from the firing; they are enumerated again from the same row.
        ForEachTargetDo(
            [&](ISkillUnit& target) {
                _lane->TakeBuff(target, source, skill.SkillType);
                if (skill.HaveEffectToTarget()) {
                    target.SpawnSkillFX(false, skill.EffectToTarget);
                }
            },
            false);
    } else if (skill.SkillType == SkillType::Attack && skill.SkillCondition == SkillCondition::Length) {
        // Undoes the reach that Set gave the hero for a Length row.
        self.ChangeAttackLength(-1);
    }
}

void SkillInvoker::CheckSkillEnd()
{
    if (_skill == nullptr) {
        return;
    }
    // An Alive attack buff and a burst of faster attacks have no timer, so they finish here
    // without looking for one.
    if (_skill->SkillCondition == SkillCondition::Alive || _skill->SkillType == SkillType::MultipleAttack) {
        FinishSkill();
        return;
    }
    // A running timer shows that the skill has fired and not yet ended. Without one there is
    // nothing to undo, so a repeated call is harmless for these kinds.
    if (_skillRoutine) {
        StopTimer();
        FinishSkill();
    }
}

void SkillInvoker::AttackToTarget(float baseDamage)
{
    if (_skill == nullptr) {
        return;
    }
    const Meta::SkillMeta& skill = *_skill;
    // SkillAmount is a percentage of the hero's attack: 40 with an amount of 150 deals 60.
    const float damage = baseDamage * static_cast<float>(skill.SkillAmount) * 0.01f;
    const bool fromBehind = skill.TargetSort == TargetSort::Back;
    const bool anyTarget = ForEachTargetDo(
        [&](ISkillUnit& target) {
            if (fromBehind) {
                _lane->FocusOn(target);
            }
            target.AttackedBySkill(damage);
            if (skill.HaveEffectToTarget()) {
                target.SpawnSkillFX(true, skill.EffectToTarget);
            }
        },
        !fromBehind);
    // Only a Front attack that finds no living enemy gets here and strikes the King; a Back attack
    // never does.
    if (!anyTarget) {
        _lane->AttackEnemyKing(_isMine, damage);
    }
}

// False only for Enemy with Front, when the lane reports that none lives. The other target
// settings return true even if the action reached nobody.
bool SkillInvoker::ForEachTargetDo(const ISkillLane::UnitAction& action, bool checkKing)
{
    const Meta::SkillMeta& skill = *_skill;
    switch (skill.TargetType) {
    case TargetType::Self:
        action(*_character);
        return true;
    case TargetType::Friends:
        if (skill.TargetSort == TargetSort::ExceptSelf) {
            _lane->ForEachFriendsDo(_isMine, _character->Identifier(), action);
        } else if (skill.TargetSort == TargetSort::Wizard) {
            _lane->ForEachFriendsDo(_isMine, Meta::CharacterClass::Wizard, action);
        }
        return true;
    case TargetType::Enemy:
        if (skill.TargetSort == TargetSort::Front) {
            return _lane->ForEachEnemiesDo(_isMine, true, skill.TargetCount, action, checkKing);
        }
        if (skill.TargetSort == TargetSort::Back) {
            _lane->ForEachEnemiesDo(_isMine, false, skill.TargetCount, action, false);
        }
        return true;
    }
    Engine::Fatal("잘못된 타겟 설정");
}

void SkillInvoker::StopTimer()
{
    if (_skillRoutine) {
        StopRoutine(_skillRoutine);
        _skillRoutine = {};
    }
}

// `_timerEnd` keeps its old value after the timer is over, so the handle decides whether it means
// anything.
std::optional<double> SkillInvoker::TimerEnd() const
{
    if (!IsTimerRunning()) {
        return std::nullopt;
    }
    return _timerEnd;
}

Engine::Routine SkillInvoker::DurationRoutine(float seconds)
{
    _timerEnd = GetWorld().GetClock().Time() + seconds;
    co_await Wait(seconds);
    // The handle is dropped before finishing, so a CheckSkillEnd raised meanwhile finds no timer
    // and doesn't finish the skill twice.
    _skillRoutine = {};
    FinishSkill();
}

} // namespace Game::Battle
