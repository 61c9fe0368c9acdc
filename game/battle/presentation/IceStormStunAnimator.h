#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace Game::Battle {

// The ice on a frozen hero. Switched on it opens and holds; switched off it stops
// (the ice fades) and plays its closing, at whose end (the clip event
// "OnAnimationDone") it goes back to the spawner's queue. Put away while closing,
// with its hero, it goes back at once.
class IceStormStunAnimator final : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    static constexpr const char* OnParameter = "IsOn";
    static constexpr const char* DoneEvent = "OnAnimationDone";
    // The fade of a stopping effect; the closing clip is as long.
    static constexpr double StopSeconds = 0.3;

    void Awake() override;
    void OnDisable() override;
    void OnAnimationEvent(std::string_view name) override;

    void SetOn(bool isOn);
    bool IsClosing() const { return _closing; }

private:
    void SetAlpha(float alpha);
    void TurnBack();

    Engine::Animator* _animator = nullptr;
    Engine::SpriteRenderer* _sprite = nullptr;
    float _alpha = 1.0f;
    Engine::TweenHandle _fade;
    bool _closing = false;
};

} // namespace Game::Battle
