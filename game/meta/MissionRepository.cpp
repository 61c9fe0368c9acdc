#include "game/meta/MissionRepository.h"

#include "game/meta/DesignData.h"
#include "game/meta/StringRepository.h"

namespace Meta {

const MissionMeta* MissionRepository::Get(int id)
{
    return CurrentTable<MissionMeta>().Find(id);
}

int MissionRepository::GetCount()
{
    return static_cast<int>(CurrentTable<MissionMeta>().Count());
}

std::string MissionMeta::GetName() const
{
    return StringRepository::Get(StringId);
}

} // namespace Meta
