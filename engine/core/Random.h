#pragma once

#include <cstdint>

namespace Engine {

// The game's one seedable generator (xoshiro256**, seeded through splitmix64). The
// ranges are our own, not the standard library's distributions, so a seed gives the
// same sequence on every platform and compiler.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // Uniform whole number in [min, max], both ends included. min > max swaps them.
    int Range(int min, int max);
    // Uniform real in [min, max]; either end may come out.
    float Range(float min, float max);
    // Uniform real in [0, 1].
    double Value();

    std::uint64_t Next();

private:
    std::uint64_t Below(std::uint64_t bound);

    std::uint64_t _state[4] {};
};

} // namespace Engine
