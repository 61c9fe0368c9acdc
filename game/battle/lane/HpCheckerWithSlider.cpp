/*
 * Passes hits on to the unit's HpChecker and copies the outcome to a separate slider. The slider
 * is optional and is refreshed in Enabling and Attacked, so it should be set before Enabling to
 * start out full.
 */
#include "game/battle/lane/HpCheckerWithSlider.h"

#include "engine/core/GameObject.h"
#include "game/battle/lane/HpChecker.h"
#include "game/battle/lane/HpSlider.h"
#include "game/meta/BaseRepository.h"

namespace Game::Battle {

void HpCheckerWithSlider::Awake()
{
    _hpChecker = &GetGameObject().GetOrAddComponent<HpChecker>();
}

void HpCheckerWithSlider::SetHpSetter(HpSlider* hpSlider)
{
    _hpSlider = hpSlider;
}

void HpCheckerWithSlider::Enabling(float maxHp, bool isMine)
{
    _hpChecker->Enabling(maxHp, isMine);
    if (_hpSlider) {
        _hpSlider->SetValue(1.0f);
        _hpSlider->SetHp(maxHp);
    }
}

float HpCheckerWithSlider::Attacked(float damage, DamageType damageType)
{
    // Comes first because the slider below reads the hit points left after this hit.
    const float fraction = _hpChecker->Attacked(damage, damageType);
    if (_hpSlider) {
        _hpSlider->SetValue(fraction);
        _hpSlider->SetHp(_hpChecker->Hp());
    }
    // Tested on each hit, so the call repeats while the fraction stays this low. At a fraction of
    // 0, Die has already run inside the checker.
    if (fraction <= Meta::BaseRepository::GetKingInvincibleHp()) {
        if (_underInvincibleThreshold) {
            _underInvincibleThreshold();
        }
    }
    return fraction;
}

void HpCheckerWithSlider::Miss()
{
    _hpChecker->Miss();
}

void HpCheckerWithSlider::SetInvincible(bool isInvincible)
{
    _hpChecker->SetInvincible(isInvincible);
}

float HpCheckerWithSlider::Hp() const
{
    return _hpChecker->Hp();
}

} // namespace Game::Battle
