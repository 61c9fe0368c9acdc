/*
 * Implements ISlider on a world sprite, where both the bar's length and its overall scale are
 * written to the object's transform, so the later call wins.
 */
#include "game/ui/widgets/SpriteSetSlider.h"

#include "engine/render/SpriteRenderer.h"
#include "game/ui/widgets/RequiredComponent.h"

namespace UI {

Engine::SpriteRenderer& SpriteSetSlider::GetRenderer() const
{
    return RequiredComponent<Engine::SpriteRenderer>(*this, "a SpriteRenderer");
}

void SpriteSetSlider::SetXScale(float scale)
{
    // Only x changes in _hpScale and y stays 1, so 0.5 gives a scale of (0.5, 1).
    _hpScale.x = scale;
    GetTransform().SetLocalScale(_hpScale);
}

void SpriteSetSlider::SetScale(float scale)
{
    GetTransform().SetLocalScale({ scale, scale });
}
void SpriteSetSlider::SetSprite(const std::string& sprite)
{
    GetRenderer().Sprite = sprite;
}
std::string SpriteSetSlider::GetSprite() const
{
    return GetRenderer().Sprite;
}
void SpriteSetSlider::SetOn(bool isOn)
{
    GetGameObject().SetActive(isOn);
}

} // namespace UI
