/*
 * Gives access to the AISummonPr rows by AI level.
 */
#pragma once

#include "game/meta/AISummonPrMeta.h"

namespace Meta {

class AISummonPrRepository {
public:
    static const AISummonPrMeta& Get(int id);
};

} // namespace Meta
