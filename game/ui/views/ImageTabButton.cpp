/*
 * Recolours a tab as it goes on or off; a tab lacking the image or the label just skips that part.
 */
#include "game/ui/views/ImageTabButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI {

void ImageTabButton::Paint(Engine::Color image, Engine::Color label)
{
    if (auto* own = GetComponent<Engine::UI::Image>()) {
        own->Color = image;
    }
    if (auto* text = GetGameObject().GetComponentInChildren<Engine::UI::Text>(true)) {
        text->Color = label;
    }
}

} // namespace UI
