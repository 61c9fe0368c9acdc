#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Services {

// `bytes` bytes from the system's secure generator, as lower-case hex.
std::string RandomHex(std::size_t bytes);
// SHA-256 of `text`, as lower-case hex.
std::string Sha256Hex(std::string_view text);

} // namespace Services
