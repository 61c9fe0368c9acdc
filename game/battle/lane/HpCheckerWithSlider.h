#pragma once

#include "engine/core/Component.h"
#include "game/battle/units/DamageType.h"

namespace Game::Battle {

class HpChecker;
class HpSetter;
class HpSlider;

// A King's hit points: the unit's HpChecker plus the large on-screen slider, and the
// call to the King when a hit leaves it at or below the invincibility threshold.
class HpCheckerWithSlider : public Engine::Component {
public:
    void Awake() override;

    void SetHpSetter(HpSlider* hpSlider, bool isMine);
    void Enabling(float maxHp, bool isMine);
    float Attacked(float damage, DamageType damageType);
    void Miss();
    void SetInvincible(bool isInvincible);
    float Hp() const;

    HpChecker& GetHpChecker() const { return *_hpChecker; }

private:
    HpChecker* _hpChecker = nullptr;
    HpSlider* _hpSlider = nullptr;
    bool _isMine = false;
};

} // namespace Game::Battle
