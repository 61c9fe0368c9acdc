#pragma once

#include "engine/core/Color.h"

// Colours the game's code relies on; every other colour lives in the UI templates.
namespace Values::Color {

// The tint of a pressed or disabled control.
inline constexpr Engine::Color pressed { 0.54f, 0.54f, 0.54f, 1.0f };

} // namespace Values::Color
