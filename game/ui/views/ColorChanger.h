#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <utility>
#include <vector>

namespace Engine::UI {
class Image;
}

namespace UI {

// Shows a control as pressed by darkening every image below it.
class ColorChanger : public Engine::Component {
public:
    // Collects the images among the children, inactive ones included, with the colour
    // each was given.
    void Awake() override;
    // The pressed colour over each image's own colour, or its own colour back (white
    // images turn exactly the pressed colour and white). Asked before Awake, the look
    // is given once the images are known.
    void Change(bool isPressed);

private:
    void Apply();

    std::vector<std::pair<Engine::Ref<Engine::UI::Image>, Engine::Color>> _images;
    bool _collected = false;
    bool _isPressed = false;
};

} // namespace UI
