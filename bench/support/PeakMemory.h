#pragma once

#include <cstddef>

namespace Bench {

// Peak resident memory of this process so far, in bytes.
std::size_t PeakResidentBytes();

} // namespace Bench
