#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace Engine {

// A failure the program cannot continue from: a missing resource, template or scene,
// or broken design data. It is logged as one error line where it is raised; the
// runtime's entry point catches it and exits with a non-zero status.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fatal(const std::string& message);

template <typename... Args> [[noreturn]] void Fatal(fmt::format_string<Args...> format, Args&&... args)
{
    Fatal(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Engine
