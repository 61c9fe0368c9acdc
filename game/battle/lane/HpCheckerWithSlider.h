#pragma once

#include "engine/core/Component.h"
#include "game/battle/session/DamageType.h"

#include <functional>
#include <utility>

namespace Game::Battle {

class HpChecker;
class HpSetter;
class HpSlider;

// A King's hit points: the unit's HpChecker plus the large on-screen slider, and the
// call to the King when a hit leaves it at or below the invincibility threshold.
class HpCheckerWithSlider : public Engine::Component {
public:
    void Awake() override;

    void SetHpSetter(HpSlider* hpSlider);
    // Called after each hit that leaves the hit points at or below the threshold.
    void SetUnderInvincibleThreshold(std::function<void()> call) { _underInvincibleThreshold = std::move(call); }
    void Enabling(float maxHp, bool isMine);
    float Attacked(float damage, DamageType damageType);
    void Miss();
    void SetInvincible(bool isInvincible);
    float Hp() const;

    HpChecker& GetHpChecker() const { return *_hpChecker; }

private:
    HpChecker* _hpChecker = nullptr;
    HpSlider* _hpSlider = nullptr;
    std::function<void()> _underInvincibleThreshold;
};

} // namespace Game::Battle
