/*
 * Darkens images by multiplying colours saved once in Awake, so repeated presses never add up and
 * a release restores them exactly.
 */
#include "game/ui/views/ColorChanger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/values/Color.h"

namespace UI {

void ColorChanger::Awake()
{
    for (Engine::UI::Image* image : GetGameObject().GetComponentsInChildren<Engine::UI::Image>(true)) {
        _images.emplace_back(image, image->Color);
    }
    _collected = true;
    if (_isPressed) {
        Apply();
    }
}

void ColorChanger::Change(bool isPressed)
{
    _isPressed = isPressed;
    if (_collected) {
        Apply();
    }
}

void ColorChanger::Apply()
{
    for (const auto& [ref, own] : _images) {
        // The images are held by weak refs; one that is gone is skipped.
        if (Engine::UI::Image* image = ref.Get()) {
            image->Color = _isPressed ? own * Values::Color::pressed : own;
        }
    }
}

} // namespace UI
