#pragma once

#include "game/meta/SkillMeta.h"

namespace Meta {

class SkillRepository {
public:
    static const SkillMeta& Get(int id);
    // The star grade at which the skill of hero `character` works.
    static int GetNeedStarOfCharacter(int character);
};

} // namespace Meta
