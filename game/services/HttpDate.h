#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace Services {

// An HTTP date in any of its three forms, always GMT:
//   "Sun, 06 Nov 1994 08:49:37 GMT"   (the preferred form)
//   "Sunday, 06-Nov-94 08:49:37 GMT"  (two-digit years 70-99 are 19xx, 00-69 20xx)
//   "Sun Nov  6 08:49:37 1994"        (the C library's form)
// Nothing for anything else, including impossible dates and trailing text.
std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text);

} // namespace Services
