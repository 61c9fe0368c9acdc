#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Engine {
class SpriteRenderer;
}

namespace Game::Battle {

// A unit's hit-point store and its bar (the "HpFrame" node; the fill is the first child
// of its child "HpBg", drawn with its horizontal scale at the remaining fraction).
class HpSetter : public Engine::Component {
public:
    bool canDisappear = true;
    std::string blue = "battle/HpFillBlue";
    std::string red = "battle/HpFillRed";
    std::string yellow = "battle/HpFillYellow";
    // The sides' fills for colour-blind play: the same colours with a pattern each.
    std::string blueMarked = "battle/HpFillMineMarked";
    std::string redMarked = "battle/HpFillYoursMarked";

    // The bar draws above every hero and effect of the lane, though it rides in its
    // unit's subtree.
    void Awake() override;

    void Enabling(float maxHp);
    // Takes `amount` off (a negative amount heals), clamped to 0 .. max; returns the
    // remaining fraction.
    float SetDamage(float amount);
    void SetSide(bool isMine);
    void SetInvincible(bool isInvincible);
    void Show(bool isShown);

    float Hp() const { return _hp; }
    float MaxHp() const { return _maxHp; }
    float Fraction() const { return _maxHp > 0 ? _hp / _maxHp : 0.0f; }
    const std::string& FillSprite();
    float FillScale();

private:
    Engine::SpriteRenderer& Fill();
    void Redraw(float fraction);

    Engine::SpriteRenderer* _hpSprite = nullptr;
    float _maxHp = 0;
    float _hp = 0;
    std::string _save;
};

} // namespace Game::Battle
