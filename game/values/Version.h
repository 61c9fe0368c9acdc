#pragma once

#include <string_view>

// The build's version, set once in the top CMakeLists.txt: what `--version` prints and
// what the logs, the save and the replays record.
namespace Values::Version {

// "major.minor.patch".
std::string_view Name();

// The whole number the version check compares with the published one; it grows with
// every release.
int Code();

} // namespace Values::Version
