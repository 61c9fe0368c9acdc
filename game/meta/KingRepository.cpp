/*
 * Finds a king's row by id; an unknown id is fatal.
 */
#include "game/meta/KingRepository.h"

#include "game/meta/DesignData.h"

namespace Meta {

const KingMeta& KingRepository::Get(int id)
{
    return CurrentTable<KingMeta>().At(id);
}

} // namespace Meta
