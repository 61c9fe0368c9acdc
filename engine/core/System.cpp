/*
 * Numbers system types 0, 1, 2 and so on, atomically across threads.
 */
#include "engine/core/System.h"

#include <atomic>

namespace Engine {

std::size_t NextSystemSlot()
{
    static std::atomic<std::size_t> next { 0 };
    return next++;
}

} // namespace Engine
