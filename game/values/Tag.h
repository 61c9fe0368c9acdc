#pragma once

namespace Values::Tag {

// Carried by hero units.
inline constexpr const char* character = "Character";

} // namespace Values::Tag
