/*
 * Marks the tutorial done and requests the save that keeps it.
 */
#include "game/save/RecordRepository.h"

#include "game/save/SaveRepository.h"

namespace Save {

void RecordRepository::TutorialDone()
{
    _record.TutorialDone();
    SaveRepository::Instance().Save();
}

} // namespace Save
