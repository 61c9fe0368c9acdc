#pragma once

#include "game/meta/MissionMeta.h"

namespace Meta {

class MissionRepository {
public:
    // No row (null) past the last mission, which is how the chain ends.
    static const MissionMeta* Get(int id);
};

} // namespace Meta
