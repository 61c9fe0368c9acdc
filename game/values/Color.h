#pragma once

#include "engine/core/Color.h"

// Colours the game's code relies on; every other colour lives in the UI templates.
namespace Values::Color {

// The tint of a pressed or disabled control.
inline constexpr Engine::Color pressed { 0.54f, 0.54f, 0.54f, 1.0f };

inline constexpr Engine::Color bronze { 0.83f, 0.53f, 0.0f, 1.0f };
inline constexpr Engine::Color silver { 0.85f, 0.85f, 0.85f, 1.0f };
inline constexpr Engine::Color gold { 0.98f, 0.76f, 0.17f, 1.0f };
inline constexpr Engine::Color diamond { 0.42f, 0.59f, 0.92f, 1.0f };

// The metal of a battle level: 1-3 bronze, 4-8 silver, 9-13 gold, 14 and above diamond.
constexpr Engine::Color GetTierColor(int tier)
{
    if (tier >= 14) {
        return diamond;
    }
    if (tier >= 9) {
        return gold;
    }
    if (tier >= 4) {
        return silver;
    }
    return bronze;
}

// The counts of what an upgrade needs: green while there is enough, red while not.
inline constexpr Engine::Color canUpgrade { 0.18f, 0.97f, 0.19f, 1.0f };
inline constexpr Engine::Color cannotUpgrade { 0.97f, 0.18f, 0.23f, 1.0f };
// The level text of a trait not learnt yet.
inline constexpr Engine::Color locked { 0.55f, 0.57f, 0.64f, 1.0f };

constexpr Engine::Color GetUpgradeColor(bool can)
{
    return can ? canUpgrade : cannotUpgrade;
}

} // namespace Values::Color
