/*
 * Produces a repeatable stream of 64-bit numbers and maps it onto ranges. Seed spreads one number
 * over the four state words, Next advances them, and the range methods draw from Next. Below may
 * draw more than once, so the state can move several steps in one call.
 */
#include "engine/core/Random.h"

#include <utility>

namespace Engine {

namespace {

std::uint64_t SplitMix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

void Random::Seed(std::uint64_t seed)
{
    for (auto& word : _state) {
        word = SplitMix(seed);
    }
}

std::uint64_t Random::Next()
{
    const std::uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 45);
    return result;
}

// Unbiased number in [0, bound) by rejection of the short last block.
std::uint64_t Random::Below(std::uint64_t bound)
{
    // For bound 10 the limit is 6: dropping 0 to 5 leaves a count of values that 10 divides
    // evenly.
    const std::uint64_t limit = (0 - bound) % bound; // 2^64 mod bound
    std::uint64_t r = Next();
    while (r < limit) {
        r = Next();
    }
    return r % bound;
}

int Random::Range(int min, int max)
{
    if (min > max) {
        std::swap(min, max);
    }
    // Widened first, as max - min can overflow int. The span is at least 1, so Below has no zero
    // divisor.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

double Random::Value()
{
    // 53 random bits over 2^53 - 1, so both 0 and 1 can occur.
    return static_cast<double>(Next() >> 11) / static_cast<double>((1ULL << 53) - 1);
}

float Random::Range(float min, float max)
{
    return static_cast<float>(min + (max - min) * Value());
}

} // namespace Engine
