#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/battle/units/IAimButton.h"

#include <string>

namespace Engine {
class World;
namespace UI {
class Button;
class Image;
} // namespace UI
} // namespace Engine

namespace UI {
class CameraDrag;
}

namespace Game::Battle {

// The battle screen's camera button. While it aims (from the start of a battle) the
// camera follows the player's most advanced living hero, and the next one when that
// hero leaves; a drag of the view lets go of the aim until the button is pressed
// again. The unit registry tells it of the player's first hero. One per world.
class AimButton final : public Engine::Component, public IAimButton {
public:
    static constexpr const char* CameraImagePath = "ImageCamera";

    static AimButton* Instance(Engine::World& world);

    std::string yesSprite;
    std::string noSprite;

    void Awake() override;
    // The battle camera exists by now: the button hears of its drags and losses.
    void Start() override;
    void OnDestroy() override;

    bool IsFollowMode() const override { return _isTargeting; }
    void FollowCharacter() override;
    void StopFollow(Engine::GameObject& hero) override;
    void FollowCharacterIfAimIt();
    // The player took the view: aiming off.
    void DoNotFocus();
    // A press: aiming on (and the camera to the front hero) or off (the camera stays).
    void OnButtonClicked();

    bool IsTargeting() const { return _isTargeting; }
    Engine::UI::Button& GetButton() const { return *_button; }

private:
    void SetTargeting(bool isTargeting);
    void Unhook();

    Engine::UI::Button* _button = nullptr;
    Engine::UI::Image* _cameraImage = nullptr;
    Engine::Ref<UI::CameraDrag> _camera;
    Engine::Event<>::Token _dragToken = 0;
    Engine::Event<>::Token _lostToken = 0;
    bool _isTargeting = true;
};

} // namespace Game::Battle
