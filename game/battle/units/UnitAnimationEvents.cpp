#include "game/battle/units/UnitAnimationEvents.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

#include <spdlog/spdlog.h>

namespace Game::Battle {

void UnitAnimationEvents::Awake()
{
    _animator = GetComponent<Engine::Animator>();
    if (!isNotBattle) {
        FindUnit();
    }
}

void UnitAnimationEvents::OnAnimationEvent(std::string_view name)
{
    if (name == "ChangeUIAnimationToAttack") {
        ChangeUIAnimationToAttack();
        return;
    }
    if (name == "ChangeUIAnimationToIdle") {
        ChangeUIAnimationToIdle();
        return;
    }
    if (isNotBattle) {
        return;
    }
    if (name == "CheckAttack") {
        CheckAttack();
        return;
    }
    if (!OnBattleEvent(name)) {
        spdlog::warn("'{}' got the unknown clip event '{}'", GetGameObject().GetName(), name);
    }
}

void UnitAnimationEvents::CheckAttack()
{
    if (_animator && _animator->GetBool("StackedAttack")) {
        _animator->SetTrigger("Attack");
    }
}

void UnitAnimationEvents::ChangeUIAnimationToAttack()
{
    if (_animator) {
        _animator->SetBool("UIIsAttack", true);
    }
}

void UnitAnimationEvents::ChangeUIAnimationToIdle()
{
    if (_animator) {
        _animator->SetBool("UIIsAttack", false);
    }
}

} // namespace Game::Battle
