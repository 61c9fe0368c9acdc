/*
 * Sorts clip events into menu animation switches, the attack check and battle events left to the
 * derived class. The order of the tests matters: the two menu events work on every copy, and
 * everything after them is dropped when isNotBattle is set.
 */
#include "game/battle/units/UnitAnimationEvents.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

#include <spdlog/spdlog.h>

namespace Game::Battle {

namespace {

const Engine::NameId ChangeToAttackEvent = Engine::NameId::Of("ChangeUIAnimationToAttack");
const Engine::NameId ChangeToIdleEvent = Engine::NameId::Of("ChangeUIAnimationToIdle");
const Engine::NameId CheckAttackEvent = Engine::NameId::Of("CheckAttack");

namespace Parameter {

const Engine::NameId StackedAttack = Engine::NameId::Of("StackedAttack");
const Engine::NameId Attack = Engine::NameId::Of("Attack");
const Engine::NameId UIIsAttack = Engine::NameId::Of("UIIsAttack");

} // namespace Parameter

} // namespace

void UnitAnimationEvents::Awake()
{
    _animator = GetComponent<Engine::Animator>();
    // isNotBattle must be set before Awake(): a menu copy has no unit to find, and a later change
    // would not run FindUnit().
    if (!isNotBattle) {
        FindUnit();
    }
}

void UnitAnimationEvents::OnAnimationEventId(Engine::NameId name)
{
    if (name == ChangeToAttackEvent) {
        ChangeUIAnimationToAttack();
        return;
    }
    if (name == ChangeToIdleEvent) {
        ChangeUIAnimationToIdle();
        return;
    }
    if (isNotBattle) {
        return;
    }
    if (name == CheckAttackEvent) {
        CheckAttack();
        return;
    }
    // By now the shared events are ruled out, so a refusal here means that no one knows the name.
    if (!OnBattleEvent(name)) {
        spdlog::warn("'{}' got the unknown clip event '{}'", GetGameObject().GetName(), name.View());
    }
}

void UnitAnimationEvents::OnAnimationEvent(std::string_view name)
{
    OnAnimationEventId(Engine::NameId::Of(name));
}

void UnitAnimationEvents::CheckAttack()
{
    // The trigger is set only while StackedAttack is still true, so the attack chain ends at the
    // first check after that flag is cleared.
    if (_animator && _animator->GetBool(Parameter::StackedAttack)) {
        _animator->SetTrigger(Parameter::Attack);
    }
}

void UnitAnimationEvents::ChangeUIAnimationToAttack()
{
    if (_animator) {
        _animator->SetBool(Parameter::UIIsAttack, true);
    }
}

void UnitAnimationEvents::ChangeUIAnimationToIdle()
{
    if (_animator) {
        _animator->SetBool(Parameter::UIIsAttack, false);
    }
}

} // namespace Game::Battle
