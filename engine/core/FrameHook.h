#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

// The component hooks the world calls every physics step or frame, in the order of
// the frame. Each has its own list of live components; a component is on the lists of
// the hooks its type overrides and on no other.
enum class FrameHook : std::uint8_t { FixedUpdate, Update, LateUpdate };

inline constexpr std::size_t FrameHookCount = 3;

constexpr std::size_t IndexOf(FrameHook hook)
{
    return static_cast<std::size_t>(hook);
}

// A set of frame hooks, one bit each.
class FrameHookSet {
public:
    constexpr FrameHookSet() = default;

    constexpr FrameHookSet With(FrameHook hook) const
    {
        return FrameHookSet(static_cast<std::uint8_t>(_bits | Bit(hook)));
    }
    constexpr bool Has(FrameHook hook) const { return (_bits & Bit(hook)) != 0; }

private:
    constexpr explicit FrameHookSet(std::uint8_t bits)
        : _bits(bits)
    {
    }
    static constexpr std::uint8_t Bit(FrameHook hook) { return static_cast<std::uint8_t>(1u << IndexOf(hook)); }

    std::uint8_t _bits = 0;
};

} // namespace Engine
