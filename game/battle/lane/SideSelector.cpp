/*
 * Dresses a unit for one side each time it is enabled: collision layers, health bar, drawings and
 * facing. Awake() looks up the child nodes once and has to run before Enabling(), which uses them
 * without checking, except for the bar component, which may be absent.
 */
#include "game/battle/lane/SideSelector.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "game/battle/lane/HpSetter.h"
#include "game/battle/lane/LaneLayers.h"
#include "game/battle/lane/SideSprite.h"

namespace Game::Battle {

void SideSelector::Awake()
{
    Engine::GameObject& root = GetGameObject();
    auto* animator = root.GetComponentInChildren<Engine::Animator>(true);
    if (!animator) {
        Engine::Fatal("unit '{}' has no animator", root.GetName());
    }
    _sprite = &animator->GetGameObject();
    _attackColliderObj = &root.FindRequired("AttackCollider");
    _bodyColliderObj = &root.FindRequired("BodyCollider");
    _hpSetter = root.FindRequired("HpFrame").GetComponent<HpSetter>();
}

void SideSelector::Enabling(bool isMine, bool secondLook)
{
    _attackColliderObj->SetLayer(isMine ? LaneLayers::MineAttack : LaneLayers::YoursAttack);
    _bodyColliderObj->SetLayer(isMine ? LaneLayers::MineBody : LaneLayers::YoursBody);
    if (_hpSetter) {
        _hpSetter->SetSide(isMine);
    }
    // A unit drawn in parts wears its side on several of them (its banner, its sash).
    for (SideSprite* look : _sprite->GetComponentsInChildren<SideSprite>(true)) {
        look->Apply(isMine, secondLook);
    }
    Engine::Transform& sprite = _sprite->GetTransform();
    const Engine::Vec2 scale = sprite.GetLocalScale();
    // A positive x scale faces the way of isMine. The sign is flipped only when it disagrees, so
    // repeated calls are harmless: -1.5 for a unit of mine becomes 1.5, and the next call leaves
    // it.
    if ((scale.x > 0) != isMine) {
        sprite.SetLocalScale({ -scale.x, scale.y });
    }
}

} // namespace Game::Battle
