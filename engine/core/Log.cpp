/*
 * Builds or reuses a named spdlog logger and makes it the default.
 */
#include "engine/core/Log.h"

#include "engine/core/Fatal.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <string>

namespace Engine {

void InitLogging(std::string_view appName, std::string_view level)
{
    const auto parsed = spdlog::level::from_str(std::string(level));
    // from_str also gives off for text it doesn't know, so only a literal "off" passes.
    if (parsed == spdlog::level::off && level != "off") {
        Fatal("unknown log level '{}' (expected trace, debug, info, warn, error or off)", level);
    }
    const std::string name(appName);
    auto logger = spdlog::get(name);
    // Creating a name already registered would throw.
    if (!logger) {
        logger = spdlog::stderr_color_mt(name);
    }
    logger->set_pattern("[%l] %v");
    logger->set_level(parsed);
    spdlog::set_default_logger(logger);
}

} // namespace Engine
