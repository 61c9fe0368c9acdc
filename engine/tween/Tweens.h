#pragma once

#include "engine/core/System.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;
class Object;

namespace UI {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
} // namespace UI

enum class Space { World, Local };

enum class TransformProperty { Position, Scale };

// Runs every tween of the world once per frame, after the animators, in game time.
// Reached as World::GetSystem<Tweens>().
//
// The factories return the new tween for chained set-up; it is removed soon after it
// dies, so anything kept beyond the current call is a TweenHandle, never a Tween&:
//   tweens.MoveX(card, x, 0.5).SetEase(Ease::OutQuart).OnComplete([&] { ... });
// A tween made during a frame starts counting time from that moment, so its first
// update (in the same frame) shows the start value. Tweens made or killed from inside
// a tween's callback are safe: new ones wait for the next frame, killed ones are
// removed at the end of the tween update.
class Tweens : public System {
public:
    explicit Tweens(World& world);
    ~Tweens() override;

    void OnTween() override;

    // Position (of the whole vector, or one axis keeping the other as it is then).
    Tween& Move(GameObject& target, Vec2 to, double duration, Space space = Space::World);
    Tween& MoveX(GameObject& target, float to, double duration, Space space = Space::World);
    Tween& MoveY(GameObject& target, float to, double duration, Space space = Space::World);
    // Local scale; the float form scales both axes.
    Tween& Scale(GameObject& target, Vec2 to, double duration);
    Tween& Scale(GameObject& target, float to, double duration);
    // Local rotation about z, degrees.
    Tween& Rotate(GameObject& target, float degrees, double duration);

    // Any value of `owner` (or of something that lives as long as it): `setter` gets
    // each value from `from` to `to`. Sprite fades, music fades and the like.
    Tween& To(const Object& owner, float from, float to, double duration, std::function<void(float)> setter);
    Tween& To(const Object& owner, Vec2 from, Vec2 to, double duration, std::function<void(Vec2)> setter);
    // A value read and written through `accessor`, for new kinds of tween.
    template <typename T> Tween& Value(const Object& target, Accessor<T> accessor, T to, double duration);

    // Local position or scale, about the value at the start; both end where they began.
    Tween& Punch(GameObject& target, TransformProperty property, Vec2 strength, double duration, int vibrato = 10,
        float elasticity = 1.0f);
    Tween& Shake(GameObject& target, TransformProperty property, Vec2 strength, double duration, int vibrato = 10,
        float randomness = 90.0f, bool fadeOut = true);

    // UI: the alpha or whole colour of an image or text, a canvas group's alpha, an
    // image's fill amount (kept within 0..1), a box's anchored position.
    Tween& Fade(UI::Graphic& target, float alpha, double duration);
    Tween& Fade(UI::CanvasGroup& target, float alpha, double duration);
    Tween& ToColor(UI::Graphic& target, Color color, double duration);
    Tween& Fill(UI::Image& target, float amount, double duration);
    Tween& AnchorMove(UI::RectTransform& target, Vec2 to, double duration);
    Tween& AnchorMoveX(UI::RectTransform& target, float to, double duration);

    // Kills every tween made on `target` itself (see Tween::Kill; a fade's target is
    // its Image, not the image's object); returns how many.
    int Kill(const Object& target, bool complete = false);
    // Tweens not yet removed that are active.
    int ActiveCount() const;

private:
    friend class Tween;

    Tween& Add(std::unique_ptr<Tween> tween);
    // A parked tween restarted: back to the walk, from the next frame's.
    void Unpark(Tween& tween);
    // Drops parked tweens that were killed or lost their target, and the holes.
    void SweepParked();

    std::vector<std::unique_ptr<Tween>> _tweens; // walked every frame
    // Finished tweens kept for a restart (auto-kill off), not walked: a hit shake waits
    // here between hits. Restarted ones leave a hole until the next sweep.
    std::vector<std::unique_ptr<Tween>> _parked;
    std::size_t _parkedAfterSweep = 0;
};

template <typename T> Tween& Tweens::Value(const Object& target, Accessor<T> accessor, T to, double duration)
{
    return Add(std::make_unique<ValueTween<T>>(target, std::move(accessor), to, duration));
}

} // namespace Engine
