/*
 * Collects a hero's figures for one side. Attack and hit points go through StatCalculator, which
 * works in level, star and the player's traits, while reach and the two speeds come unchanged from
 * the row.
 */
#include "game/battle/stats/HeroFigures.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/Fatal.h"
#include "game/battle/stats/StatCalculator.h"
#include "game/meta/CharacterMeta.h"

namespace Game::Battle {

HeroFigures HeroFigures::Of(bool isMine, const Meta::CharacterMeta& meta, int level, int star)
{
    HeroFigures figures;
    figures.Attack = StatCalculator::GetAttack(isMine, meta.Id, level, star);
    figures.Hp = StatCalculator::GetHp(isMine, meta.Id, level, star);
    figures.Reach = meta.Length;
    figures.AttackSpeed = meta.AttackSpeed;
    figures.MoveSpeed = meta.MoveSpeed;
    return figures;
}

float HeroFigures::AttackClipSeconds(const Engine::AnimatorController& controller)
{
    const auto state = controller.FindState("Attack");
    if (!state) {
        Engine::Fatal("{} has no Attack state", controller.GetFile());
    }
    const Engine::AnimatorState& attack = controller.States()[*state];
    const float length = controller.Clips()[attack.Clip].Length;
    // A zero speed would divide by zero here, a zero length later in AttacksPerSecond. A clip of
    // 1.2 seconds at state speed 2 gives 0.6.
    if (length <= 0.0f || attack.Speed <= 0.0f) {
        Engine::Fatal("{}: the Attack state never ends", controller.GetFile());
    }
    return length / attack.Speed;
}

} // namespace Game::Battle
