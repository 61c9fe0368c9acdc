/*
 * Finds mission steps and resolves their names.
 */
#include "game/meta/MissionRepository.h"

#include "game/meta/DesignData.h"
#include "game/meta/StringRepository.h"

namespace Meta {

const MissionMeta* MissionRepository::Get(int id)
{
    // Uses Find rather than At, because At would make a missing step fatal.
    return CurrentTable<MissionMeta>().Find(id);
}

std::string MissionMeta::GetName() const
{
    return StringRepository::Get(StringId);
}

} // namespace Meta
