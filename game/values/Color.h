#pragma once

#include "engine/core/Color.h"

// Colours the game's code relies on; every other colour lives in the UI templates.
namespace Values::Color {

// The tint of a pressed or disabled control.
inline constexpr Engine::Color pressed { 0.54f, 0.54f, 0.54f, 1.0f };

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
