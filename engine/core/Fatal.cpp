/*
 * Logs the message, then throws it, so control never returns.
 */
#include "engine/core/Fatal.h"

#include <spdlog/spdlog.h>

namespace Engine {

void Fatal(const std::string& message)
{
    spdlog::error("{}", message);
    throw FatalError(message);
}

} // namespace Engine
