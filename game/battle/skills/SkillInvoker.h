#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/battle/skills/ISkillLane.h"
#include "game/battle/skills/ISkillUnit.h"
#include "game/meta/SkillMeta.h"

#include <optional>

namespace Game::Battle {

// A hero's skill for one summon: fired at most once, when its condition is met, and
// ended by its duration timer, at once (attacks), or by CheckSkillEnd (the hero's death,
// the end of a faster-attack burst).
class SkillInvoker : public Engine::Component {
public:
    // Without a skill row, or below its star grade, the hero has no skill this summon.
    // `character` and `lane` must outlive the summon.
    void Set(int star, const Meta::SkillMeta* skill, ISkillUnit& character, bool isMine, ISkillLane& lane);

    // One of the hero's four moments; `amount` is the remaining fraction of hit points for
    // the Hp moment. True when a skill fired and its row stops the hero's own next step.
    bool CheckSkill(Meta::SkillCondition condition, float amount = 0);
    void CheckSkillEnd();
    // The impact of a skill attack, with the hero's current attack.
    void AttackToTarget(float baseDamage);

    bool CanUseSkill() const { return _canUseSkill; }
    bool HasSkill() const { return _skill != nullptr; }
    bool IsTimerRunning() const { return static_cast<bool>(_skillRoutine); }
    // While the duration timer runs: when it ends, on the world clock.
    std::optional<double> TimerEnd() const;

private:
    bool Matches(Meta::SkillCondition condition, float amount) const;
    void DoSkill();
    void FinishSkill();
    void AddBuffToTargets();
    bool ForEachTargetDo(const ISkillLane::UnitAction& action, bool checkKing);
    void StopTimer();
    Engine::Routine DurationRoutine(float seconds);

    bool _canUseSkill = false;
    const Meta::SkillMeta* _skill = nullptr;
    ISkillUnit* _character = nullptr;
    Engine::RoutineHandle _skillRoutine;
    bool _isMine = false;
    ISkillLane* _lane = nullptr;
    double _timerEnd = 0;
};

} // namespace Game::Battle
