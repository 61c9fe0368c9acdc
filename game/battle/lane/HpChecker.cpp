/*
 * Takes a hit from raw damage to its consequences: Attacked scales it, shows it, takes it off the
 * bar, reports it and, at zero, calls Die on the unit. The hit points themselves live in HpSetter;
 * this class holds just the defence, side and event tag. Awake has to come first, since the nodes
 * it finds are used unchecked afterwards.
 */
#include "game/battle/lane/HpChecker.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/lane/AttackedEffector.h"
#include "game/battle/lane/HpSetter.h"
#include "game/battle/lane/IHuman.h"
#include "game/battle/presentation/DamageView.h"
#include "game/battle/session/BattleEvents.h"
#include "game/battle/session/BattleSession.h"
#include "game/meta/BaseRepository.h"

namespace Game::Battle {

namespace {

// A missing component ends in Fatal with the node's name, so Awake can store the results without
// checks of its own.
template <typename T> T& Need(Engine::GameObject& node, const char* what)
{
    T* found = node.GetComponent<T>();
    if (!found) {
        Engine::Fatal("'{}' has no {}", node.GetName(), what);
    }
    return *found;
}

} // namespace

void HpChecker::Awake()
{
    Engine::GameObject& root = GetGameObject();
    _human = root.GetComponent<IHuman>();
    _bodyCollider = &Need<Engine::BoxCollider>(root.FindRequired("BodyCollider"), "box collider");
    Engine::GameObject& visual = root.FindRequired("Character");
    _effector = &visual.GetOrAddComponent<AttackedEffector>();
    _damageTextPos = &root.FindRequired("DamageTextPos");
    _hpSetter = &Need<HpSetter>(root.FindRequired("HpFrame"), "hit-point bar");
}

void HpChecker::Enabling(float maxHp, bool isMine)
{
    _isMine = isMine;
    // Attacked switches the body off at death, so a reused unit needs it back.
    _bodyCollider->SetEnabled(true);
    _effector->ResetEffect();
    _hpSetter->Enabling(maxHp);
    _defence = 0;
}

float HpChecker::Attacked(float damage, DamageType type)
{
    if (BattleSession::Of(GetWorld()).IsFeverMode) {
        // The buff is a fraction on top of 1: with 0.5, a hit of 20 becomes 30, and a defence of
        // 0.25 then lets 22.5 through.
        damage *= Meta::BaseRepository::GetFeverModeDamageBuff() + 1.0f;
    }
    const float taken = damage * (1.0f - _defence);
    ShowNumber(type, taken);
    _effector->Attacked();
    const float fraction = _hpSetter->SetDamage(taken);
    // Sent before Die is called, with the hit points left after this hit.
    BattleEvents::Of(GetWorld()).Hit(_tag, type, taken, _hpSetter->Hp());
    if (fraction <= 0) {
        if (_human) {
            _human->Die(false);
        }
        // Has to follow Die: if the unit leaves its stack there, Positioner::SetOrder(0) switches
        // this box on again.
        _bodyCollider->SetEnabled(false);
    }
    return fraction;
}

void HpChecker::Heal(float percent)
{
    // A share of the maximum, not of what is left: 10 percent of 200 is 20. The bar stops at its
    // maximum, while the number and the event carry the full amount.
    const float amount = percent * 0.01f * _hpSetter->MaxHp();
    _hpSetter->SetDamage(-amount);
    ShowNumber(DamageType::Heal, amount);
    BattleEvents::Of(GetWorld()).Healed(_tag, amount, _hpSetter->Hp());
}

void HpChecker::SetDefence(float percent)
{
    _defence = percent * 0.01f;
}

void HpChecker::Miss()
{
    ShowNumber(DamageType::Miss, -1);
    BattleEvents::Of(GetWorld()).Missed(_tag);
}

void HpChecker::SetInvincible(bool isInvincible)
{
    _hpSetter->SetInvincible(isInvincible);
}

float HpChecker::Hp() const
{
    return _hpSetter->Hp();
}

void HpChecker::ShowNumber(DamageType type, float number) const
{
    // Without a view the number is dropped and the hit goes on as usual.
    if (DamageView* view = DamageView::Instance(GetWorld())) {
        view->Show(type, number, _damageTextPos->GetTransform().GetPosition(), _isMine);
    }
}

} // namespace Game::Battle
