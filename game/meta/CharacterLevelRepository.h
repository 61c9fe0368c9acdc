#pragma once

#include "game/meta/CharacterLevelMeta.h"

namespace Meta {

class CharacterLevelRepository {
public:
    // The cost of reaching `curLevel`.
    static const CharacterLevelMeta& Get(int curLevel);
};

} // namespace Meta
