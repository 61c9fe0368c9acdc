/*
 * Setters that clamp to 0..1; writing the public fields directly skips the clamp.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace Engine::UI {

void Image::SetFillAmount(float amount)
{
    FillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetGreyScale(float factor)
{
    GreyScale = std::clamp(factor, 0.0f, 1.0f);
}

} // namespace Engine::UI
