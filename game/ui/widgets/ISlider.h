#pragma once

#include <string>

namespace UI {

// A bar shown by scale or fill (hit-point bars on UI images and on world sprites).
class ISlider {
public:
    virtual ~ISlider() = default;
    virtual void SetXScale(float scale) = 0;
    virtual void SetScale(float scale) = 0;
    virtual void SetSprite(const std::string& sprite) = 0;
    virtual std::string GetSprite() const = 0;
    virtual void SetOn(bool isOn) = 0;
};

} // namespace UI
