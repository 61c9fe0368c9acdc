#pragma once

#include <cstddef>
#include <type_traits>

namespace Engine {

class World;

// An engine service with per-frame work (physics, animators, tweens, drawing
// state). One instance per world, made on first use by World::GetSystem<T>(); the
// world calls the hooks at their place in the frame, systems in the order made, and
// only the hooks a system's type overrides.
class System {
public:
    explicit System(World& world)
        : _world(world)
    {
    }
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    // Before Update, after the frame's physics steps: input routing (UI pointer events).
    virtual void OnInput() { }
    // After FixedUpdate, inside each physics step.
    virtual void OnPhysicsStep() { }
    // After Update and the routines: animators.
    virtual void OnAnimate() { }
    // After the animators: tweens.
    virtual void OnTween() { }

protected:
    World& GetWorld() const { return _world; }

private:
    World& _world;
};

namespace Detail {

// The frame hooks of System, in the order of the frame.
enum SystemHook : unsigned { HookPhysicsStep, HookInput, HookAnimate, HookTween, SystemHookCount };

// Which hooks a system type overrides, as bits by SystemHook, read from its type: the
// world calls only those.
template <typename T> constexpr unsigned OverriddenSystemHooks()
{
    unsigned hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (System::*)()>) {
        hooks |= 1u << HookPhysicsStep;
    }
    if constexpr (!std::is_same_v<decltype(&T::OnInput), void (System::*)()>) {
        hooks |= 1u << HookInput;
    }
    if constexpr (!std::is_same_v<decltype(&T::OnAnimate), void (System::*)()>) {
        hooks |= 1u << HookAnimate;
    }
    if constexpr (!std::is_same_v<decltype(&T::OnTween), void (System::*)()>) {
        hooks |= 1u << HookTween;
    }
    return hooks;
}

} // namespace Detail

// A small number per system type, handed out on first use, so a world finds its
// system of a type by index instead of comparing type names.
std::size_t NextSystemSlot();

template <typename T> std::size_t SystemSlot()
{
    static const std::size_t slot = NextSystemSlot();
    return slot;
}

} // namespace Engine
