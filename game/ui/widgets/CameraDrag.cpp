/*
 * Moves the battle camera along x from three sources: a pointer drag, a followed object, or a
 * timed glide. Update handles the first two each frame, while ForceDrag hands the glide to a tween
 * and switches following off until it completes. All three write through MoveCamera, which keeps
 * movePosition and the transform equal. The limits come from the two markers and the view width,
 * and are measured again whenever that width changes.
 */
#include "game/ui/widgets/CameraDrag.h"

#include "engine/core/Fatal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/pools/InstanceSlot.h"

#include <algorithm>
#include <sstream>

namespace UI {

CameraDrag* CameraDrag::Instance(Engine::World& world)
{
    return InstanceSlot<CameraDrag>::Of(world);
}

void CameraDrag::Awake()
{
    GetWorld().GetSystem<InstanceSlot<CameraDrag>>().Claim(*this);
    _camera = GetComponent<Engine::Camera>();
    if (!_camera) {
        Engine::Fatal("CameraDrag on '{}' needs a Camera on the same object", GetGameObject().GetName());
    }
    // Read before the bounds, because MoveCamera writes the whole vector and would otherwise lose
    // the camera's y.
    movePosition = GetTransform().GetPosition();
    if (!minPath.empty() && !maxPath.empty()) {
        min = GetWorld().Find(minPath);
        max = GetWorld().Find(maxPath);
        if (!min || !max) {
            Engine::Fatal("CameraDrag: lane markers '{}' and '{}' must exist", minPath, maxPath);
        }
    }
    if (min && max) {
        ComputeBounds();
    }
}

void CameraDrag::SetBounds(Engine::GameObject& minMarker, Engine::GameObject& maxMarker)
{
    min = &minMarker;
    max = &maxMarker;
    // Made inside a scene's build, the camera wakes with the scene and bounds itself then.
    if (_camera) {
        ComputeBounds();
    }
}

void CameraDrag::ComputeBounds()
{
    MeasureBounds();
    // The camera starts at the left end of its range.
    movePosition.x = _minX;
    MoveCamera(movePosition.x);
}

float CameraDrag::ViewHalfWidth() const
{
    const Engine::UI::Screen screen = GetWorld().GetSystem<Engine::UI::EventSystem>().GetScreen();
    const float aspect = static_cast<float>(screen.Width) / static_cast<float>(std::max(1, screen.Height));
    return _camera->OrthographicSize * aspect;
}

void CameraDrag::MeasureBounds()
{
    const Engine::UI::Screen screen = GetWorld().GetSystem<Engine::UI::EventSystem>().GetScreen();
    _screenAspect = static_cast<float>(screen.Width) / static_cast<float>(std::max(1, screen.Height));
    const float halfWidth = ViewHalfWidth();
    _boundsHalfWidth = halfWidth;
    // The limits apply to the camera's centre, so half a view is taken off each end: markers at
    // -10 and 10 with a half width of 4 give -6 to 6.
    _minX = min->GetTransform().GetPosition().x + halfWidth;
    _maxX = max->GetTransform().GetPosition().x - halfWidth;
    // A lane narrower than the screen leaves no room to move: the camera stays centred.
    if (_minX > _maxX) {
        // Markers at -3 and 3 with a half width of 4 give 1 and -1, so both limits become 0. This
        // also keeps the range valid for std::clamp, which needs the lower limit not to exceed the
        // upper.
        _minX = _maxX = (_minX + _maxX) * 0.5f;
    }
}

float CameraDrag::Clamp(float x) const
{
    return std::clamp(x, _minX, _maxX);
}

void CameraDrag::MoveCamera(float x)
{
    movePosition.x = x;
    GetTransform().SetPosition(movePosition);
}

void CameraDrag::Update()
{
    // The view grew or shrank (a fit to the window's shape after the bounds were taken,
    // or a resized window): the bounds follow, and the camera stays where it was as far
    // as they allow.
    if (min && max && _camera && ViewHalfWidth() != _boundsHalfWidth) {
        MeasureBounds();
        MoveCamera(Clamp(movePosition.x));
    }
    const Engine::Input& input = GetWorld().GetInput();
    const bool touch = input.IsPointerHeld() || input.WasPointerPressed();
    const bool overUI = touch && GetWorld().GetSystem<Engine::UI::EventSystem>().IsPointerOverUI();
    // A press off the UI takes over from a glide or a follow. The position is saved as the drag's
    // origin, and movement starts on a later frame.
    if (touch && !overUI && input.WasPointerPressed()) {
        _dragStart = true;
        _glide.Kill();
        DragBegan.Raise();
        // Comes after DragBegan, so a follow started by one of its listeners is cancelled too.
        // This overload does not raise FollowLost.
        StopFollow();
        _dragOrigin = input.GetPointer();
        _oldX = movePosition.x;
        return;
    }
    float x = 0.0f;
    if (_isFollowing) {
        _dragStart = false;
        // The followed object is gone: following ends without FollowLost.
        if (!_follow) {
            _isFollowing = false;
            return;
        }
        x = _follow->GetTransform().GetPosition().x;
    } else {
        // A press that began on the UI never set _dragStart, so sliding off the UI does not start
        // a drag.
        if (!touch || !_dragStart) {
            _dragStart = false;
            return;
        }
        // Over the UI the drag only pauses; its origin is kept, so it resumes from the pointer's
        // full offset.
        if (overUI) {
            return;
        }
        const float width
            = static_cast<float>(std::max(1, GetWorld().GetSystem<Engine::UI::EventSystem>().GetScreen().Width));
        const float viewportDelta = (input.GetPointer().x - _dragOrigin.x) / width;
        // Measured from the drag's start, not frame by frame. On a 1000 wide screen with speed 8,
        // dragging 250 to the right moves the camera 2 to the left.
        x = _oldX - viewportDelta * cameraDragSpeed;
    }
    MoveCamera(Clamp(x));
}

void CameraDrag::Follow(Engine::GameObject& follow)
{
    // Compared before _follow is overwritten. A new target is glided to, while the same one is
    // simply tracked again from the next Update.
    const bool changed = _follow.Get() != &follow;
    _follow = &follow;
    _isFollowing = true;
    if (changed) {
        ForceDrag(follow, 0.0);
    }
}

void CameraDrag::StopFollow()
{
    _isFollowing = false;
}

void CameraDrag::StopFollow(Engine::GameObject& deFollow)
{
    // A caller can release only its own target, so a late call for an earlier one does not stop
    // the current follow.
    if (_follow.Get() != &deFollow) {
        return;
    }
    const bool wasFollowing = _isFollowing;
    _isFollowing = false;
    if (wasFollowing) {
        FollowLost.Raise();
    }
}

void CameraDrag::ForceDrag(Engine::GameObject& move, double delay)
{
    // Follow sets the flag before calling this, so the glide's end turns following back on. It is
    // off meanwhile so that Update does not fight the tween.
    const bool wasFollowing = _isFollowing;
    _isFollowing = false;
    // The target is fixed now; if the object moves during the delay or the glide, the glide does
    // not adjust.
    const float target = Clamp(move.GetTransform().GetPosition().x);
    Engine::Ref<Engine::GameObject> moved(&move);
    _glide.Kill();
    Engine::Accessor<float> cameraX { [this] { return movePosition.x; }, [this](float x) { MoveCamera(x); } };
    _glide = GetWorld()
                 .GetSystem<Engine::Tweens>()
                 .Value(*this, cameraX, target, GlideSeconds)
                 .SetDelay(delay)
                 .OnComplete([this, wasFollowing, moved] {
                     _isFollowing = wasFollowing;
                     // After a look at another object, the camera waits RefollowDelay and glides
                     // back to the followed one; that second glide ends on the followed object, so
                     // the chain stops.
                     if (_isFollowing && _follow && _follow.Get() != moved.Get()) {
                         ForceDrag(*_follow.Get(), RefollowDelay);
                     }
                 });
}

void CameraDrag::SetBackgroundMoveSpeed(const std::string& speeds)
{
    backgroundMoveSpeed.clear();
    std::istringstream words(speeds);
    float speed = 0.0f;
    while (words >> speed) {
        backgroundMoveSpeed.push_back(speed);
    }
    // Reading must stop at the end of the text: "0 0.2 x" stops at x and is fatal, while an empty
    // string gives an empty list.
    if (!words.eof()) {
        Engine::Fatal("CameraDrag: background speeds must be numbers separated by spaces, got '{}'", speeds);
    }
}

float CameraDrag::GetSpeedOfLayer(int layer) const
{
    // A layer without a listed speed gets 0, which BackgroundMover treats as standing still.
    if (layer < 0 || static_cast<std::size_t>(layer) >= backgroundMoveSpeed.size()) {
        return 0.0f;
    }
    return backgroundMoveSpeed[static_cast<std::size_t>(layer)];
}

} // namespace UI
