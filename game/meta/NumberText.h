#pragma once

#include <string>

namespace Meta {

// A whole number with thousands separators, as shop and reward texts show counts
// ("12,500"; "-1,000").
// Every count a player reads goes through here, so all screens group digits alike.
std::string FormatThousands(long long value);
// A change with its sign always written, zero as "+0" ("+12", "-3"), as stat
// increases and score changes show.
std::string SignedText(long long value);

} // namespace Meta
