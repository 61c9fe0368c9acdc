#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

// Line numbers (from 1) in JSON text, for error messages: nlohmann's values carry no
// position, so these scan the text.

// The line holding byte `offset`.
int LineAtByte(std::string_view text, std::size_t offset);

// The line where the value at JSON pointer `pointer` ("/states/2/clip") starts, or 0
// when the text (which must be valid JSON) has no such value.
int LineOfPointer(std::string_view text, std::string_view pointer);

} // namespace Engine
