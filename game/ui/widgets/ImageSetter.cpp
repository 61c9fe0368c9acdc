/*
 * Writes the sprite straight to the Image on the same object, fatal without one.
 */
#include "game/ui/widgets/ImageSetter.h"

#include "engine/ui/Image.h"
#include "game/ui/widgets/RequiredComponent.h"

namespace UI {

void ImageSetter::Set(const std::string& sprite)
{
    RequiredComponent<Engine::UI::Image>(*this, "an Image").Sprite = sprite;
}

} // namespace UI
