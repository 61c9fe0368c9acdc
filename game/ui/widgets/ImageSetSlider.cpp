/*
 * Implements ISlider on an Image: the bar's length is the fill amount, while the overall scale
 * goes to the transform and on or off to the whole object. Each image call looks the component up
 * again and is fatal without it.
 */
#include "game/ui/widgets/ImageSetSlider.h"

#include "engine/ui/Image.h"
#include "game/ui/widgets/RequiredComponent.h"

namespace UI {

Engine::UI::Image& ImageSetSlider::GetImage() const
{
    return RequiredComponent<Engine::UI::Image>(*this, "an Image");
}

void ImageSetSlider::SetXScale(float scale)
{
    GetImage().SetFillAmount(scale);
}
void ImageSetSlider::SetScale(float scale)
{
    GetTransform().SetLocalScale({ scale, scale });
}
void ImageSetSlider::SetSprite(const std::string& sprite)
{
    GetImage().Sprite = sprite;
}
std::string ImageSetSlider::GetSprite() const
{
    return GetImage().Sprite;
}
void ImageSetSlider::SetOn(bool isOn)
{
    GetGameObject().SetActive(isOn);
}

} // namespace UI
