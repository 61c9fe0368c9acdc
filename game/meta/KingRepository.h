/*
 * Declares the lookup of king rows by id.
 */
#pragma once

#include "game/meta/KingMeta.h"

namespace Meta {

class KingRepository {
public:
    // The reference points into the table the game owns.
    static const KingMeta& Get(int id);
};

} // namespace Meta
