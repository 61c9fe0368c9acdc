#pragma once

namespace Engine {
class GameObject;
}

namespace Game::Battle {

// The battle camera's aim, told by the registry and the heroes what changes on the
// lane; it moves the camera. The aim button on the battle screen implements it; a
// battle without one uses LaneCameraAim.
class IAimButton {
public:
    virtual ~IAimButton() = default;
    // Whether the camera is to follow the player's front hero.
    virtual bool IsFollowMode() const = 0;
    // The camera follows the player's most advanced living hero, if there is one.
    virtual void FollowCharacter() = 0;
    // `hero` left the lane: a camera that follows it lets go.
    virtual void StopFollow(Engine::GameObject& hero) = 0;
};

} // namespace Game::Battle
