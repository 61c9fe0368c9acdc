#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"

#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
namespace UI {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace UI
} // namespace Engine

// Small looping behaviours that keep the gallery scene moving.
namespace App::Gallery {

// The animator controller of the gallery's spinning coin: one looping clip whose
// "Frame" events step the sprite. Registered once per world, when first asked for.
class CoinAnimation final : public Engine::System {
public:
    static constexpr const char* Path = "gallery/Coin.controller";

    explicit CoinAnimation(Engine::World& world);
};

// Keeps its object (and the world sprites under it) on a UI box whatever the screen's
// shape: the canvas scales with the screen's width or height, the camera always with
// its height. One world unit under the object covers `CanvasUnitsPerUnit` of the box.
class StageOnBox : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RectTransform> Box;
    float CanvasUnitsPerUnit = 108.0f;

    void LateUpdate() override;
};

// Steps the SpriteRenderer on its object to the next of `Frames` at each "Frame" event
// of the animator on the same object.
class FrameSwapper : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    std::vector<std::string> Frames;

    void OnAnimationEvent(std::string_view name) override;

private:
    std::size_t _next = 1; // the sprite starts on the first frame
};

// Flashes the SpriteRenderer on its object with the hit-flash added tint for 0.1 s
// every `Interval` seconds.
class FlashPulse : public Engine::Component {
public:
    double Interval = 0.8;

    void OnEnable() override;

private:
    Engine::Routine Run();
};

// Sweeps a value back and forth between `Low` and `High` over `Period` seconds (a
// triangle wave, starting at `Start`) and hands it to the widget it drives.
class Sweep : public Engine::Component {
public:
    float Low = 0.0f;
    float High = 1.0f;
    float Start = 0.5f;
    double Period = 4.0;

    void OnEnable() override;

    // The value at `seconds` since the sweep began.
    float ValueAt(double seconds) const;
    virtual void Show(float value) = 0;

private:
    Engine::Routine Run();
};

// Drives an image's fill amount and writes it as a percentage into a label.
class FillSweep final : public Sweep {
public:
    Engine::Ref<Engine::UI::Image> Target;
    Engine::Ref<Engine::UI::Text> Label;
    std::string Caption;

    void Show(float value) override;
};

// Drives a canvas group's alpha and writes it into a label.
class FadeSweep final : public Sweep {
public:
    Engine::Ref<Engine::UI::CanvasGroup> Target;
    Engine::Ref<Engine::UI::Text> Label;

    void Show(float value) override;
};

} // namespace App::Gallery
