/*
 * Fetches the cost row for a hero level; a level without a row is fatal.
 */
#include "game/meta/CharacterLevelRepository.h"

#include "game/meta/DesignData.h"

namespace Meta {

const CharacterLevelMeta& CharacterLevelRepository::Get(int curLevel)
{
    return CurrentTable<CharacterLevelMeta>().At(curLevel);
}

} // namespace Meta
