#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "game/ui/widgets/ISlider.h"

namespace Engine {
class SpriteRenderer;
}

namespace UI {

// A bar on a world sprite: the x scale stretches the object, keeping its y scale.
class SpriteSetSlider : public Engine::Component, public ISlider {
public:
    void SetXScale(float scale) override;
    void SetScale(float scale) override;
    void SetSprite(const std::string& sprite) override;
    std::string GetSprite() const override;
    void SetOn(bool isOn) override;

private:
    Engine::SpriteRenderer& GetRenderer() const;

    Engine::Vec2 _hpScale { 1.0f, 1.0f };
};

} // namespace UI
