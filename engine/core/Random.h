#pragma once

#include <array>
#include <cstdint>

namespace Engine {

// The game's one seedable generator (xoshiro256**, seeded through splitmix64). The
// ranges are our own, not the standard library's distributions, so a seed gives the
// same sequence on every platform and compiler.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) { Seed(seed); }

    // The generator's whole state: kept and restored, it continues a sequence exactly
    // where it was (a replay starts its battle from the recorded state).
    using State = std::array<std::uint64_t, 4>;

    void Seed(std::uint64_t seed);
    State GetState() const { return _state; }
    void SetState(const State& state) { _state = state; }

    // Uniform whole number in [min, max], both ends included. min > max swaps them.
    int Range(int min, int max);
    // Uniform real in [min, max]; either end may come out.
    float Range(float min, float max);
    // Uniform real in [0, 1].
    double Value();

    std::uint64_t Next();

private:
    std::uint64_t Below(std::uint64_t bound);

    State _state {};
};

} // namespace Engine
