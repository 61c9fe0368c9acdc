#pragma once

#include <string_view>

namespace Engine {

// Sets up the process-wide logger, named `appName`: one line per message on stderr, at
// `level` ("trace", "debug", "info", "warn", "error", "off"). An unknown level is fatal.
void InitLogging(std::string_view appName, std::string_view level);

} // namespace Engine
