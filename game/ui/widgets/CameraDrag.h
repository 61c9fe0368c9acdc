#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace Engine {
class Camera;
class GameObject;
} // namespace Engine

namespace UI {

// The battle camera: dragged along the lane, or following a hero, always within
// the bounds that the lane's end markers and the screen width leave. Its position
// (movePosition) drives the parallax layers. One instance per world.
class CameraDrag : public Engine::Component {
public:
    static constexpr double GlideSeconds = 0.2;
    // The wait before gliding back to a followed hero that changed during a glide.
    static constexpr double RefollowDelay = 1.5;

    static CameraDrag* Instance(Engine::World& world);

    // Paths (from the scene roots) of the lane's end markers, found when made.
    std::string minPath;
    std::string maxPath;
    std::vector<float> backgroundMoveSpeed;
    // The speeds as written in a template: numbers separated by spaces, "0 0.2 0.6".
    void SetBackgroundMoveSpeed(const std::string& speeds);
    float cameraDragSpeed = 1.0f;

    // A drag began: whoever focuses heroes lets go.
    Engine::Event<> DragBegan;
    // The followed hero was let go by StopFollow(deFollow): whoever aims may pick the next.
    Engine::Event<> FollowLost;

    void Awake() override;
    void Update() override;

    // Sets the markers directly (instead of by path) and recomputes the bounds, or, not
    // awake yet, leaves that to Awake.
    void SetBounds(Engine::GameObject& min, Engine::GameObject& max);

    void Follow(Engine::GameObject& follow);
    void StopFollow();
    void StopFollow(Engine::GameObject& deFollow);
    void ForceDrag(Engine::GameObject& move, double delay);
    float GetSpeedOfLayer(int layer) const;

    Engine::Camera* GetCamera() const { return _camera.Get(); }
    Engine::Vec2 GetMovePosition() const { return movePosition; }
    float GetMinX() const { return _minX; }
    float GetMaxX() const { return _maxX; }
    bool IsFollowing() const { return _isFollowing; }
    bool IsGliding() const { return _glide.IsPlaying(); }
    Engine::GameObject* GetFollowed() const { return _follow.Get(); }

private:
    void ComputeBounds();
    void MeasureBounds();
    float ViewHalfWidth() const;
    float Clamp(float x) const;
    void MoveCamera(float x);

    Engine::Ref<Engine::GameObject> min;
    Engine::Ref<Engine::GameObject> max;
    Engine::Vec2 _dragOrigin;
    Engine::Vec2 movePosition;
    float _oldX = 0.0f;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::GameObject> _follow;
    bool _dragStart = false;
    float _screenAspect = 1.0f;
    float _boundsHalfWidth = 0.0f;
    float _minX = 0.0f;
    float _maxX = 0.0f;
    bool _isFollowing = false;
    Engine::TweenHandle _glide;
};

} // namespace UI
