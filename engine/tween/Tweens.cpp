/*
 * Makes, owns and steps the tweens. Each transform factory picks an accessor for the value to move
 * and passes the new tween to Add, which ties it to the clock and this system. OnTween advances
 * the list, then drops dead tweens and moves finished ones to _parked, from where Tween::Restart
 * brings them back through Unpark. Entries leave either list only in OnTween or SweepParked, so
 * code that runs callbacks while walking a list can rely on its indices. _parked may hold null
 * entries; _tweens has none between updates.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TransformAccess.h"

#include <algorithm>

namespace Engine {

namespace {

TransformAccess Position(Transform& transform, Space space)
{
    return { transform, space == Space::World ? TransformValue::WorldPosition : TransformValue::LocalPosition };
}

// Anything but Scale means the local position, so punches and shakes work in the parent's space.
TransformAccess Property(Transform& transform, TransformProperty property)
{
    return { transform,
        property == TransformProperty::Scale ? TransformValue::LocalScale : TransformValue::LocalPosition };
}

// T and Access are deduced from the arguments, so each accessor type gets its own ValueTween and
// is called directly, not through std::function.
template <typename T, typename Access>
std::unique_ptr<Tween> Made(GameObject& target, Access access, T to, double duration)
{
    return std::make_unique<ValueTween<T, Access>>(target, access, to, duration);
}

} // namespace

Tweens::Tweens(World& world)
    : System(world)
{
}

Tweens::~Tweens() = default;

Tween& Tweens::Add(std::unique_ptr<Tween> tween)
{
    tween->_clock = &GetWorld().GetClock();
    tween->_system = this;
    // Starting at the current frame time keeps the first Advance from counting the whole game time
    // so far.
    tween->_seenAt = tween->_clock->FrameNow();
    _tweens.push_back(std::move(tween));
    // The reference outlasts growth of the vector, which moves the owning pointers and not the
    // tweens.
    return *_tweens.back();
}

void Tweens::OnTween()
{
    const Ticks now = GetWorld().GetClock().FrameNow();
    // Tweens made by callbacks during this walk are appended and wait for the next frame.
    const std::size_t count = _tweens.size();
    // Walked by index because a callback that adds a tween may reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        _tweens[i]->Advance(now);
    }
    // Gone ones are dropped and finished ones put aside; the order of the rest stays.
    std::size_t kept = 0;
    // Keeps order by shifting survivors down: from A, dead, C, D, the entries C and D move to
    // slots 1 and 2, kept ends at 3 and the tail is erased. No callbacks run in this loop.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        std::unique_ptr<Tween>& tween = _tweens[i];
        // Tested before completion, since a finished tween whose target is gone must be dropped,
        // not parked.
        if (tween->IsRemovable()) {
            continue;
        }
        if (tween->IsComplete()) {
            tween->_parked = true;
            _parked.push_back(std::move(tween));
            continue;
        }
        if (kept != i) {
            _tweens[kept] = std::move(tween);
        }
        ++kept;
    }
    _tweens.erase(_tweens.begin() + static_cast<std::ptrdiff_t>(kept), _tweens.end());
    // Sweeping only after the list has more than doubled keeps the cost per parked tween low. If
    // 10 were left by the last sweep, the next comes at 37 entries.
    if (_parked.size() > 2 * _parkedAfterSweep + 16) {
        SweepParked();
    }
}

void Tweens::Unpark(Tween& tween)
{
    // Finds the owner by address and moves it back to _tweens. The emptied slot is left in place,
    // not erased, because this can run from a callback while Kill walks _parked.
    for (std::unique_ptr<Tween>& parked : _parked) {
        if (parked.get() == &tween) {
            tween._parked = false;
            _tweens.push_back(std::move(parked));
            return;
        }
    }
}

void Tweens::SweepParked()
{
    // The null test must come first, as restarted tweens leave empty slots.
    std::erase_if(_parked, [](const std::unique_ptr<Tween>& tween) { return !tween || tween->IsRemovable(); });
    _parkedAfterSweep = _parked.size();
}

Tween& Tweens::Move(GameObject& target, Vec2 to, double duration, Space space)
{
    return Add(Made(target, Position(target.GetTransform(), space), to, duration));
}

Tween& Tweens::MoveX(GameObject& target, float to, double duration, Space space)
{
    return Add(Made(target, TransformAxisAccess(Position(target.GetTransform(), space), &Vec2::x), to, duration));
}

Tween& Tweens::MoveY(GameObject& target, float to, double duration, Space space)
{
    return Add(Made(target, TransformAxisAccess(Position(target.GetTransform(), space), &Vec2::y), to, duration));
}

Tween& Tweens::Scale(GameObject& target, Vec2 to, double duration)
{
    return Add(Made(target, TransformAccess(target.GetTransform(), TransformValue::LocalScale), to, duration));
}

Tween& Tweens::Scale(GameObject& target, float to, double duration)
{
    // Building a Vec2 selects the other overload; passing the float on would call this one again.
    return Scale(target, Vec2 { to, to }, duration);
}

Tween& Tweens::Rotate(GameObject& target, float degrees, double duration)
{
    return Add(Made(target, RotationAccess(target.GetTransform()), degrees, duration));
}

// The getter returns the fixed `from`, so the owner's real value is never read. Relative adds to
// it: from 2 to 3 ends at 5. From() swaps the ends and runs from `to` back to `from`.
Tween& Tweens::To(const Object& owner, float from, float to, double duration, std::function<void(float)> setter)
{
    return Value(owner, Accessor<float> { [from] { return from; }, std::move(setter) }, to, duration);
}

Tween& Tweens::To(const Object& owner, Vec2 from, Vec2 to, double duration, std::function<void(Vec2)> setter)
{
    return Value(owner, Accessor<Vec2> { [from] { return from; }, std::move(setter) }, to, duration);
}

Tween& Tweens::Punch(
    GameObject& target, TransformProperty property, Vec2 strength, double duration, int vibrato, float elasticity)
{
    return Add(std::make_unique<PunchTween>(
        target, Property(target.GetTransform(), property), strength, duration, vibrato, elasticity));
}

Tween& Tweens::Shake(GameObject& target, TransformProperty property, Vec2 strength, double duration, int vibrato,
    float randomness, bool fadeOut)
{
    // The tween keeps a reference to the generator and draws from it while running, so the
    // generator must outlive the tween.
    return Add(std::make_unique<ShakeTween>(target, Property(target.GetTransform(), property),
        GetWorld().GetCosmeticRandom(), strength, duration, vibrato, randomness, fadeOut));
}

int Tweens::Kill(const Object& target, bool complete)
{
    int killed = 0;
    for (auto* list : { &_tweens, &_parked }) {
        // By index and size at the start: callbacks may add tweens or restart parked ones.
        const std::size_t count = list->size();
        for (std::size_t i = 0; i < count; ++i) {
            Tween* tween = (*list)[i].get();
            // Finished tweens that are parked still count as active, so they are killed and
            // counted too.
            if (tween && tween->GetTarget() == &target && tween->IsActive()) {
                tween->Kill(complete);
                ++killed;
            }
        }
    }
    return killed;
}

// Includes finished tweens waiting in _parked, because IsActive is true until a tween is killed or
// loses its target.
int Tweens::ActiveCount() const
{
    const auto active = [](const std::unique_ptr<Tween>& tween) { return tween && tween->IsActive(); };
    return static_cast<int>(
        std::count_if(_tweens.begin(), _tweens.end(), active) + std::count_if(_parked.begin(), _parked.end(), active));
}

} // namespace Engine
