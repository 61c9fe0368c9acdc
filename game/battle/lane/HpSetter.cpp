/*
 * Stores a unit's hit points and draws them by scaling the fill sprite. Damage and healing share
 * one path, SetDamage, which clamps, redraws and may hide the bar; Enabling refills and shows it
 * again. Invincibility here changes the look alone, so refusing hits is up to the caller.
 */
#include "game/battle/lane/HpSetter.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/lane/LaneSorting.h"
#include "game/ui/access/AccessibilityOptions.h"

#include <algorithm>

namespace Game::Battle {

// Found on first use: the unit may drive the bar before the bar's node has woken.
Engine::SpriteRenderer& HpSetter::Fill()
{
    if (!_hpSprite) {
        Engine::GameObject* background = GetGameObject().Find("HpBg");
        if (background && background->GetChildCount() > 0) {
            _hpSprite = background->GetChild(0).GetComponent<Engine::SpriteRenderer>();
        }
        if (!_hpSprite) {
            Engine::Fatal("hit-point bar '{}' needs a sprite as the first child of 'HpBg'", GetGameObject().GetName());
        }
    }
    return *_hpSprite;
}

void HpSetter::Awake()
{
    auto& sorting = GetGameObject().GetOrAddComponent<Engine::SortingGroup>();
    sorting.SortingLayer = LaneSorting::BarLayer;
    sorting.OverrideSorting = true;
}

void HpSetter::Enabling(float maxHp)
{
    _maxHp = _hp = maxHp;
    // Undoes the hiding done by SetDamage at zero, so a reused unit gets its bar back.
    Show(true);
    Redraw(1.0f);
}

float HpSetter::SetDamage(float amount)
{
    // With 30 of 100 left, an amount of 50 ends at 0 and an amount of -90 ends at 100.
    _hp = std::clamp(_hp - amount, 0.0f, _maxHp);
    const float fraction = Fraction();
    Redraw(fraction);
    if (_hp <= 0 && canDisappear) {
        Show(false);
    }
    return fraction;
}

void HpSetter::SetSide(bool isMine)
{
    // Read at the time of the call, so a later change of the option shows after the next SetSide.
    const bool marked = UI::AccessibilityOptions::Of(GetWorld()).ColourBlind();
    Fill().Sprite = isMine ? (marked ? blueMarked : blue) : (marked ? redMarked : red);
}

void HpSetter::SetInvincible(bool isInvincible)
{
    if (isInvincible) {
        // Keeps the side's fill for the call with false, which must follow one with true. The
        // stored hit points are untouched: 20 of 100 draws full now and at 0.2 again afterwards.
        _save = Fill().Sprite;
        Fill().Sprite = yellow;
        Redraw(1.0f);
    } else {
        Fill().Sprite = _save;
        Redraw(Fraction());
    }
}

void HpSetter::Show(bool isShown)
{
    GetGameObject().SetActive(isShown);
}

const std::string& HpSetter::FillSprite()
{
    return Fill().Sprite;
}

float HpSetter::FillScale()
{
    return Fill().GetTransform().GetLocalScale().x;
}

void HpSetter::Redraw(float fraction)
{
    Engine::Transform& fill = Fill().GetTransform();
    fill.SetLocalScale({ fraction, fill.GetLocalScale().y });
}

} // namespace Game::Battle
