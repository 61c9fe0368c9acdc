#pragma once

#include <string>

namespace Meta {

// A whole number with thousands separators, as shop and reward texts show counts
// ("12,500"; "-1,000").
std::string FormatThousands(long long value);

} // namespace Meta
