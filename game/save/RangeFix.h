#pragma once

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace Save {

// Counts the save keeps stay at or below these, so that adding a reward, a match or a
// day to one never overflows its integer.
inline constexpr int CountCeiling = 1'000'000'000;
inline constexpr std::int64_t GoldCeiling = 1'000'000'000'000'000;

// `value + add`, held within [low, high] and without overflow on the way.
template <typename T> T AddWithin(T value, T add, T low, T high)
{
    T sum {};
    if (__builtin_add_overflow(value, add, &sum)) {
        sum = add > 0 ? high : low;
    }
    return std::clamp(sum, low, high);
}

// Brings the values of a loaded save into the ranges that the rules and the design
// tables allow, one log line for each value it changes: a damaged or hand-edited save
// then loads as the nearest valid player instead of failing at the first lookup.
class RangeFix {
public:
    template <typename T> void Clamp(std::string_view what, T& value, T low, T high)
    {
        const T held = std::clamp(value, low, high);
        if (held != value) {
            spdlog::warn("save value {} = {} is outside {} to {}; loaded as {}", what, value, low, high, held);
            value = held;
            ++_changed;
        }
    }
    // A value with no valid nearest one (an id the tables do not know), dropped or reset.
    void Dropped(std::string_view what)
    {
        spdlog::warn("save value {} is not one the design tables know; left out", what);
        ++_changed;
    }
    int Changed() const { return _changed; }

private:
    int _changed = 0;
};

} // namespace Save
