#pragma once

#include "engine/core/Component.h"
#include "game/ui/widgets/ISlider.h"

namespace Engine::UI {
class Image;
}

namespace UI {

// A bar on a UI image: the x scale is the image's fill amount.
class ImageSetSlider : public Engine::Component, public ISlider {
public:
    void SetXScale(float scale) override;
    void SetScale(float scale) override;
    void SetSprite(const std::string& sprite) override;
    std::string GetSprite() const override;
    void SetOn(bool isOn) override;

private:
    Engine::UI::Image& GetImage() const;
};

} // namespace UI
