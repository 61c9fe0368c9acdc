#pragma once

#include <vector>

namespace Meta {

// What one packed table holds: every row in sheet order, under the field "gameData".
template <typename Row> struct GameData {
    std::vector<Row> gameData;
};

} // namespace Meta
