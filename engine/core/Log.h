#pragma once

#include <string_view>

namespace Engine {

// Sets up the process-wide logger: one line per message on stderr, at `level`
// ("trace", "debug", "info", "warn", "error", "off"). An unknown level is fatal.
void InitLogging(std::string_view level);

} // namespace Engine
